/*
 * Everything lives in one `SoundState`, which the static methods share. What needs the bank or a
 * channel goes through `initializedState()` and throws until `init` has run, while stopping,
 * pausing, resuming and muting use `state()` directly and then find an idle music channel and an
 * empty pool. `playMusic` and `playEffect` test their mute before anything else, so a muted call
 * returns quietly even before `init` or with an invalid index.
 */
#include "framework/sound/sound_manager.h"

#include <algorithm>

#include "platform/runtime/errors.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/wave_sound.h"

namespace quillane::framework {

namespace {

struct SoundState {
    bool initialized = false;
    SoundManager::Bank soundBank;
    Channel musicChannel;
    std::vector<std::unique_ptr<Channel>> effectsChannels;
    bool muteAllEffects = false;
    bool muteAllMusic = false;
};

SoundState& state() {
    return perRun<SoundState>();
}

SoundState& initializedState() {
    if (!state().initialized) throw IllegalOperationError("Error SM3: SoundManager has not been initialized!");
    return state();
}

/// Null if there are no effect channels.
Channel* chooseEffectsChannel(int index) {
    const auto& channels = SoundManager::effectsChannels();
    // `std::ssize` is signed, so a negative index compares as negative and passes on to the
    // search. With 4 channels, 3 is taken, 4 throws and -1 searches.
    if (index >= std::ssize(channels)) throw ArgumentError("Error SM2: Invalid channel index");
    if (index >= 0) return channels[index].get();
    if (channels.empty()) return nullptr;
    // The search stops one short of the end, so finding nothing yields the last channel rather
    // than `end()`. With three busy channels it tests 0 and 1 and returns 2 untested. An empty
    // pool has to be caught above, as it has no `end() - 1`.
    return std::find_if(channels.begin(), channels.end() - 1, [](const auto& each) { return !each->isPlaying(); })
        ->get();
}

} // namespace

void SoundManager::init(int numEffectsChannels) {
    if (initialized()) return;
    if (numEffectsChannels < 0) throw ArgumentError("Error SM1: Number of effects channels cannot be negative!");
    // This makes null pointers, which the loop replaces before `initialized` lets anybody reach
    // them.
    state().effectsChannels.resize(numEffectsChannels);
    for (auto& channel : state().effectsChannels) channel = std::make_unique<Channel>();
    state().initialized = true;
}

bool SoundManager::initialized() {
    return state().initialized;
}

void SoundManager::addSoundFromEmbed(ByteView wavFile, std::string name) {
    addSound(std::make_shared<WaveSound>(wavFile), std::move(name));
}

void SoundManager::addSound(std::shared_ptr<ISound> sound, std::string name) {
    initializedState().soundBank[std::move(name)] = std::move(sound);
}

const SoundManager::Bank& SoundManager::soundBank() {
    return initializedState().soundBank;
}

Channel& SoundManager::musicChannel() {
    return initializedState().musicChannel;
}

const std::vector<std::unique_ptr<Channel>>& SoundManager::effectsChannels() {
    return initializedState().effectsChannels;
}

void SoundManager::playMusic(std::string_view trackName, bool loop) {
    if (state().muteAllMusic) return;
    // Without this the old track would play on beside the new one, out of the channel's reach. It
    // comes before the name is looked up, so a name that the bank lacks leaves silence.
    stopMusic();
    musicChannel().play(trackName, loop);
}

void SoundManager::stopMusic() {
    state().musicChannel.stop();
}

void SoundManager::playEffect(std::string_view effectName, bool loop, int channelIndex, double pan, double volume) {
    if (state().muteAllEffects) return;
    Channel* channel = chooseEffectsChannel(channelIndex);
    if (!channel) return;
    channel->play(effectName, loop);
    // Pan goes before volume, because a sound that is already playing takes a new pan only when
    // the volume changes next.
    channel->setPan(pan);
    channel->setVolume(volume);
}

void SoundManager::stopAllEffects() {
    for (const auto& channel : state().effectsChannels) channel->stop();
}

void SoundManager::pauseAll() {
    state().musicChannel.pause();
    for (const auto& channel : state().effectsChannels) channel->pause();
}

void SoundManager::resumeAll() {
    state().musicChannel.resume();
    for (const auto& channel : state().effectsChannels) channel->resume();
}

void SoundManager::setMuteAllEffects(bool mute) {
    state().muteAllEffects = mute;
    if (mute) stopAllEffects();
}

void SoundManager::setMuteAllMusic(bool mute) {
    state().muteAllMusic = mute;
    if (mute) stopMusic();
}

} // namespace quillane::framework
