/*
 * Turns the "tractor" entries of the presets XML into tractor and trailer properties. The first
 * entry supplies the measurements that the presets share and becomes no preset itself; each later
 * one is read twice, once for its tractor and once for its trailer. parseXML fills both lists in
 * step, so an index picks a matching pair.
 */
#include "app/vehicle_loader.h"

#include "framework/edition.h"
#include "platform/runtime/errors.h"

namespace quillane::app {

namespace {

// The default cab's overhang is kept while the axles move: defaults of 250, 40 and 180 leave 30,
// so a preset with 50 and 200 gets a cab of 280.
TractorProperties readTractor(const XmlElement& defaults, const XmlElement& preset) {
    const auto shared = [&](std::string_view name) { return defaults.child(name).number(); };
    const auto own = [&](std::string_view name) { return preset.child(name).number(); };

    // Every cab ends as far ahead of the drive axles as the default one does.
    const double cabLength =
        shared("cablength") - shared("nosetosteer") - shared("wheelbase") + own("nosetosteer") + own("wheelbase");
    TractorProperties tractor(preset.child("name").text, toUnsigned(own("cabcolor")), shared("tractorwidth"), cabLength,
                              own("nosetosteer"), shared("tirediameter"), own("wheelbase"), shared("reardrivelength"),
                              shared("reardrivewidth"), shared("driveaxleseparation"), shared("dualtirewidth"),
                              own("minimumturningdiameter"));
    tractor.isFixedPreset = IS_MOBILE;
    return tractor;
}

TrailerProperties readTrailer(const XmlElement& defaults, const XmlElement& preset) {
    return TrailerProperties(defaults.child("trailerwidth").number(), defaults.child("trailerlength").number(),
                             defaults.child("traileraxleseparation").number(), defaults.child("nosetokingpin").number(),
                             preset.child("kcramin").number(), preset.child("kcramax").number(),
                             toUnsigned(preset.child("trailercolor").number()));
}

} // namespace

void VehicleLoader::parseXML() {
    const std::vector<const XmlElement*> entries = xml_.childrenNamed("tractor");
    // One entry alone is the defaults without a preset. Checking before the lists are cleared
    // keeps the earlier presets when this throws.
    if (entries.size() < 2) throw FormatError("it holds no presets");

    const XmlElement& defaults = *entries.front();
    tractors_.clear();
    trailers_.clear();
    for (std::size_t i = 1; i < entries.size(); ++i) {
        tractors_.push_back(readTractor(defaults, *entries[i]));
        trailers_.push_back(readTrailer(defaults, *entries[i]));
    }
}

} // namespace quillane::app
