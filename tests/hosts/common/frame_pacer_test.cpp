/*
 * Checks how many 60-per-second frames a pacer reports as due when it is asked at uneven wake-up
 * times. One helper simulates a display by calling `framesDue` once per refresh and returns the
 * counts, on which the rate and cadence tests work. The other tests drive a pacer directly to pin
 * down catching up, giving up and oversleeping.
 */
#include "hosts/common/frame_pacer.h"

#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace quillane::hosts {
namespace {

/// The frames run at each refresh of a display over a minute, each waking up to `jitter` seconds early or late.
std::vector<int> minuteAt(double hertz, double jitter) {
    // The fixed seed gives the same jitter on each run, so a failure can be repeated.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> offset(-1, 1);
    FramePacer pacer(1000);
    std::vector<int> counts;
    for (int i = 1; i <= 60 * hertz; ++i) counts.push_back(pacer.framesDue(1000 + i / hertz + jitter * offset(random)));
    return counts;
}

TEST(FramePacerTest, RunsSixtyFramesASecondOnAnyDisplay) {
    for (const double hertz : {20.0, 30.0, 50.0, 59.94, 60.0, 75.0, 120.0, 144.0, 240.0}) {
        const std::vector<int> counts = minuteAt(hertz, 0.002);
        EXPECT_NEAR(std::accumulate(counts.begin(), counts.end(), 0), 3600, 2) << hertz;
        // No refresh may bunch up frames: at 20 Hz the limit is 3, at 50 Hz 60 / 50 = 1.2 rounds
        // up to 2, and at 144 Hz it is 1.
        EXPECT_LE(*std::max_element(counts.begin(), counts.end()), std::ceil(60 / hertz)) << hertz;
    }
}

TEST(FramePacerTest, JitterDoesNotDisturbTheCadence) {
    const std::vector<int> at60 = minuteAt(60, 0.006);
    EXPECT_EQ(std::count(at60.begin(), at60.end(), 1), std::ssize(at60));

    // This display loses 3.6 frames a minute, and only those are made up for.
    const std::vector<int> slower = minuteAt(59.94, 0.004);
    EXPECT_EQ(std::count(slower.begin(), slower.end(), 0), 0);
    EXPECT_LE(std::count(slower.begin(), slower.end(), 2), 4);

    const std::vector<int> at120 = minuteAt(120, 0.002);
    // The first second is left out; after it, no two neighbouring counts may be equal.
    EXPECT_EQ(std::adjacent_find(at120.begin() + 120, at120.end()), at120.end()) << "ones and zeros alternate";
}

TEST(FramePacerTest, CatchesUpAfterAShortStallAndGivesUpALongOne) {
    FramePacer pacer(0);
    EXPECT_EQ(pacer.framesDue(3 * SECONDS_PER_FRAME), 3);
    // Almost ten seconds are owed here, but only the capped number is run. The loop below then
    // gets exactly one per frame, which shows that the rest was dropped and not carried over.
    EXPECT_EQ(pacer.framesDue(10), FramePacer::MAX_FRAMES_IN_A_ROW);
    for (int i = 1; i <= 60; ++i) ASSERT_EQ(pacer.framesDue(10 + i * SECONDS_PER_FRAME), 1) << i;
}

TEST(FramePacerTest, AHostThatOversleepsWakesOnceForEveryFrame) {
    FramePacer pacer(0);
    // Each wake-up is 0 to 3 ms late. The next time must still land on the 601st multiple of the
    // frame length, so lateness may not add up.
    for (int i = 0; i < 600; ++i) ASSERT_EQ(pacer.framesDue(pacer.nextFrameTime() + 0.001 * (i % 4)), 1) << i;
    EXPECT_NEAR(pacer.nextFrameTime(), 601 * SECONDS_PER_FRAME, 1e-9);
}

} // namespace
} // namespace quillane::hosts
