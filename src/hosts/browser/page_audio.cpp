/*
 * Wraps the page's voice objects as playbacks. Waveforms and streams both end up in the free
 * function start, which sets the gains and registers the end callback before it starts the voice.
 * Times are milliseconds on this side and seconds on the page's, so they are converted at each
 * crossing.
 */
#include "hosts/browser/page_audio.h"

namespace quillane::hosts {

namespace {

// An empty callback registers nothing, and a promise that resolves to false drops the callback
// uncalled.
void callIfTrue(const JsValue& promise, std::function<void()> callback) {
    if (!callback) return;
    whenResolved(promise, [callback = std::move(callback)](const JsValue& value) {
        if (value.as<bool>()) callback();
    });
}

class Playback final : public IPlayback {
public:
    explicit Playback(JsValue voice) : voice_(std::move(voice)) {}

    double position() const override { return 1000 * voice_.call<double>("position"); }
    void stop() override { voice_.call<void>("stop"); }
    void setTransform(const SoundTransform& transform) override {
        voice_.call<void>("setGains", transform.leftGain(), transform.rightGain());
    }

private:
    JsValue voice_;
};

std::unique_ptr<IPlayback> start(const JsValue& voice, PlayRequest request) {
    // Without a voice there is no playback, and request.onEnd is dropped without a call.
    if (voice.isNull()) return nullptr;
    auto playback = std::make_unique<Playback>(voice);
    playback->setTransform(request.transform);
    callIfTrue(voice["ended"], std::move(request.onEnd));
    // Any count other than ENDLESS is raised to at least 1.
    const double passes =
        request.passes == PlayRequest::ENDLESS ? std::numeric_limits<double>::infinity() : std::max(1, request.passes);
    // A negative position starts at the beginning; 1500 milliseconds are passed as 1.5.
    voice.call<void>("start", std::max(0.0, request.position) / 1000, passes);
    return playback;
}

class Stream final : public ISound {
public:
    explicit Stream(JsValue voice) : voice_(std::move(voice)) {}

    double length() const override { return 1000 * voice_.call<double>("length"); }
    std::unique_ptr<IPlayback> play(PlayRequest request) override {
        // The stream has a single voice, so only the first play starts it and later ones return
        // null.
        return std::exchange(isPlayed_, true) ? nullptr : start(voice_, std::move(request));
    }

private:
    JsValue voice_;
    bool isPlayed_ = false;
};

} // namespace

std::unique_ptr<IPlayback> PageAudio::play(std::shared_ptr<const Waveform> waveform, PlayRequest request) {
    const JsValue samples = toTypedArray<float>(waveform->samples);
    return start(audio_.call<JsValue>("openWaveform", samples, waveform->channelCount, waveform->sampleRate),
                 std::move(request));
}

std::shared_ptr<ISound> PageAudio::openStream(StreamRequest request) {
    const auto voice = audio_.call<JsValue>("openStream", request.address, request.checksAccessPolicy);
    if (voice.isNull()) return nullptr;
    callIfTrue(voice["downloaded"], std::move(request.onDownloaded));
    return std::make_shared<Stream>(voice);
}

} // namespace quillane::hosts
