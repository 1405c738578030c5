#include "app/recording/stored_form.h"

#include <type_traits>
#include <utility>

#include <utf8cpp/utf8.h>

#include "app/recording/position.h"
#include "platform/runtime/amf/reader.h"
#include "platform/runtime/amf/writer.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::app {

namespace {

/// A record's TYPE_NAME and MEMBERS, by which it is both written and read.
template <class Record>
struct StoredForm;

/// How a value of one type is written and read. This general case is that of a record.
template <class Record>
struct Codec {
    using Form = StoredForm<Record>;

    static void write(amf::Writer& out, const Record& record) {
        if constexpr (requires { record.unitScale; }) {
            // A scaled dimension would be read back as feet, and scaled again.
            if (record.unitScale != 1) {
                Record inFeet = record;
                inFeet.unitScale = 1;
                return write(out, inFeet);
            }
        }
        std::vector<std::string_view> names;
        for (const auto& member : Form::MEMBERS) names.push_back(member.name);
        out.beginObject(Form::TYPE_NAME, names);
        for (const auto& member : Form::MEMBERS) member.write(out, record);
    }

    static Record read(amf::Reader& in) {
        Record record;
        const auto checkType = [](std::string_view type) {
            if (type != Form::TYPE_NAME) throw FormatError(concat("Expected a ", Form::TYPE_NAME));
        };
        bool isRead[std::size(Form::MEMBERS)]{};
        in.readObject(checkType, [&](std::string_view name) {
            for (const auto& member : Form::MEMBERS) {
                if (member.name != name) continue;
                // Or a few references could have the longest list read over and over.
                if (std::exchange(isRead[&member - Form::MEMBERS], true)) throw FormatError(concat("A second ", name));
                return member.read(in, record);
            }
            in.skip();
        });
        for (const auto& member : Form::MEMBERS) {
            if (member.isNeeded && !isRead[&member - Form::MEMBERS]) {
                throw FormatError(concat("A ", Form::TYPE_NAME, " without its ", member.name));
            }
        }
        return record;
    }
};

template <>
struct Codec<bool> {
    static void write(amf::Writer& out, bool flag) { out.writeBoolean(flag); }
    static bool read(amf::Reader& in) { return in.readBoolean(); }
};

template <>
struct Codec<double> {
    static void write(amf::Writer& out, double number) { out.writeNumber(number); }
    static double read(amf::Reader& in) { return in.readNumber(); }
};

/// Refuses here because, once it is an int, nobody could tell that it was NaN or out of reach.
int checkedInt(double number) {
    if (!(std::abs(number - toInt(number)) < 1)) throw FormatError("Expected a 32-bit integer");
    return toInt(number);
}

template <>
struct Codec<int> : Codec<double> {
    static int read(amf::Reader& in) { return checkedInt(in.readNumber()); }
};

/// For an int that a fraction would make up, rather than lose: a stage of 600.5 pixels is none that a drive had.
struct Whole : Codec<double> {
    static int read(amf::Reader& in) {
        const double number = in.readNumber();
        if (number != toInt(number)) throw FormatError("Expected a whole number");
        return toInt(number);
    }
};

template <>
struct Codec<Color> : Codec<double> {
    /// Refuses here because NaN or infinity would be read as black.
    static Color read(amf::Reader& in) {
        const double number = in.readNumber();
        if (!std::isfinite(number)) throw FormatError("Expected a colour");
        return toUnsigned(number);
    }
};

template <>
struct Codec<std::string> {
    /// A name may have been made from a file's, which need not be the UTF-8 that other readers insist on.
    static void write(amf::Writer& out, const std::string& text) {
        if (utf8::is_valid(text.begin(), text.end())) return out.writeString(text); // it may be megabytes long
        out.writeString(encodeUtf8(decodeUtf8(text)));
    }
    static std::string read(amf::Reader& in) { return std::string(in.readString()); }
};

template <>
struct Codec<RecordableVehicleAction> {
    static void write(amf::Writer& out, RecordableVehicleAction action) { out.writeString(toString(action)); }

    static RecordableVehicleAction read(amf::Reader& in) {
        const std::string_view name = in.readString();
        try {
            return getAction(name);
        } catch (const Error&) {
            throw FormatError("Expected the name of an operation");
        }
    }
};

/// A value of the inner codec, or null.
template <class Inner>
struct Nullable {
    template <class T>
    static void write(amf::Writer& out, const std::optional<T>& value) {
        if (!value) return out.writeNull();
        Inner::write(out, *value);
    }

