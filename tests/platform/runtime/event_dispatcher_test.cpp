/*
 * Checks in what order listeners are called and what happens when they attach, detach, stop or
 * destroy things during a dispatch. Ears append their names to one shared log, and `heard`
 * dispatches a change and takes the log, so an expected string such as "a.c." is the exact order
 * of calls. A dot after a name shows that the listener was still usable after its deed. Further
 * tests cover timers and replies tied to an owner, errors thrown in handlers, and state that is
 * kept per run of the engine.
 */
#include "platform/runtime/event_dispatcher.h"

#include "platform/display/quad.h"
#include "platform/runtime/errors.h"
#include "support/engine_test.h"

namespace quillane {
namespace {

/// Notes its name whenever it hears, then does its `deed`, then notes a dot: it must outlive whatever it did.
struct Ear : Sprite {
    Ear(std::string& notes, std::string ownName) : log(notes), name(std::move(ownName)) {}

    void hear() {
        log += name;
        // Calls a copy, because a deed may clear `deed` while it runs.
        if (const auto act = deed) act();
        log += name.empty() ? "" : ".";
    }
    // Notes the type's name without a dot, which tells it apart from `hear` in the log.
    void hearToo(const Event& event) { log += event.type().name; }

    std::string& log;
    std::string name;
    std::function<void()> deed;
};

struct Events : EngineTest {
    // The caller holds the ear and the dispatcher gets a bare pointer, so dropping the result ends
    // the listening.
    std::shared_ptr<Ear> ear(const char* name, EventDispatcher& source) {
        auto made = std::make_shared<Ear>(log, name);
        source.listen(Event::CHANGE, made.get(), &Ear::hear);
        return made;
    }

    std::string heard(EventDispatcher& source, bool bubbles = false) {
        source.dispatch(Event::CHANGE, bubbles);
        // Leaves the log empty for the next dispatch.
        return std::exchange(log, {});
    }

