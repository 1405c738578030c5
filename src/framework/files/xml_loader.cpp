/*
 * Defers the reading to a posted task, so listeners can still be added right after load is called.
 */
#include "framework/files/xml_loader.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/runtime.h"

namespace quillane::framework {

void XMLLoader::load() {
    isLoaded_ = false;
    post(this, [this] { read(); });
}

void XMLLoader::read() {
    try {
        const Bytes contents = host().files.readApplicationFile(fileName_);
        // Set before parsing, so that the handler can tell an unreadable file from one whose
        // contents were refused.
        isLoaded_ = true;
        xml_ = parseXml(asText(contents));
        parseXML();
    } catch (const Error& error) {
        trace("Cannot load ", fileName_, ": ", error.what());
        if (!isLoaded_) dispatch(PARSE_ERROR);
        return;
    }
    dispatch(Event::COMPLETE);
}

} // namespace quillane::framework
