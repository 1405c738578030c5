/*
 * Mixes the playing sounds in memory, moving their clock only when `advanceFrame` is called.
 * Streams come from a table of WAV files.
 */
#include "hosts/headless/simulated_audio.h"

#include "platform/runtime/scheduler.h"
#include "platform/runtime/wave_sound.h"

namespace quillane::hosts {

std::unique_ptr<IPlayback> SimulatedAudio::play(std::shared_ptr<const Waveform> waveform, PlayRequest request) {
    return hasDevice ? mixer_.play(std::move(waveform), std::move(request)) : nullptr;
}

std::shared_ptr<ISound> SimulatedAudio::openStream(StreamRequest request) {
    streamedAddresses.push_back(request.address);
    const auto file = wavFiles.find(request.address);
    if (file == wavFiles.end()) return nullptr;
    auto sound = std::make_shared<WaveSound>(file->second);
    // Runs before the caller has received the sound, so the callback cannot count on having it.
    if (request.onDownloaded) request.onDownloaded();
    return sound;
}

void SimulatedAudio::advanceFrame() {
    mixer_.update();
    // With no voices the buffer becomes empty, which tells no playback from a silent sound.
    heard.resize(voiceCount() > 0 ? Mixer::CHANNEL_COUNT * Mixer::SAMPLE_RATE / FRAMES_PER_SECOND : 0);
    mixer_.render(heard);
    mixer_.update();
}

} // namespace quillane::hosts
