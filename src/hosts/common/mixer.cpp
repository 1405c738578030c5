/*
 * Takes each sound through a short life. `play` queues a voice as WAITING, `update` turns it to
 * PLAYING, `render` adds its samples to the output and marks it ENDED when it runs out, and a
 * later `update` reports that end and drops the voice. A handle shares the voice itself with the
 * list, so a stop or a new transform is seen by the next `render`. Without calls of `update`, new
 * sounds stay silent and ends go unreported.
 */
#include "hosts/common/mixer.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/runtime/number.h"

namespace quillane::hosts {

struct Mixer::Mutex : std::mutex {}; // keeps a slow header out of every test

// Takes no lock itself: the callers hold the mutex around each use of a voice that is in the list.
struct Mixer::Voice {
    enum class State { WAITING, PLAYING, ENDED, STOPPED };

    bool isLive() const { return state == State::WAITING || state == State::PLAYING; }

    /// In the waveform's frames, counted on through all passes. Worked out anew, so that no error builds up.
    double cursor() const {
        // The position is in milliseconds. At a rate of 44100, a start at 500 and 48000 rendered
        // frames give 22050 + 44100 = 66150.
        const double start = std::min(std::max(0.0, request.position), waveform->length());
        return start * waveform->sampleRate / 1000 + framesRendered * waveform->sampleRate / SAMPLE_RATE;
    }

    double passLength() const { return static_cast<double>(waveform->frameCount()); }
    double end() const { return passLength() * std::max(1, request.passes); }

    double position() const {
        return cursor() < end() ? std::fmod(cursor(), passLength()) * 1000 / waveform->sampleRate : waveform->length();
    }

    /// Between the two nearest frames. A mono sound is the same on both sides.
    double sample(double at, int side) const {
        // Past the end of a pass comes the first frame of the next, but the last pass holds its
        // last frame. With 100 frames and two passes, 99.5 blends frames 99 and 0, while 199.5
        // reads frame 99 twice.
        const auto valueOf = [this, side](double frame) {
            const std::size_t index = toInt(std::fmod(std::min(frame, end() - 1), passLength()));
            return waveform->samples[index * waveform->channelCount + side % waveform->channelCount];
        };
        const double whole = std::floor(at), first = valueOf(whole);
        return first + (valueOf(whole + 1) - first) * (at - whole);
    }

    void addTo(std::span<float> output) {
        const double gains[CHANNEL_COUNT] = {request.transform.leftGain(), request.transform.rightGain()};
        for (std::size_t i = 0; i + CHANNEL_COUNT <= output.size() && cursor() < end(); i += CHANNEL_COUNT) {
            for (int side = 0; side < CHANNEL_COUNT; ++side) {
                output[i + side] += static_cast<float>(sample(cursor(), side) * gains[side]);
            }
            ++framesRendered;
        }
        // Also ends an empty waveform, whose end is 0, before any sample is read.
        if (cursor() >= end()) state = State::ENDED;
    }

    std::shared_ptr<const Waveform> waveform;
    PlayRequest request;
    State state = State::WAITING;
    double framesRendered = 0; // of the output
};

class Mixer::Playback final : public IPlayback {
public:
    Playback(std::shared_ptr<Mutex> mutex, std::shared_ptr<Voice> voice)
        : mutex_(std::move(mutex)), voice_(std::move(voice)) {}

    double position() const override {
        const std::lock_guard lock(*mutex_);
        return voice_->position();
    }

    void stop() override {
        const std::lock_guard lock(*mutex_);
        // Replaces ENDED too, so a sound stopped before `update` has seen its end does not call
        // `onEnd`.
        voice_->state = Voice::State::STOPPED;
    }

    void setTransform(const SoundTransform& transform) override {
        const std::lock_guard lock(*mutex_);
        voice_->request.transform = transform;
    }

private:
    std::shared_ptr<Mutex> mutex_;
    std::shared_ptr<Voice> voice_;
};

Mixer::Mixer() : mutex_(std::make_shared<Mutex>()) {}

std::unique_ptr<IPlayback> Mixer::play(std::shared_ptr<const Waveform> waveform, PlayRequest request) {
    // Asked before locking, because `voiceCount` takes the same mutex, which one thread cannot
    // lock twice.
    if (voiceCount() >= MAX_VOICES) return nullptr;
    const auto voice = std::make_shared<Voice>(Voice{std::move(waveform), std::move(request)});
    const std::lock_guard lock(*mutex_);
    voices_.push_back(voice);
    return std::make_unique<Playback>(mutex_, voice);
}

void Mixer::update() {
    std::vector<std::function<void()>> ends;
    {
        const std::lock_guard lock(*mutex_);
        for (const auto& voice : voices_) {
            if (voice->state == Voice::State::WAITING) voice->state = Voice::State::PLAYING;
            if (voice->state == Voice::State::ENDED && voice->request.onEnd) ends.push_back(voice->request.onEnd);
        }
        std::erase_if(voices_, [](const auto& voice) { return !voice->isLive(); });
    }
    // Called without the lock, since a callback may play or stop a sound, and both lock the mutex.
    for (const auto& onEnd : ends) onEnd();
}

void Mixer::render(std::span<float> output) {
    std::fill(output.begin(), output.end(), 0.0f);
    const std::lock_guard lock(*mutex_);
    for (const auto& voice : voices_) {
        if (voice->state == Voice::State::PLAYING) voice->addTo(output);
    }
    // Clamped only after all voices are added: 0.8 and 0.7 make 1.5, which becomes 1.
    for (float& sample : output) sample = std::clamp(sample, -1.0f, 1.0f);
}

int Mixer::voiceCount() const {
    const std::lock_guard lock(*mutex_);
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const auto& each) { return each->isLive(); }));
}

} // namespace quillane::hosts
