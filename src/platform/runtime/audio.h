// Sounds, and the output that a host implements to play them. Times and positions are in milliseconds.
//
// A host calls the callbacks at most once, on the main thread, outside any frame. Wrap them in `reply` (runtime.h).
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace quillane::inline runtime {

/// Decoded sound of one or two channels. A frame is one sample of each.
struct Waveform {
    int sampleRate = 44100; // frames a second
    int channelCount = 1;
    std::vector<float> samples; // from -1 to 1, left before right

    std::size_t frameCount() const { return samples.size() / channelCount; }
    double length() const { return 1000.0 * frameCount() / sampleRate; }
};

struct SoundTransform {
    /// Keeps the gains finite; the output clips long before.
    static constexpr double MAX_VOLUME = 1000;

    double volume = 1; // 0 or less is silence, and more than 1 amplifies
    double pan = 0;    // from -1, left only, to 1, right only

    /// What each side is multiplied by. Panning turns the far side down and leaves the near one as it is.
    double leftGain() const { return gain(1 - pan); }
    double rightGain() const { return gain(1 + pan); }

private:
    double gain(double share) const {
        return volume > 0 && share > 0 ? std::min(volume, MAX_VOLUME) * std::min(share, 1.0) : 0;
    }
};

struct PlayRequest {
    static constexpr int ENDLESS = std::numeric_limits<int>::max();

    double position = 0; // where the first pass starts; the others start at 0
    int passes = 1;
    SoundTransform transform;
    /// Called after the last pass, but not for a sound that was stopped. May be empty.
    std::function<void()> onEnd;
};

/// The handle of one play of a sound. Letting go of it does not stop the sound.
class IPlayback {
public:
    virtual ~IPlayback() = default;
    /// Within the present pass. It stays where the sound stopped or ended.
    virtual double position() const = 0;
    virtual void stop() = 0;
    virtual void setTransform(const SoundTransform& transform) = 0;
};

class ISound {
public:
    virtual ~ISound() = default;
    /// Of a stream, 0 until it is known.
    virtual double length() const = 0;
    /// Null if there is no output, or no free channel on it. Letting go of the sound does not stop it.
    virtual std::unique_ptr<IPlayback> play(PlayRequest request) = 0;
};

/// The buffer and the access policy are wishes, which a host may be unable to meet.
struct StreamRequest {
    std::string address;
    double bufferLength = 1000;
    bool checksAccessPolicy = false;
    /// Called once the whole sound has arrived. May be empty.
    std::function<void()> onDownloaded;
};

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    /// Null if there is no device, or no free channel on it. The waveform has at least one frame.
    virtual std::unique_ptr<IPlayback> play(std::shared_ptr<const Waveform> waveform, PlayRequest request) = 0;
    /// Starts to download a sound, which is then played once at most. Null on a host that does not stream.
    virtual std::shared_ptr<ISound> openStream(StreamRequest request) = 0;
};

} // namespace quillane::inline runtime
