// The records as AMF 3 typed objects, in replay files and in the store.
//
// A record is written as a sealed object with dense arrays, its dimensions in feet. Reading goes by name: an absent
// member keeps its default, but for the few without which a replay would be played with made-up values, and an unknown
// one is skipped.
#pragma once

#include "app/recording/serializable_recording.h"
#include "platform/runtime/bytes.h"

namespace quillane::app {

/// For SerializableRecording, TractorProperties, TrailerProperties and Position.
template <class Record>
Bytes encodeRecord(const Record& record);

/// Throws a FormatError unless the bytes start with a record of that type whose members are of their own types, and
/// hold the members that are needed. Only the elements of the lists of numbers and flags may be of any kind.
template <class Record>
Record decodeRecord(ByteView bytes);

/// The whole contents of a replay file.
inline Bytes encodeReplay(const SerializableRecording& recording) {
    return encodeRecord(recording);
}

/// Safe on any input, in a few times its size of memory. Throws a FormatError for what is not a replay or names an
/// unknown operation; whether the record can be played is another matter.
inline SerializableRecording decodeReplay(ByteView file) {
    return decodeRecord<SerializableRecording>(file);
}

} // namespace quillane::app
