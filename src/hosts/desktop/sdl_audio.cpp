/*
 * Opens the SDL audio device at the first play and lets SDL's audio thread pull samples from the
 * mixer. The device holds a pointer to mixer_, so this object must not move while the device is
 * open.
 */
#include "hosts/desktop/sdl_audio.h"

#include <utility>

#include "hosts/common/system.h"
#include "platform/runtime/strings.h"

namespace quillane::hosts {

namespace {

constexpr int BUFFER_FRAMES = 1024; // about 20 ms

/// Runs on SDL's audio thread.
void fillBuffer(void* mixer, Uint8* buffer, int size) {
    // SDL gives the size in bytes, the mixer takes a count of floats: 8192 bytes are 2048 samples.
    static_cast<Mixer*>(mixer)->render({reinterpret_cast<float*>(buffer), size / sizeof(float)});
}

} // namespace

SdlAudio::~SdlAudio() {
    // Without a device, openDevice has already shut the subsystem down, or it was never started.
    if (!device_) return;
    // Closing ends the callbacks while mixer_ still exists, since members are destroyed after this
    // body.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<IPlayback> SdlAudio::play(std::shared_ptr<const Waveform> waveform, PlayRequest request) {
    if (!std::exchange(hasTriedDevice_, true)) openDevice();
    return device_ ? mixer_.play(std::move(waveform), std::move(request)) : nullptr;
}

void SdlAudio::openDevice() {
    const SDL_AudioSpec wanted{.freq = Mixer::SAMPLE_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = Mixer::CHANNEL_COUNT,
                               .samples = BUFFER_FRAMES,
                               .callback = fillBuffer,
                               .userdata = &mixer_};
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With no changes allowed, SDL converts to whatever the device needs.
    if (hasDriver) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens a device paused; 0 sets it running.
    if (device_) return SDL_PauseAudioDevice(device_, 0);

    printLogLine(concat("Sounds cannot be played: ", SDL_GetError()));
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace quillane::hosts
