/*
 * Plays a steady sound through the real host with SDL's disk audio driver, which writes the output
 * to a file. After stepping the host until the sounds end, the fixture closes the device and
 * counts how many frames came out at each pair of levels. The counts must match the sounds'
 * volume, pan and length exactly.
 */
#include <cstring>
#include <map>

#include "hosts/desktop/desktop_host.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/wave_sound.h"
#include "support/engine_test.h"
#include "support/wav_file.h"

namespace quillane::hosts {
namespace {

struct SdlAudioTest : testing::Test {
    SdlAudioTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        SDL_setenv("SDL_DISKAUDIOFILE", outputPath.c_str(), 1);
        // The host is optional so that it can be made after the hints are set, and destroyed
        // before the output is read.
        desktop.emplace(WindowOptions{.title = "Test", .width = 64, .height = 48}, "test");
        desktop->start([] {});
    }

    /// Closes the device, and counts how many of the frames that it was given had each pair of levels.
    std::map<std::pair<float, float>, int> finishAndCountLevels() {
        // Closing the device first makes sure that all of the output is in the file.
        desktop.reset();
        const Bytes output = readFile(outputPath, 1 << 26);
        std::map<std::pair<float, float>, int> counts;
        float frame[2];
        for (std::size_t at = 0; at + sizeof frame <= output.size(); at += sizeof frame) {
            std::memcpy(frame, &output[at], sizeof frame);
            // Silence is not counted, since its amount depends on how long the device was running.
            if (frame[0] != 0 || frame[1] != 0) ++counts[{frame[0], frame[1]}];
        }
        return counts;
    }

    TemporaryFolder folder;
    std::string outputPath = folder / "output.raw";
    std::optional<DesktopHost> desktop;
    WaveSound sound{steadyWav(100, 0.5)};
};

TEST_F(SdlAudioTest, ASoundComesOutWithItsVolumeOnEachSideAndEndsOnTheMainThread) {
    EXPECT_FALSE(host().audio->openStream({.address = "http://example.com/horn.wav"}));
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));

    for (const SoundTransform transform : {SoundTransform{0.5, 0.75}, SoundTransform{1.5, -1}}) {
        std::optional<SDL_threadID> endedOn;
        const auto handle = sound.play({.position = 25, .passes = 2, .onEnd = [&] { endedOn = SDL_ThreadID(); }});
        ASSERT_TRUE(handle);
        handle->setTransform(transform);
        // The loop ends with the callback, or after 30 seconds' worth of frames if it never comes.
        for (int step = 0; step < 30 * FRAMES_PER_SECOND && !endedOn; ++step) desktop->step();
        ASSERT_EQ(endedOn, SDL_ThreadID());
        EXPECT_EQ(handle->position(), 100);
    }

    // The first pass starts at 25 ms and lasts 75, the second lasts the full 100. At volume 0.5
    // and pan 0.75 the level 0.5 becomes 0.5 * 0.5 * 0.25 = 0.0625 on the left and 0.25 on the
    // right. Since the map is compared whole, not one frame may come out at other levels.
    constexpr int FRAMES = (75 + 100) * Mixer::SAMPLE_RATE / 1000;
    const std::map<std::pair<float, float>, int> expected{{{0.0625, 0.25}, FRAMES}, {{0.75, 0}, FRAMES}};
    EXPECT_EQ(finishAndCountLevels(), expected);
}

TEST_F(SdlAudioTest, GivesNoHandleIfTheDeviceCannotBeOpened) {
    // The host is already running, so this works only because the device is opened for the first
    // sound and not at the start.
    SDL_setenv("SDL_DISKAUDIOFILE", (folder / "missing/output.raw").c_str(), 1);
    EXPECT_FALSE(sound.play({}));
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
}

} // namespace
} // namespace quillane::hosts
