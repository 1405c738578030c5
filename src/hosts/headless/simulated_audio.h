// An audio output whose clock is the program's frames. It mixes as the desktop does, and keeps what would be heard.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "hosts/common/mixer.h"
#include "platform/runtime/bytes.h"

namespace quillane::hosts {

class SimulatedAudio final : public IAudioOutput {
public:
    std::unique_ptr<IPlayback> play(std::shared_ptr<const Waveform> waveform, PlayRequest request) override;
    /// The download ends at once. An address that is not in `wavFiles` gives no sound.
    std::shared_ptr<ISound> openStream(StreamRequest request) override;

    /// Plays a sixtieth of a second, and reports the sounds that end in it.
    void advanceFrame();
    /// Drops every sound, as the end of the program does.
    void reset() { mixer_ = {}; }

    int voiceCount() const { return mixer_.voiceCount(); }

    // The answers
    bool hasDevice = true;
    std::map<std::string, Bytes> wavFiles; // by address

    // What has been asked
    std::vector<std::string> streamedAddresses;
    /// The output of the last frame, left before right; empty if nothing played.
    std::vector<float> heard;

private:
    Mixer mixer_;
};

} // namespace quillane::hosts
