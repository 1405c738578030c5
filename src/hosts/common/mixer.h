// Adds the playing sounds up into one stereo signal. `render` may run on an audio thread; everything else, the handles
// and the end callbacks included, belongs to the main thread.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/runtime/audio.h"

namespace quillane::hosts {

class Mixer {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNEL_COUNT = 2;
    static constexpr int MAX_VOICES = 32;

    Mixer();

    /// Null if every voice is taken. The sound starts at the next `update`, so that a transform set straight after the
    /// play holds from its first sample.
    std::unique_ptr<IPlayback> play(std::shared_ptr<const Waveform> waveform, PlayRequest request);

    /// Starts the new sounds and reports the ends of the finished ones. Call it between frames.
    void update();

    /// Fills the buffer with the next frames, left before right.
    void render(std::span<float> output);

    /// The sounds that have neither ended nor been stopped.
    int voiceCount() const;

private:
    struct Mutex;
    struct Voice;
    class Playback;

    /// Guards the list and every voice. Shared with the handles, which may outlive the mixer.
    std::shared_ptr<Mutex> mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
};

} // namespace quillane::hosts
