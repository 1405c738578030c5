/*
 * Plays generated tones through channels, the SoundManager and a button, and checks the levels
 * that come out. A tone holds one steady level, 0.5 for "second" and 0.125 for "blip", so the sum
 * heard tells which of them sound together and how loudly. Time passes in frames of 1/60 second,
 * and listen() itself takes one of them. Fades are stepped separately through the
 * AnimationManager.
 */
#include "framework/animation/animation_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/buttons/button.h"
#include "platform/display/quad.h"
#include "support/engine_test.h"
#include "support/errors.h"
#include "support/wav_file.h"

namespace quillane::framework {
namespace {

using Levels = std::pair<float, float>;
constexpr Levels SILENCE;

struct SoundTest : EngineTest {
    void init(int numEffectsChannels) {
        SoundManager::init(numEffectsChannels);
        SoundManager::addSoundFromEmbed(steadyWav(1000, 0.5), "second");
        SoundManager::addSoundFromEmbed(steadyWav(200, 0.125), "blip");
    }

    /// Left and right, in the next frame.
    Levels listen() {
        frames();
        return audio.heard.empty() ? SILENCE : Levels{audio.heard[0], audio.heard[1]};
    }
};

struct ChannelTest : SoundTest {
    ChannelTest() {
        init(0);
        channel.listen(Channel::SOUND_COMPLETE, &channel, [this] { ++ends; });
    }

    /// Runs the fade to its end, and counts the advances.
    int finishFade() {
        int advances = 0;
        // The channel leaves the animator when its fade ends, is suspended or is stopped, so a
        // result of 0 means that none was running.
        for (; AnimationManager::miscAnimator().contains(&channel) && advances < 1000; ++advances) {
            AnimationManager::advanceFrame(SECONDS_PER_FRAME);
        }
        return advances;
    }

