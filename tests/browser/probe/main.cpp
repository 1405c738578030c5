// A program for the tests of what the simulator never asks of the browser host: to play sounds and to survive a
// handler that throws. It offers its functions to the page as `probe`.

#include <emscripten/bind.h>

#include "hosts/browser/browser_host.h"
#include "platform/runtime/errors.h"

namespace quillane::hosts {
namespace {

struct Probe : Object {
    std::shared_ptr<ISound> stream;
    std::unique_ptr<IPlayback> playback;
};

PlayRequest requestFor(double position, int passes) {
    return {position, passes > 0 ? passes : PlayRequest::ENDLESS, {}, reply(&perRun<Probe>(), [] { trace("ended"); })};
}

/// A steady 0.5 on the left and 0.25 on the right. No passes stand for endless ones.
bool playWaveform(int milliseconds, double position, int passes) {
    Waveform waveform{.sampleRate = 8000, .channelCount = 2};
    for (int i = 0; i < 8 * milliseconds; ++i) waveform.samples.insert(waveform.samples.end(), {0.5f, 0.25f});
    perRun<Probe>().playback = host().audio->play(std::make_shared<Waveform>(waveform), requestFor(position, passes));
    return perRun<Probe>().playback != nullptr;
}

void playStream(std::string address) {
    Probe& probe = perRun<Probe>();
    const auto onDownloaded = reply(&probe, [&probe] { trace("downloaded ", probe.stream->length()); });
    probe.stream = host().audio->openStream({.address = address, .onDownloaded = onDownloaded});
    probe.playback = probe.stream->play(requestFor(0, 1));
}

void setTransform(double volume, double pan) {
    perRun<Probe>().playback->setTransform({volume, pan});
}

double position() {
    return perRun<Probe>().playback->position();
}

void stop() {
    perRun<Probe>().playback->stop();
}

void launch() {
    mainStage().listen(KeyEvent::KEY_DOWN, &perRun<Probe>(), [] {
        post(&perRun<Probe>(), [] { trace("still running"); });
        throw Error("thrown by a handler");
    });
    JsValue probe = JsValue::object();
    for (const char* name : {"playWaveform", "playStream", "setTransform", "position", "stop"}) {
        probe.set(name, JsValue::module_property(name));
    }
    JsValue::global().set("probe", probe);
}

bool start(BrowserHost& host) {
    return host.start(launch, false);
}

} // namespace

EMSCRIPTEN_BINDINGS(probe) {
    emscripten::function("start", &start);
    emscripten::function("playWaveform", &playWaveform);
    emscripten::function("playStream", &playStream);
    emscripten::function("setTransform", &setTransform);
    emscripten::function("position", &position);
    emscripten::function("stop", &stop);
}

} // namespace quillane::hosts
