#include "framework/animation/animation_manager.h"
#include "framework/animation/looping_animation.h"
#include "framework/entities/game_entity_2d.h"
#include "framework/particles/particle_effect.h"
#include "support/engine_test.h"
#include "support/errors.h"
#include "support/textures.h"

namespace quillane::framework {
namespace {

// A frame changes once more than its time has passed. The cases in FrameOrders show it: at a rate
// of 15 on every fifth advance, at 60 on every second, and at 61 on each.
constexpr int EVERY_ADVANCE = 61; // a frame rate
constexpr Color RED = 0xFF0000;

struct AnimationTest : EngineTest {
    void make(int frameCount, int rate = EVERY_ADVANCE, bool pingpong = false, bool loop = true) {
        animation = std::make_shared<LoopingAnimation>(rate, pingpong, loop);
        for (int i = 0; i < frameCount; ++i) animation->addFrameFromTexture(makeTexture(20, 10));
        // Written while the advance is under way, so the mark comes before the image of the same
        // advance: in "123!3333333" the fourth advance gives "!3".
        animation->listen(Event::COMPLETE, animation.get(), [this] { seen += '!'; });
    }

    /// The images shown after each advance: r for a red one, and ! where the animation says that it is complete.
    std::string watch(int advances) {
        seen.clear();
        for (int i = 0; i < advances; ++i) {
            AnimationManager::advanceFrame(SECONDS_PER_FRAME);
            for (int child = 0; child < animation->numChildren(); ++child) {
                const Image& image = animation->getFrame(child);
                // Hidden frames add nothing and two visible ones would both appear, so the string
                // also proves that one frame shows at a time.
                if (image.visible()) seen += concat(child, image.color() == RED ? "r" : "");
            }
        }
        return seen;
    }

    bool isRunning() const { return AnimationManager::loopingAnimationAnimator().contains(animation.get()); }