    static auto read(amf::Reader& in) -> std::optional<decltype(Inner::read(in))> {
        if (in.skipNull()) return std::nullopt;
        return Inner::read(in);
    }
};

template <class T>
struct Codec<std::optional<T>> : Nullable<Codec<T>> {};

template <class T>
T readElement(amf::Reader& in) {
    return Codec<T>::read(in);
}

/// In a list of values, whatever is not a number counts as 0.
template <>
double readElement<double>(amf::Reader& in) {
    if (in.peek() == amf::Marker::INTEGER || in.peek() == amf::Marker::DOUBLE) return in.readNumber();
    in.skip();
    return 0;
}

/// In a list of frames, so does a number with a fraction.
template <>
int readElement<int>(amf::Reader& in) {
    const double number = readElement<double>(in);
    const int whole = checkedInt(number);
    return whole == number ? whole : 0;
}

/// In a list of flags, everything is true but false, null, 0, NaN and the empty text.
template <>
bool readElement<bool>(amf::Reader& in) {
    if (in.skipNull()) return false;
    switch (in.peek()) {
        case amf::Marker::FALSE_VALUE: return in.readBoolean();
        case amf::Marker::INTEGER:
        case amf::Marker::DOUBLE: return std::abs(in.readNumber()) > 0;
        case amf::Marker::STRING: return !in.readString().empty();
        default: in.skip(); return true;
    }
}

template <class T>
struct Codec<std::vector<T>> {
    static void write(amf::Writer& out, const std::vector<T>& list) {
        out.beginArray(list.size());
        for (const T element : list) Codec<T>::write(out, element);
    }

    static std::vector<T> read(amf::Reader& in) {
        std::vector<T> list;
        in.readArray([&](std::size_t count) {
            list.reserve(count);
            while (list.size() < count) list.push_back(readElement<T>(in));
        });
        return list;
    }
};

template <class Record>
struct Member {
    std::string_view name;
    void (*write)(amf::Writer&, const Record&);
    void (*read)(amf::Reader&, Record&);
    bool isNeeded; // a record without it is refused
};

/// For a member whose default would pass for a value of the file's, so that a record without it would be played and
/// shown with a value that nobody chose. Every record that the program writes has all of its members.
constexpr bool NEEDED = true;

template <class Record>
struct FormOf {
    using R = Record;

    template <auto FIELD, class Coding = Codec<std::remove_cvref_t<decltype(std::declval<R>().*FIELD)>>>
    static constexpr Member<R> field(std::string_view name, bool isNeeded = false) {
        return {name, [](amf::Writer& out, const R& record) { Coding::write(out, record.*FIELD); },
                [](amf::Reader& in, R& record) { record.*FIELD = Coding::read(in); }, isNeeded};
    }

