// The desktop's audio output. The device is opened at the first play, so a program that is silent never opens one.
#pragma once

#include <SDL.h>

#include "hosts/common/mixer.h"

namespace quillane::hosts {

class SdlAudio final : public IAudioOutput {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    ~SdlAudio() override;

    /// A device that cannot be opened is logged, and not tried again.
    std::unique_ptr<IPlayback> play(std::shared_ptr<const Waveform> waveform, PlayRequest request) override;
    /// The desktop does not stream.
    std::shared_ptr<ISound> openStream(StreamRequest /*request*/) override { return nullptr; }

    /// Starts the new sounds and reports the ends of the finished ones. Call it between frames.
    void poll() { mixer_.update(); }

private:
    void openDevice();

    Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool hasTriedDevice_ = false;
};

} // namespace quillane::hosts
