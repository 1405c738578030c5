// How a replay is going, as the driving scene tells it.
#pragma once

#include "platform/runtime/event.h"

namespace quillane::app {

struct RecordingEvent final : Event {
    /// Never sent.
    static constexpr EventType<RecordingEvent> RECORDING_STARTED{"recordingStarted"};
    static constexpr EventType<RecordingEvent> PLAYBACK_STARTED{"playbackStarted"};
    static constexpr EventType<RecordingEvent> PLAYBACK_FINISHED{"playbackFinished"};
    /// The set-up from before the replay is back.
    static constexpr EventType<RecordingEvent> CLOSED_RECORDING{"closedRecording"};
    static constexpr EventType<RecordingEvent> PLAYBACK_REWOUND{"playbackRewound"};

    explicit RecordingEvent(const EventType<RecordingEvent>& type, bool bubbles = false) : Event(type, bubbles) {}
};

} // namespace quillane::app
