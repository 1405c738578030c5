/*
 * Runs a whole desktop host against SDL's offscreen video driver and steps it by hand. Tests push
 * SDL events or change the scene, call `step`, and look at the draw count, the pixels or the
 * events that reached the program. The start callback runs again at a restart, so it replaces
 * `quad` and adds to `resumptions` each time.
 */
#include "hosts/desktop/desktop_host.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/quad.h"

namespace quillane::hosts {
namespace {

class DesktopHostTest : public testing::Test, public Object {
protected:
    /// More samples than any driver has, so that the window has to do without.
    static WindowOptions invisibleWindow() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return {.title = "Test", .width = 64, .height = 48, .samples = 1024};
    }

    DesktopHostTest() {
        desktop.start([this] {
            quad = mainStage().add<Quad>(64, 48, 0x336699);
            resumptions.push_back(desktop.engine().runtime().resumption());
        });
        // This step takes care of the first drawing, so the tests start from a host that has
        // nothing left to draw.
        desktop.step();
    }

    // Three steps are enough to tell one draw after a change from a draw at each step.
    int drawsInAFewSteps() {
        const int before = desktop.drawCount();
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(desktop.step());
        return desktop.drawCount() - before;
    }
    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    DesktopHost desktop{invisibleWindow(), "test"};
    std::shared_ptr<Quad> quad;
    /// What each run was to come back to, as it started.
    std::vector<std::string> resumptions;
};

TEST_F(DesktopHostTest, DrawsOnlyAfterAChangeOrAnExposure) {
    EXPECT_EQ(drawsInAFewSteps(), 0);
    quad->setX(1);
    EXPECT_EQ(drawsInAFewSteps(), 1);
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}});
    EXPECT_EQ(drawsInAFewSteps(), 1);

    push({.type = SDL_QUIT});
    EXPECT_FALSE(desktop.step());
}

TEST_F(DesktopHostTest, DrawsAgainInANewContextAfterALoss) {
    // The black fill makes sure that the colour read back below can only come from a new drawing.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    push({.type = SDL_RENDER_DEVICE_RESET});
    EXPECT_EQ(drawsInAFewSteps(), 1);
    Bytes pixel(4);
    glReadPixels(30, 20, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel, (Bytes{0x33, 0x66, 0x99, 0xFF}));
}

TEST_F(DesktopHostTest, EscapeLeavesFullScreenAndOnlyThenReachesTheProgram) {
    int heard = 0;
    mainStage().listen(KeyEvent::KEY_DOWN, this, [&heard] { ++heard; });
    host().windowSystem.enterFullScreen();
    desktop.step();
    EXPECT_GT(nativeWindow().width(), 64);

    // The first Escape is used up by leaving full screen and the count stays 0; the second one
    // reaches the stage and makes it 1.
    for (const int expected : {0, 1}) {
        push({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE}}});
        desktop.step();
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(DesktopHostTest, TellsOfTheWindowsFocusAndStartsAfreshBackAtWhatItShowed) {
    std::vector<std::string> heard;
    for (const auto* type : {&Runtime::SUSPENDING, &Runtime::RESUMING}) {
        nativeWindow().listen(*type, this, [&heard, type] { heard.emplace_back(type->name); });
    }
    for (const auto change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
    }
    // Both focus changes are waiting by now, and a single step has to deliver both, in order.
    desktop.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"suspending", "resuming"}));

    // Holding on to the old quad keeps its address in use, so the new one cannot get the same
    // address and make the comparison below fail.
    const std::shared_ptr<Quad> before = quad;
    desktop.engine().runtime().requestRestart("the open panel");
    desktop.step();
    EXPECT_NE(quad, before);
    EXPECT_EQ(resumptions, (std::vector<std::string>{"", "the open panel"}));
    EXPECT_FALSE(desktop.engine().runtime().isRestartRequested());
    // The step that restarted the program has already drawn the new scene, so nothing is left to
    // draw.
    EXPECT_EQ(drawsInAFewSteps(), 0);
}

} // namespace
} // namespace quillane::hosts
