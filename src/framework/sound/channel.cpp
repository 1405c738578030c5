/*
 * Plays, pauses and fades a sound through a handle that the host gives out. A call to play finds
 * the sound in the bank or opens a stream; resume and the restart of a loop go through it as well.
 * Each playback that starts and each stop raise the play number, so that an end report from an
 * earlier playback can be told apart and dropped. Fades run in advanceFrame while registered with
 * AnimationManager: pause keeps one for resume, and stop drops it.
 */
#include "framework/sound/channel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/animation/animation_manager.h"
#include "framework/sound/sound_manager.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/runtime.h"

namespace quillane::framework {

namespace {

constexpr double STREAM_BUFFER_LENGTH = 2000;  // milliseconds
constexpr double MAX_UNRESTARTED_LENGTH = 200; // milliseconds
// The smallest step, by which a fade from 1 to 0 takes 1 / 0.0018, or 556 advances.
constexpr double MIN_FADE_SPEED = 0.0018;      // so that a full fade lasts under ten seconds

} // namespace

void Channel::play(std::string_view soundName, bool loop, double position) {
    selectSound(soundName);
    fixLoopPlayback_ = false;
    if (!sound_) return;

    // The host repeats a loop that starts at 0. From any other position it plays one pass, after
    // which onPlaybackComplete starts the sound over.
    const bool isEndless = loop && position == 0;
    // The number this playback gets once it has started. With playNumber_ at 4 it is 5; a pause
    // then makes it 6, and a late report for 5 is ignored.
    const auto onEnd = [this, number = playNumber_ + 1] { onPlaybackComplete(number); };
    auto handle = sound_->play({.position = position,
                                .passes = isEndless ? PlayRequest::ENDLESS : 1,
                                .transform = transform_,
                                .onEnd = reply(this, onEnd)});
    if (!handle) return;

    channel_ = std::move(handle);
    ++playNumber_;
    looping_ = loop;
    fixLoopPlayback_ = loop && !isEndless;
    playing_ = true;
    paused_ = false;
}

void Channel::selectSound(std::string_view soundName) {
    std::string previousName = soundName_;
    // An empty name keeps the current sound, which resume and the restart of a loop rely on.
    if (!soundName.empty()) soundName_ = soundName;
    if (soundName_.empty()) throw IllegalOperationError("Error C3: Attempting playback but no sound has been set!");
    try {
        loadSoundInstance();
    } catch (...) {
        // So that the sound that is playing can still be paused and resumed.
        soundName_ = std::move(previousName);
        throw;
    }
}

void Channel::loadSoundInstance() {
    if (soundName_.find("http://") != std::string::npos) {
        StreamRequest request{.address = soundName_,
                              .bufferLength = STREAM_BUFFER_LENGTH,
                              .checksAccessPolicy = true,
                              .onDownloaded = reply(this, [this] { onSoundDownloaded(); })};
        sound_ = host().audio ? host().audio->openStream(std::move(request)) : nullptr;
        return;
    }
    const auto& bank = SoundManager::soundBank();
    const auto entry = bank.find(soundName_);
    if (entry == bank.end()) throw ArgumentError(concat("Error C4: There is no sound named ", soundName_));
    sound_ = entry->second;
}

void Channel::onPlaybackComplete(std::uint64_t playNumber) {
    if (playNumber != playNumber_) return;
    playing_ = false;
    if (fixLoopPlayback_ && sound_ && sound_->length() > MAX_UNRESTARTED_LENGTH) play({}, true);
    dispatch(SOUND_COMPLETE);
}

void Channel::stopHandle() {
    if (channel_) channel_->stop();
    ++playNumber_;
    playing_ = false;
}

void Channel::pause() {
    if (!playing_) return;
    // Read before stopHandle ends the playback; resume starts from here.
    pausePosition_ = position();
    stopHandle();
    paused_ = true;
    AnimationManager::removeAnimatable(this);
}

void Channel::stop() {
    stopHandle();
    paused_ = false;
    endFade();
}

void Channel::resume() {
    if (!paused_) return;
    play({}, looping_, pausePosition_);
    // Still paused if the host could not play.
    if (fading_ && !paused_) AnimationManager::addAnimatable(this);
}

void Channel::fadeToVolume(double value, int duration) {
    if (std::isnan(value)) throw ArgumentError("Error C5: Cannot fade to a volume that is not a number");
    if (value == volume()) return;
    fading_ = true;
    fadingTo_ = value;
    // Durations count advances, and at least one is assumed, so that 0 does not divide by zero.
    const double speed = (value - volume()) / std::max(1, duration);
    // The minimum applies to the size of the step, and copysign gives the direction back: 1 to 0
    // over 1000 advances is -0.001, which becomes -0.0018.
    fadeSpeed_ = std::copysign(std::max(std::abs(speed), MIN_FADE_SPEED), speed);
    AnimationManager::addAnimatable(this);
}

void Channel::advanceFrame(double /*time*/) {
    if (!fading_) return;
    transform_.volume += fadeSpeed_;
    applyTransform();
    // The test follows the direction of the step, since a step can pass the target without landing
    // on it.
    if (fadeSpeed_ > 0 ? volume() >= fadingTo_ : volume() <= fadingTo_) endFade();
}

void Channel::endFade() {
    fading_ = false;
    AnimationManager::removeAnimatable(this);
}

void Channel::setVolume(double value) {
    // Written as a negation so that a NaN, which fails every comparison, is refused too.
    if (!(value >= 0)) throw ArgumentError("Error C1: Volume cannot be negative");
    transform_.volume = value;
    applyTransform();
}

void Channel::setPan(double value) {
    if (!(value >= -1 && value <= 1)) throw ArgumentError("Error C2: Pan must be in range -1 to 1");
    transform_.pan = value;
}

void Channel::applyTransform() {
    // Before the first playback there is no handle; the settings wait in transform_, which play
    // passes on.
    if (channel_) channel_->setTransform(transform_);
}

std::uint32_t Channel::length() const {
    return sound_ ? toUnsigned(sound_->length()) : 0;
}

} // namespace quillane::framework
