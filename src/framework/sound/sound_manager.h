// A bank of named sounds, one channel for music and a fixed pool of channels for effects.
//
// Before `init` there is nothing to stop, pause or resume, and whatever needs the bank or a channel throws an
// IllegalOperationError.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/sound/channel.h"
#include "platform/runtime/bytes.h"

namespace quillane::framework {

class SoundManager {
public:
    using Bank = std::map<std::string, std::shared_ptr<ISound>, std::less<>>;

    /// Only the first call counts.
    static void init(int numEffectsChannels);
    static bool initialized();

    /// Filing a name again replaces its sound. Throws a FormatError for bytes that are not a WAV file.
    static void addSoundFromEmbed(ByteView wavFile, std::string name);
    static void addSound(std::shared_ptr<ISound> sound, std::string name);

    static const Bank& soundBank();
    static Channel& musicChannel();
    static const std::vector<std::unique_ptr<Channel>>& effectsChannels();

    /// Stops the music that is playing.
    static void playMusic(std::string_view trackName, bool loop = true);
    static void stopMusic();

    /// A negative index takes the first channel that is not playing, or else the last. What that channel was playing
    /// goes on to its end.
    static void playEffect(std::string_view effectName, bool loop = false, int channelIndex = -1, double pan = 0,
                           double volume = 1);
    static void stopAllEffects();

    static void pauseAll();
    static void resumeAll();

    /// Muting stops what is playing and lets nothing new start. Unmuting restarts nothing.
    static void setMuteAllEffects(bool mute);
    static void setMuteAllMusic(bool mute);
};

} // namespace quillane::framework