    template <auto GET, auto SET>
    static constexpr Member<R> property(std::string_view name, bool isNeeded = false) {
        using Type = std::invoke_result_t<decltype(GET), R>;
        return {name, [](amf::Writer& out, const R& record) { Codec<Type>::write(out, (record.*GET)()); },
                [](amf::Reader& in, R& record) { (record.*SET)(Codec<Type>::read(in)); }, isNeeded};
    }
};

// The names below are in every replay file and store, so none may change. A member need not be NEEDED when the check
// of a replay refuses its default anyway (a length of 0, a lot without a name), when its default is what every record
// holds (a `unitScale` of 1), when its default shows as missing (a tractor without a name), or when nothing plays or
// shows it (`isFixedPreset`, and the colours, since the rig keeps those it was built with).

template <>
struct StoredForm<VehicleProperties> : FormOf<VehicleProperties> {
    static constexpr std::string_view TYPE_NAME = "VehicleProperties";
    static constexpr Member<R> MEMBERS[] = {
        field<&R::maxSteeringAngle>("maxSteeringAngle", NEEDED),
        field<&R::steeringIncrement>("steeringIncrement", NEEDED),
        field<&R::acceleration>("acceleration", NEEDED),
        property<&R::maxSpeed, &R::setMaxSpeed>("maxSpeed", NEEDED),
    };
};

template <>
struct StoredForm<TractorProperties> : FormOf<TractorProperties> {
    static constexpr std::string_view TYPE_NAME = "TractorProperties";
    static constexpr Member<R> MEMBERS[] = {
        field<&R::name>("name"),
        field<&R::cabColor>("cabColor"),
        field<&R::isFixedPreset>("isFixedPreset"),
        field<&R::unitScale>("unitScale"),
        property<&R::cabWidth, &R::setCabWidth>("cabWidth"),
        property<&R::cabLength, &R::setCabLength>("cabLength"),
        property<&R::noseToSteer, &R::setNoseToSteer>("noseToSteer"),
        property<&R::tireDiameter, &R::setTireDiameter>("tireDiameter"),
        property<&R::wheelBase, &R::setWheelBase>("wheelBase"),
        property<&R::rearDriveLength, &R::setRearDriveLength>("rearDriveLength"),
        property<&R::rearDriveWidth, &R::setRearDriveWidth>("rearDriveWidth"),
        property<&R::driveAxleSeparation, &R::setDriveAxleSeparation>("driveAxleSeparation"),
        property<&R::dualTireWidth, &R::setDualTireWidth>("dualTireWidth"),
        property<&R::minimumTurningDiameter, &R::setMinimumTurningDiameter>("minimumTurningDiameter"),
    };
};

template <>
struct StoredForm<TrailerProperties> : FormOf<TrailerProperties> {
    static constexpr std::string_view TYPE_NAME = "TrailerProperties";
    static constexpr Member<R> MEMBERS[] = {
        field<&R::unitScale>("unitScale"),
        property<&R::trailerWidth, &R::setTrailerWidth>("trailerWidth"),
        property<&R::trailerLength, &R::setTrailerLength>("trailerLength"),
        property<&R::trailerAxleSeparation, &R::setTrailerAxleSeparation>("trailerAxleSeparation"),
        property<&R::noseToKingpin, &R::setNoseToKingpin>("noseToKingpin"),
        property<&R::kcraMin, &R::setKcraMin>("kcraMin"),
        property<&R::kcraMax, &R::setKcraMax>("kcraMax"),
        property<&R::currentKCRA, &R::setCurrentKCRA>("currentKCRA"),
        property<&R::color, &R::setColor>("color"),
    };
};

template <>
struct StoredForm<Position> : FormOf<Position> {
    static constexpr std::string_view TYPE_NAME = "com.velmaran.recording.Position";
    static constexpr Member<R> MEMBERS[] = {field<&R::x>("x"), field<&R::y>("y"), field<&R::rotation>("rotation")};
};

template <>
struct StoredForm<LotSettingsData> : FormOf<LotSettingsData> {
    static constexpr std::string_view TYPE_NAME = "com.velmaran.LotSettingsData";
    static constexpr Member<R> MEMBERS[] = {
        field<&R::scenarioName>("scenarioName"),
        field<&R::farWallDistance>("farWallDistance"),
        field<&R::parkingSpaceWidth>("parkingSpaceWidth"),
        field<&R::selectedObstacleTrailers>("selectedObstacleTrailers"),
    };
};

template <>
struct StoredForm<SerializableRecording> : FormOf<SerializableRecording> {
    static constexpr std::string_view TYPE_NAME = "com.velmaran.recording.SerializableRecording";
    static constexpr Member<R> MEMBERS[] = {
        field<&R::name>("name"),
        field<&R::actions>("actions"),
        field<&R::values>("values"),
        field<&R::frameTimes>("frameTimes"),
        field<&R::graphicsScale>("graphicsScale"),
        field<&R::tractorX>("tractorX"),
        field<&R::vehicleProperties>("vehicleProperties"),
        field<&R::tractorProperties>("tractorProperties"),
        field<&R::trailerProperties>("trailerProperties"),
        field<&R::lotSettings>("lotSettings"),
        field<&R::stageWidth, Nullable<Whole>>("stageWidth"),
        field<&R::stageHeight, Nullable<Whole>>("stageHeight"),
        field<&R::dockHeight, Nullable<Whole>>("dockHeight"),
    };
};

} // namespace

template <class Record>
Bytes encodeRecord(const Record& record) {
    amf::Writer out;
    Codec<Record>::write(out, record);
    return std::move(out).finish();
}

template <class Record>
Record decodeRecord(ByteView bytes) {
    amf::Reader in(bytes);
    return Codec<Record>::read(in);
}

template Bytes encodeRecord(const SerializableRecording&);
template Bytes encodeRecord(const TractorProperties&);
template Bytes encodeRecord(const TrailerProperties&);
template Bytes encodeRecord(const Position&);
template SerializableRecording decodeRecord(ByteView);
template TractorProperties decodeRecord(ByteView);
template TrailerProperties decodeRecord(ByteView);
template Position decodeRecord(ByteView);

} // namespace quillane::app