    Channel channel;
    int ends = 0;
};

TEST_F(ChannelTest, PlaysOncePausesAndResumesAtTheSamePosition) {
    EXPECT_EQ(channel.length(), 0u);
    channel.resume();
    channel.play("second", true);
    channel.stop();
    channel.pause();
    EXPECT_FALSE(channel.isPaused());

    channel.play(); // the same sound, and no longer a loop
    // 15 frames are 250 ms, and the silent frame during the pause does not move the position. 45
    // more frames reach the end at 1000 ms, which the channel learns of one frame later.
    frames(15);
    channel.pause();
    EXPECT_TRUE(channel.isPaused() && !channel.isPlaying());
    EXPECT_EQ(listen(), SILENCE);
    channel.resume();
    EXPECT_DOUBLE_EQ(channel.position(), 250);
    EXPECT_EQ(channel.length(), 1000u);
    frames(45);
    EXPECT_TRUE(channel.isPlaying() && !channel.isPaused());
    EXPECT_EQ(listen(), SILENCE);
    EXPECT_FALSE(channel.isPlaying());
    EXPECT_EQ(ends, 1);
}

TEST_F(ChannelTest, AResumedLoopEndsOnceAndGoesOnUnlessItIsShort) {
    for (const auto& [name, goesOn] : {std::pair{"second", true}, {"blip", false}}) {
        ends = 0;
        channel.play(name, true);
        // 125 frames are 2083 ms, twice through the longer tone without an end being reported.
        frames(125);
        EXPECT_EQ(ends, 0);
        for (int time = 0; time < 2; ++time) {
            channel.pause();
            channel.resume();
        }
        // 200 frames are 3333 ms, time for three rounds of the longer tone, yet one end is
        // reported. The long loop then goes on, while the short one falls silent.
        frames(200);
        EXPECT_EQ(ends, 1) << name;
        EXPECT_EQ(channel.isPlaying(), goesOn) << name;
        EXPECT_EQ(listen() != SILENCE, goesOn) << name;
        channel.stop();
    }
}

TEST_F(ChannelTest, OnlyTheEndOfTheNewestPlayCounts) {
    channel.play("blip");
    channel.play("second", true, 500);
    frames(30); // the second has just ended too, but the channel has yet to hear of it
    // The blip ran out after 12 frames, but a newer play had replaced it, so its end must not stop
    // the channel.
    EXPECT_TRUE(channel.isPlaying());
    // Stopping before the next frame drops the end that is waiting.
    channel.stop();
    EXPECT_EQ(listen(), SILENCE);
    EXPECT_EQ(ends, 0);

    std::make_unique<Channel>("blip")->play();
    frames(20); // its end finds no channel
}

TEST_F(ChannelTest, VolumeAppliesAtOnceAndPanWithTheNextVolume) {
    channel.play("second");
    channel.setPan(-1);
    EXPECT_EQ(listen(), Levels(0.5, 0.5));
    // 0.5 * 1.5 = 0.75, and nothing on the right because this call also brings in the pan.
    channel.setVolume(1.5);
    EXPECT_EQ(listen(), Levels(0.75, 0));

    EXPECT_ERROR(channel.setVolume(-0.1), ArgumentError, "Error C1: Volume cannot be negative");
    // Comparisons with NaN are false, so a check for pan < -1 or pan > 1 would let it through.
    for (const double pan : {1.01, -1.01, NOT_A_NUMBER}) {
        EXPECT_ERROR(channel.setPan(pan), ArgumentError, "Error C2: Pan must be in range -1 to 1");
    }
    channel.stop();
    channel.play();
    EXPECT_EQ(listen(), Levels(0.75, 0));
}

TEST_F(ChannelTest, FadeLengths) {
    // A step is the distance divided by the duration, but no less than 0.0018: over 1000 it would
    // be 0.001, and 556 * 0.0018 = 1.0008 overshoots the target and stays so. Over 10, ten sums of
    // 0.1 end just below 1, so an eleventh step leads to 1.1. A duration of 0 or less makes a
    // single step, and equal volumes start no fade.
    const struct {
        double from, to;
        int duration, advances;
        double reached;
    } cases[] = {
        {1, 1, 60, 0, 1},          {1, 0, 60, 60, 0},   {1, 0, 1000, 556, -0.0008},
        {0, 1, 1000, 556, 1.0008}, {0, 1, 10, 11, 1.1}, // the sums fall just short
        {0.25, 0.75, 4, 4, 0.75},  {1, 0, 0, 1, 0},     {0, 1, -5, 1, 1},
    };
    channel.play("second", true);
    for (const auto& [from, to, duration, advances, reached] : cases) {
        SCOPED_TRACE(concat(from, " to ", to, " over ", duration));
        channel.setVolume(from);
        channel.fadeToVolume(to, duration);
        EXPECT_EQ(finishFade(), advances);
        EXPECT_NEAR(channel.volume(), reached, 1e-9);
        // A volume that has overshot below 0 is heard as silence.
        EXPECT_NEAR(listen().first, std::max(0.0, reached) / 2, 1e-6);
    }
}

TEST_F(ChannelTest, PauseSuspendsAFadeAndStopEndsIt) {
    channel.play("second");
    channel.fadeToVolume(0, 4);
    AnimationManager::advanceFrame(0);
    // One of the 4 steps is done. Pausing takes the channel out of the animator, and resuming
    // leaves 3 to go.
    channel.pause();
    EXPECT_EQ(finishFade(), 0);
    channel.resume();
    EXPECT_EQ(finishFade(), 3);

    channel.fadeToVolume(1);
    channel.stop();
    // Neither play() nor resume() may bring back the fade that stop() ended.
    channel.play();
    channel.pause();
    channel.resume();
    EXPECT_EQ(finishFade(), 0);
}

TEST_F(ChannelTest, StreamsAnAddressAnewAtEveryPlay) {
    struct Streamer : Channel {
        void onSoundDownloaded() override { ++downloads; }
        int downloads = 0;
    } streamer;
    const std::string address = "http://example.com/horn.wav";
    audio.wavFiles[address] = steadyWav(300);
    streamer.play(address, true);
    EXPECT_EQ(streamer.downloads, 0);
    EXPECT_EQ(listen(), Levels(0.5, 0.5));
    streamer.pause();
    streamer.resume();
    frames(60);
    // One stream for the play and one for the resume; the third is the loop starting over after
    // its 300 ms.
    EXPECT_EQ(audio.streamedAddresses, std::vector(3, address));
    EXPECT_EQ(streamer.downloads, 3);
    EXPECT_THROW(streamer.play("https://example.com/horn.wav"), ArgumentError);
}

TEST_F(ChannelTest, WhatCannotBePlayedLeavesTheChannelUsable) {
    EXPECT_ERROR(channel.play(), IllegalOperationError, "Error C3: Attempting playback but no sound has been set!");
    channel.play("http://example.com/missing.wav");
    audio.hasDevice = false;
    channel.play("second");
    EXPECT_FALSE(channel.isPlaying());
    EXPECT_EQ(channel.position(), 0);
    channel.setVolume(0.5);
    channel.stop();

    audio.hasDevice = true;
    // The unknown name does not replace the sound set before, so the next play() gives "second" at
    // 0.5 * 0.5 = 0.25.
    EXPECT_ERROR(channel.play("horn"), ArgumentError, "Error C4: There is no sound named horn");
    channel.play();
    EXPECT_EQ(listen(), Levels(0.25, 0.25));
}

TEST_F(SoundTest, OnlyTheFirstInitCounts) {
    SoundManager::pauseAll();
    SoundManager::stopMusic();
    EXPECT_THROW(SoundManager::playEffect("blip"), IllegalOperationError);
    EXPECT_ERROR(init(-1), ArgumentError, "Error SM1: Number of effects channels cannot be negative!");
    EXPECT_FALSE(SoundManager::initialized());

    init(0);
    // Adds no channels: there are still none, so an effect is silent and index 0 is out of range.
    init(3);
    SoundManager::playEffect("blip");
    EXPECT_EQ(listen(), SILENCE);
    EXPECT_ERROR(SoundManager::playEffect("blip", false, 0), ArgumentError, "Error SM2: Invalid channel index");
}

TEST_F(SoundTest, AnEffectTakesTheFirstIdleChannelOrElseTheLast) {
    init(3);
    const auto& channels = SoundManager::effectsChannels();
    // Channel 1, panned to the right at half volume, which makes 0.5 * 0.5 = 0.25 there.
    SoundManager::playEffect("second", false, 1, 1, 0.5);
    EXPECT_EQ(listen(), Levels(0, 0.25));
    SoundManager::playEffect("second", false, -1, -1, 0.5);
    EXPECT_TRUE(channels[0]->isPlaying() && !channels[2]->isPlaying());
    // The blip takes channel 2, the one still idle, and the next effect replaces it there. It goes
    // on sounding all the same: 0.25 + 0.125 + 0.5 = 0.875 on either side.
    SoundManager::playEffect("blip");
    SoundManager::playEffect("second");
    EXPECT_EQ(channels[2]->length(), 1000u);
    EXPECT_EQ(listen(), Levels(0.875, 0.875));
    SoundManager::stopAllEffects();
    EXPECT_EQ(listen(), Levels(0.125, 0.125)); // the replaced one is out of reach
}

TEST_F(SoundTest, MusicReplacesMusicAndEachKindIsMutedByItself) {
    init(1);
    SoundManager::playMusic("second");
    SoundManager::playMusic("blip");
    SoundManager::playEffect("second", true);
    // 100 frames are 1667 ms, so both sounds must loop to be heard after the pause as 0.5 + 0.125
    // = 0.625. The replaced music would add another 0.5.
    frames(100);
    SoundManager::pauseAll();
    EXPECT_EQ(listen(), SILENCE);
    SoundManager::resumeAll();
    EXPECT_EQ(listen().first, 0.625);

    SoundManager::setMuteAllEffects(true);
    SoundManager::playEffect("second");
    EXPECT_EQ(listen().first, 0.125);
    SoundManager::setMuteAllMusic(true);
    SoundManager::playMusic("second");
    // Unmuting brings back neither the loop that was muted nor the effect asked for in the
    // meantime.
    SoundManager::setMuteAllEffects(false);
    EXPECT_EQ(listen(), SILENCE);
    SoundManager::playEffect("");
    EXPECT_EQ(listen().first, 0.5);
}

TEST_F(SoundTest, AButtonPlaysItsEffectEvenIfItsTriggerDestroysIt) {
    init(1);
    Button& button = *mainStage().add<Button>(std::make_shared<Quad>(40, 40), Button::Graphic(), "blip");
    button.setPosition(100, 100);
    button.enableEvents();
    button.listen(Event::TRIGGERED, &button, [&] {
        // No voice is playing yet, so the effect starts after the trigger, from a button that has
        // been destroyed by then.
        EXPECT_EQ(audio.voiceCount(), 0);
        button.destroy();
    });
    click(button);
    EXPECT_EQ(listen(), Levels(0.125, 0.125));
}

} // namespace
} // namespace quillane::framework