    std::shared_ptr<LoopingAnimation> animation;
    std::string seen;
};

// Playing in reverse goes back to the first frame and, if it loops, on from there forwards: from 3
// it gives 2, 1, 0 and then 1, 2, 3, 0. Without a loop it stops at the first frame and sends no
// COMPLETE. A start beyond the range, as 3 with a last frame of 1, goes to the first frame on the
// next advance.
TEST_F(AnimationTest, FrameOrders) {
    const struct {
        int rate = EVERY_ADVANCE;
        bool pingpong = false, loop = true, reverse = false;
        unsigned first = 0, last = 3, from = 0;
        std::string order;
    } cases[] = {
        {.order = "1230123012"},
        {.rate = 15, .order = "0000111112"},
        {.rate = 60, .order = "0112233001"},
        {.pingpong = true, .order = "1232101232"},
        {.pingpong = true, .first = 1, .last = 2, .from = 1, .order = "2121212121"},
        {.pingpong = true, .first = 3, .from = 3, .order = "3333333333"},
        {.reverse = true, .from = 3, .order = "2101230123"},
        {.reverse = true, .first = 3, .from = 3, .order = "3333333333"},
        {.last = 1, .from = 3, .order = "0101010101"},
        {.loop = false, .order = "123!3333333"},
        {.loop = false, .reverse = true, .first = 1, .from = 3, .order = "2111111111"},
    };
    for (const auto& each : cases) {
        make(4, each.rate, each.pingpong, each.loop);
        animation->constrainFrames(each.first, each.last);
        animation->playFromFrame(each.from, each.reverse);
        EXPECT_EQ(watch(10), each.order);
        // An animation that has played to its end leaves the manager by itself, but stays visible
        // unless hideWhenFinished is set.
        EXPECT_EQ(isRunning(), each.loop) << each.order;
        EXPECT_TRUE(animation->visible());
    }
}

TEST_F(AnimationTest, FramesAreCentredAndACopyPlaysOnceTheRangeHoldsIt) {
    make(3);
    EXPECT_EQ(animation->bounds(), (Rect{-10, -5, 20, 10}));
    // The copy becomes frame 3 but shows the image of frame 1, and the range still ends at 2.
    animation->copyFrame(1);
    EXPECT_EQ(animation->numFrames(), 4);
    EXPECT_EQ(watch(1), "0");
    animation->start();
    EXPECT_EQ(watch(3), "120");
    animation->setLastFrame(3);
    // The third image is the copy, which appears as child 1.
    EXPECT_EQ(watch(4), "1210");
    animation->setFirstFrame(2);
    animation->pauseAnimation();
    // Frame 0 has fallen out of the range, so the animation has moved to the new first frame
    // although it is paused.
    EXPECT_EQ(watch(2), "22");
    animation->playFromFrame(0);
    animation->stop();
    EXPECT_EQ(watch(2), "22");
}

TEST_F(AnimationTest, AFlashFollowsTheFramesAndStopsASingleOne) {
    make(2);
    animation->flashColor(RED, 3);
    // Flashing also sets the frames going. A length of 3 gives two red advances, and the third
    // clears the colour.
    EXPECT_EQ(watch(5), "1r0r101");

    make(1, 15);
    animation->flashColor(RED, 10);
    // The flash counts advances, not frames, so the slow rate does not stretch it: nine are red
    // and the tenth is plain. A single frame then has nothing left to do and leaves the manager.
    EXPECT_EQ(watch(10), "0r0r0r0r0r0r0r0r0r0");
    EXPECT_FALSE(isRunning());

    // A length of 0 sets no end; the colour stays until stopFlashing.
    animation->flashColor(RED, 0);
    EXPECT_EQ(watch(6), "0r0r0r0r0r0r");
    animation->stopFlashing();
    EXPECT_EQ(watch(1), "0");
}

TEST_F(AnimationTest, MayBeHiddenOrDestroyedAsItFinishes) {
    make(2, EVERY_ADVANCE, false, false);
    animation->hideWhenFinished = true;
    // Destroys the animation from within its own event, in the middle of the manager's advance.
    // The fixture's pointer keeps the object alive, and nothing is drawn after the mark.
    animation->listen(Event::COMPLETE, animation.get(), &LoopingAnimation::destroy);
    animation->flashColor(RED, 10);
    EXPECT_EQ(watch(4), "1r!");
    EXPECT_FALSE(animation->visible());
}

TEST_F(AnimationTest, MisuseIsRefusedOrHarmless) {
    const std::string la1 = "Error LA1: Frame index out of bounds";
    const std::string la2 = "Error LA2: First frame cannot be greater than last frame!";
    make(0);
    // With no frames the last index, 0 - 1, wraps round to the largest unsigned value, yet 0 is
    // refused as greater than it.
    EXPECT_EQ(animation->lastFrame(), 0xFFFFFFFF);
    EXPECT_ERROR(animation->setFirstFrame(0), ArgumentError, la2);
    EXPECT_THROW(animation->setFrameRate(0), ArgumentError);
    animation->stop();
    animation->flashColor(RED, 2);
    EXPECT_EQ(watch(3), "");

    make(6);
    // Accepts a first frame beyond the last, which the two setters refuse. Played as pingpong,
    // such a range stays at its first frame.
    animation->constrainFrames(5, 2);
    EXPECT_ERROR(animation->setFirstFrame(3), ArgumentError, la2);
    EXPECT_ERROR(animation->setLastFrame(4), ArgumentError, "Error LA3: Last frame cannot be less than first frame!");
    EXPECT_ERROR(animation->playFromFrame(6), IllegalOperationError, la1);
    EXPECT_ERROR(animation->stopAtFrame(6), IllegalOperationError, la1);
    EXPECT_ERROR(animation->copyFrame(6), IllegalOperationError, la1);
    EXPECT_ERROR(animation->setLastFrame(6), IllegalOperationError, la1);
    EXPECT_ERROR(animation->constrainFrames(0, 6), IllegalOperationError, la1);
    // The refused calls above have left the range as it was.
    EXPECT_EQ(std::pair(animation->firstFrame(), animation->lastFrame()), std::pair(5u, 2u));
    animation->pingpong = true;
    animation->start();
    EXPECT_EQ(watch(3), "555");
    animation->addFrameFromTextureName("Unknown"); // a frame that draws nothing, as a picture that the atlas lacks
    EXPECT_EQ(animation->numChildren(), 7);
    animation->destroy();
    EXPECT_FALSE(isRunning());
}

template <class Base>
struct Noted : Base {
    template <class... Arguments>
    Noted(std::string& log, char letter, const Arguments&... arguments)
        : Base(arguments...), log(log), letter(letter) {}
    // Does not call the base, so a letter in the log is all that an advance does.
    void advanceFrame(double /*time*/) override { log += letter; }

    std::string& log;
    char letter;
};

// The first advance logs "emlp": entities, other animatables, looping animations, particles. The
// purge leaves the particle effect, which adds the last p, and once that is removed the third
// advance logs nothing. Enabling the entity twice still runs it once.
TEST_F(AnimationTest, TheManagerRunsItsAnimatorsInOrderAndAPurgeSparesTheParticles) {
    EXPECT_ERROR(AnimationManager(), IllegalOperationError,
                 "ERROR AM1: AnimationManager is a static class and cannot be instatiated!");
    Noted<ParticleEffect> effect(seen, 'p', Particle(nullptr), 0);
    Noted<LoopingAnimation> looping(seen, 'l');
    Noted<GameEntity2D> misc(seen, 'm'), entity(seen, 'e');
    effect.start();
    looping.start();
    AnimationManager::addAnimatable(&misc);
    entity.enableEvents();
    entity.enableEvents();

    frames(); // the engine's clock is not the manager's
    AnimationManager::advanceFrame(0);
    AnimationManager::purgeAll();
    AnimationManager::advanceFrame(0);
    AnimationManager::removeParticleEffect(&effect);
    AnimationManager::advanceFrame(0);
    EXPECT_EQ(seen, "emlpp");
}

} // namespace
} // namespace quillane::framework
