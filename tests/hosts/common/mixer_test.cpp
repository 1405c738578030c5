/*
 * Renders short waveforms through a mixer and compares the interleaved stereo samples exactly. The
 * fixture's `play` replaces the request's end callback with a counter, and its `render` surrounds
 * the mixing with updates, so each test can check both what is heard and how many sounds reported
 * an end.
 */
#include "hosts/common/mixer.h"

#include <gtest/gtest.h>

#include "platform/runtime/number.h"

namespace quillane::hosts {
namespace {

using Samples = std::vector<float>;

struct MixerTest : testing::Test {
    std::unique_ptr<IPlayback> play(Waveform waveform, PlayRequest request = {}) {
        request.onEnd = [this] { ++ends; };
        return mixer.play(std::make_shared<Waveform>(std::move(waveform)), std::move(request));
    }

    Samples render(int frames) {
        // The buffer starts out full of nines, so a sample that the mixer fails to write shows up
        // in the comparison.
        Samples output(2 * frames, 9);
        mixer.update();
        mixer.render(output);
        mixer.update();
        return output;
    }

    Mixer mixer;
    int ends = 0;
};

TEST_F(MixerTest, PlaysFromAPositionForANumberOfPassesAtTheSoundsOwnRate) {
    // Positions are in milliseconds: 2000 / 24000 is two frames, so playing starts at the third,
    // {1, -1}. At half the output rate every second output frame is an average, and {0.5, 0}
    // already blends into the first frame of the next pass. The very last frame has no successor
    // and is held: {1, -1} twice, then silence.
    const auto handle = play({24000, 2, {0, 1, 0.5, 0, 1, -1}}, {.position = 2000.0 / 24000, .passes = 2});
    EXPECT_EQ(render(4), (Samples{1, -1, 0.5, 0, 0, 1, 0.25, 0.5}));
    EXPECT_DOUBLE_EQ(handle->position(), 1000.0 / 24000);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(render(5), (Samples{0.5, 0, 0.75, -0.5, 1, -1, 1, -1, 0, 0}));
    render(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(MixerTest, AppliesVolumeAndPanAndClips) {
    const struct {
        SoundTransform transform;
        Samples heard;
    } cases[] = {
        {{1, 0}, {0.5, 0.5}}, {{1, -1}, {0.5, 0}},         {{0.5, 0.5}, {0.125, 0.25}}, {{1.5, 0}, {0.75, 0.75}},
        {{-0.1, 0}, {0, 0}},  {{NOT_A_NUMBER, 0}, {0, 0}}, {{INFINITE, 1}, {0, 1}},
    };
    for (const auto& [transform, heard] : cases) {
        // The handle is dropped at once, yet the sound must still be heard. Pan lowers the far
        // side only: 0.5 at volume 0.5 and pan 0.5 gives 0.125 on the left and 0.25 on the right.
        play({48000, 1, {0.5}})->setTransform(transform);
        EXPECT_EQ(render(1), heard) << transform.volume << ", " << transform.pan;
    }
}

TEST_F(MixerTest, APositionOutsideTheSoundIsItsNearerEnd) {
    for (const double position : {-5.0, NOT_A_NUMBER, 1e300, INFINITE}) {
        play({48000, 1, {0.5}}, {.position = position});
        // NaN fails the comparison and so counts with -5 as the start of the sound. The positions
        // past the end are silent but still report an end, hence four ends below.
        EXPECT_EQ(render(1)[0], position > 0 ? 0 : 0.5) << position;
    }
    EXPECT_EQ(ends, 4);
}

TEST_F(MixerTest, HasOnlySoManyVoicesAndAStoppedOneReportsNoEnd) {
    // 1/64 is exact in binary, so the sum over all voices can be compared without a tolerance.
    const Waveform quiet{48000, 1, {1.0f / 64}};
    const auto first = play(quiet);
    for (int i = 1; i < Mixer::MAX_VOICES; ++i) play(quiet);
    EXPECT_FALSE(play(quiet));
    first->stop();
    EXPECT_TRUE(play(quiet));
    EXPECT_EQ(render(1)[0], Mixer::MAX_VOICES / 64.0);
    // One more than MAX_VOICES sounds were started in all, and the stopped one is not counted.
    EXPECT_EQ(ends, Mixer::MAX_VOICES);
}

} // namespace
} // namespace quillane::hosts
