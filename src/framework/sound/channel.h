// Plays a sound of SoundManager's bank, or one streamed from an "http://" address, once or in a loop. Positions are in
// milliseconds. A fade moves only while somebody advances AnimationManager.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/animator.h"
#include "platform/runtime/audio.h"
#include "platform/runtime/event_dispatcher.h"

namespace quillane::framework {

class Channel : public EventDispatcher, public IAnimatable {
public:
    /// Sent when the newest play comes to its end.
    static constexpr EventType<Event> SOUND_COMPLETE{"soundComplete"};

    explicit Channel(std::string soundName = {}) : soundName_(std::move(soundName)) {}

    /// No name stands for the channel's last one, and one that the bank lacks is refused with an ArgumentError. A sound
    /// that is playing goes on, out of the channel's reach. If the host cannot play, nothing happens.
    ///
    /// A loop from a later position than 0 plays to the end, sends SOUND_COMPLETE and then loops from the start, unless
    /// the sound lasts 200 ms or less.
    void play(std::string_view soundName = {}, bool loop = false, double position = 0);
    /// Suspends a fade too.
    void pause();
    /// Ends a fade too.
    void stop();
    void resume();

    /// Takes `duration` advances, at least one, or fewer if the steps would be tiny. The last may pass the value.
    void fadeToVolume(double value, int duration = 60);
    /// One step of the fade.
    void advanceFrame(double time) override;

    /// 1 is full volume. Throws an ArgumentError for less than 0.
    double volume() const { return transform_.volume; }
    void setVolume(double value);
    /// From -1 to 1, or an ArgumentError. A playing sound takes it with the next change of volume.
    double pan() const { return transform_.pan; }
    void setPan(double value);

    bool isPlaying() const { return playing_; }
    /// Whether the newest play was asked to loop.
    bool looping() const { return looping_; }
    bool isPaused() const { return paused_; }
    double position() const { return channel_ ? channel_->position() : 0; }
    std::uint32_t length() const;

protected:
    /// Sets `sound_` to the sound of `soundName_`; an address is streamed anew every time.
    virtual void loadSoundInstance();
    virtual void onSoundDownloaded() {}

    std::string soundName_;
    std::shared_ptr<ISound> sound_;

private:
    void selectSound(std::string_view soundName);
    void onPlaybackComplete(std::uint64_t playNumber);
    void stopHandle();
    void endFade();
    void applyTransform();

    std::unique_ptr<IPlayback> channel_; // of the newest play that got one
    std::uint64_t playNumber_ = 0;       // moves on with every play and stop, so that an earlier end is told apart
    SoundTransform transform_;
    double fadingTo_ = 0;
    double fadeSpeed_ = 0; // per advance
    double pausePosition_ = 0;
    bool fading_ = false;
    bool playing_ = false;
    bool looping_ = false;
    bool paused_ = false;
    bool fixLoopPlayback_ = false; // asked to loop, but playing one pass first
};

} // namespace quillane::framework
