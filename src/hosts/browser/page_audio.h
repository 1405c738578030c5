// Plays sounds through the page's audio object: waveforms with Web Audio, addresses with an audio element.
#pragma once

#include "hosts/browser/js.h"
#include "platform/runtime/audio.h"

namespace quillane::hosts {

class PageAudio final : public IAudioOutput {
public:
    explicit PageAudio(const JsValue& page) : audio_(page["audio"]) {}

    std::unique_ptr<IPlayback> play(std::shared_ptr<const Waveform> waveform, PlayRequest request) override;
    std::shared_ptr<ISound> openStream(StreamRequest request) override;

private:
    JsValue audio_;
};

} // namespace quillane::hosts