    std::string log;
    EventDispatcher source;
};

TEST_F(Events, APairIsAttachedOnceAndGoesAwayWithItsObject) {
    auto a = ear("a", source), b = ear("b", source);
    // The same object with the same method is attached already, so this adds nothing; another
    // method or a function counts as a listener of its own. Detaching a pair that was never
    // attached does nothing.
    source.listen(Event::CHANGE, a.get(), &Ear::hear);
    source.listen(Event::CHANGE, a.get(), &Ear::hearToo);
    source.listen(Event::CHANGE, b.get(), [this] { log += "!"; });
    source.unlisten(Event::CHANGE, b.get(), &Ear::hearToo);
    EXPECT_EQ(heard(source), "a.b.change!");

    source.unlisten(Event::CHANGE, a.get(), &Ear::hear);
    b.reset();
    EXPECT_EQ(heard(source), "change");
    // Disposing detaches the last listener although `a` still exists.
    a->dispose();
    EXPECT_FALSE(source.hasListener(Event::CHANGE));
}

TEST_F(Events, TypesOfTheSameNameAreNotConfused) {
    static constexpr EventType<Event> NAMESAKE{"change"};
    const auto a = ear("a", source);
    source.dispatch(NAMESAKE);
    EXPECT_EQ(log, "");
}

TEST_F(Events, OneAttachedInMidDispatchWaitsAndOneDetachedIsSkipped) {
    const auto child = mainStage().add<Sprite>();
    const auto a = ear("a", *child), b = ear("b", *child);
    std::shared_ptr<Ear> late, lateAbove;
    const auto above = ear("s", mainStage());
    // During the first dispatch `b` is detached before its turn and `c` is attached to the child.
    // `d` is attached to the stage, which the event has yet to reach, and still waits for the next
    // dispatch.
    a->deed = [&] {
        child->unlisten(Event::CHANGE, b.get(), &Ear::hear);
        late = ear("c", *child);
        lateAbove = ear("d", mainStage());
        a->deed = nullptr;
    };
    EXPECT_EQ(heard(*child, true), "a.s.");
    EXPECT_EQ(heard(*child, true), "a.c.s.d.");
    EXPECT_EQ(heard(*child, false), "a.c.");
}

TEST_F(Events, StoppingSparesTheRestOfTheListOrOfThePath) {
    const auto child = mainStage().add<Sprite>();
    void (Event::*stop)() = &Event::stopPropagation;
    // Attached before `a`, so it runs first. It reads `stop` through a reference, so changing the
    // variable below changes what the same listener does.
    child->listen(Event::CHANGE, child.get(), [&stop](Event& event) { (event.*stop)(); });
    const auto a = ear("a", *child), above = ear("s", mainStage());
    EXPECT_EQ(heard(*child, true), "a.");
    stop = &Event::stopImmediatePropagation;
    EXPECT_EQ(heard(*child, true), "");
}

TEST_F(Events, AListenerMayDestroyItselfAnotherListenerOrTheDispatcher) {
    auto owned = std::make_unique<EventDispatcher>();
    auto a = ear("a", *owned), b = ear("b", *owned), c = ear("c", *owned), d = ear("d", *owned);
    // Destroys the ear whose method is running; it still writes its dot afterwards, so it has to
    // last until the call returns. `b` is gone before its turn, and `d` is not called once the
    // dispatcher is destroyed.
    a->deed = [&] { a.reset(), b.reset(); };
    c->deed = [&] { owned.reset(); };
    EXPECT_EQ(heard(*owned), "a.c.");
}

TEST_F(Events, AListenerMayDestroyItsParentWhileTheEventBubblesThroughIt) {
    Ear* parent = mainStage().add<Ear>(log, "p").get();
    Ear* child = parent->add<Ear>(log, "c").get();
    for (Ear* each : {child, parent}) each->listen(Event::CHANGE, each, &Ear::hear);
    const auto above = ear("s", mainStage());
    const Watched<Ear> watched(child);
    // The child takes its parent, and with it itself, off the stage. Both still finish, the parent
    // and the stage still hear the event, and the child is destroyed only once the dispatch is
    // over.
    child->deed = [parent] { parent->removeFromParent(); };

    EXPECT_EQ(heard(*child, true), "c.p.s.");
    EXPECT_FALSE(watched);
}

TEST_F(Events, WhatIsRemovedInAHandlerLastsUntilTheHandlerIsDone) {
    Ear* bystander = mainStage().add<Ear>(log, "b").get();
    const Watched<Ear> watched(bystander);
    bystander->deed = [bystander] { bystander->removeFromParent(); };
    // Calls the ear directly, so it is not itself a listener here; it must nevertheless outlast
    // its own removal to write the dot.
    source.listen(Event::CHANGE, &source, [bystander] { bystander->hear(); });

    EXPECT_EQ(heard(source), "b.");
    EXPECT_FALSE(watched);
}

TEST_F(Events, TimersCountFramesAndLapseWithTheirOwner) {
    auto gone = std::make_unique<Object>();
    setTimeout(&source, 20, [this] { log += "timer "; });
    setTimeout(gone.get(), 20, [this] { log += "never "; });
    animationClock().delayCall(&source, 0.1, [this] { log += "delayed "; });
    const std::function<void(int)> answer = reply(&source, [this](int result) { log += concat(result, " "); });
    const std::function<void()> lateAnswer = reply(gone.get(), [this] { log += "never "; });
    gone.reset();
    answer(7);
    lateAnswer();

    // A bar ends each frame: the reply is noted at once, the timeout in the second frame and the
    // delayed call in the sixth. What belonged to `gone` is dropped, even the reply called after
    // its owner was destroyed.
    for (int frame = 1; frame <= 7; ++frame, log += "|") frames();
    EXPECT_EQ(log, "7 |timer ||||delayed ||");
}

TEST(Runtime, LogsWhatAHandlerThrowsAndGoesOn) {
    hosts::Driver program("");
    program.startEngine();
    int framesHeard = 0;
    // The error must end neither the frame nor the engine: both frames are still heard, and one
    // failure is counted and logged.
    post(&program.engine(), [] { throw Error("out of luck"); });
    mainStage().listen(Event::ENTER_FRAME, &program.engine(), [&] { ++framesHeard; });
    program.frames(2);

    EXPECT_EQ(framesHeard, 2);
    EXPECT_EQ(program.failureCount(), 1);
    EXPECT_EQ(program.device.logLines, std::vector<std::string>{"Unhandled error: out of luck"});
}

TEST_F(Events, StaticStateDoesNotSurviveARestart) {
    struct Count {
        int value = 0;
    };
    // Within one run the same object is returned, so it counts to 2; starting the engine again
    // gives a new one.
    EXPECT_EQ(++perRun<Count>().value, 1);
    EXPECT_EQ(++perRun<Count>().value, 2);
    startEngine();
    EXPECT_EQ(perRun<Count>().value, 0);
}

} // namespace
} // namespace quillane
