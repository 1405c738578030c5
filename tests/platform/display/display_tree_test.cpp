/*
 * Checks the display tree by its outward results: bounds, stage events, parent links, hit tests,
 * the draw list and the frame clock. The fixture hangs one sprite on the stage before each test,
 * and the tests build on it. Stage listeners and clock members write to one shared string, so a
 * single comparison shows both what ran and in which order.
 */
#include "platform/display/quad.h"
#include "platform/runtime/errors.h"
#include "support/engine_test.h"

namespace quillane {
namespace {

void expectNear(const Rect& actual, const Rect& expected) {
    // Turning by PI / 4 leaves rounding errors, so exact equality would be too strict.
    for (const auto side : {&Rect::x, &Rect::y, &Rect::width, &Rect::height}) {
        EXPECT_NEAR(actual.*side, expected.*side, 1e-9);
    }
}

struct DisplayTree : EngineTest {
    void noteStageEvents(DisplayObject& object, const char* name) {
        object.listen(Event::ADDED_TO_STAGE, &object, [this, name] { log += concat("+", name); });
        // Removal is announced while the object can still reach its stage. The name is captured as
        // a bare pointer, so it must outlive the listeners, as a literal does.
        object.listen(Event::REMOVED_FROM_STAGE, &object, [this, name, &object] {
            EXPECT_TRUE(object.stage());
            log += concat("-", name);
        });
    }

    const std::vector<DrawItem>& items() { return engine().drawList().stage.items; }

    std::shared_ptr<Sprite> root = mainStage().add<Sprite>();
    std::string log;
};

TEST_F(DisplayTree, BoundsAreTheLeavesCornersCarriedIntoAnyFrame) {
    root->setPosition(100, 200);
    expectNear(root->bounds(), {100, 200, 0, 0});

    // Turned one way and back again: boxes of boxes would have grown.
    const auto turned = root->add<Sprite>();
    turned->setRotation(PI / 4);
    const auto quad = turned->add<Quad>(40, 10);
    quad->setRotation(-PI / 4);
    // A hidden object still counts towards the bounds.
    quad->setVisible(false);
    expectNear(root->bounds(), {100, 200, 40, 10});

    // Around its middle, the quad is now turned by 90 degrees in all and doubled: 40 x 10 becomes
    // 20 x 80 centred on (100, 200).
    quad->alignPivot();
    quad->setRotation(PI / 4);
    quad->setScale(2);
    expectNear(root->bounds(), {90, 160, 20, 80});

    const auto other = mainStage().add<Sprite>();
    other->setPosition(50, 0);
    other->setScale(10);
    // The other frame's shift and scale are undone: (90 - 50) / 10 = 4 and 160 / 10 = 16.
    expectNear(quad->boundsIn(other.get()), {4, 16, 2, 8});
}

TEST_F(DisplayTree, SettingTheSizeSetsTheScaleEvenAfterASizeOfNothing) {
    root->add<Quad>(40, 10);
    // At scale 0 the present size gives no ratio to work from, so the next call needs the unscaled
    // 40 x 10: 10 / 40 = 0.25.
    root->setSize(0, 0);
    root->setSize(10, 30);
    EXPECT_EQ(root->scaleX(), 0.25);
    EXPECT_EQ(root->scaleY(), 3);
}

TEST_F(DisplayTree, StageEventsComeOnceAndAMoveWithinTheParentSendsNone) {
    const auto branch = std::make_shared<Sprite>();
    const auto leaf = branch->add<Sprite>();
    noteStageEvents(*branch, "branch");
    noteStageEvents(*leaf, "leaf");
    // Adds a child while the event is still being sent: the sprout must hear of it once, not again
    // when the event goes on to the children.
    branch->listen(Event::ADDED_TO_STAGE, branch.get(), [&] {
        const auto sprout = std::make_shared<Sprite>();
        noteStageEvents(*sprout, "sprout");
        branch->addChild(sprout);
        branch->unlisten(Event::ADDED_TO_STAGE, branch.get());
    });

    root->addChild(branch);
    root->add<Sprite>();
    root->addChild(branch);
    EXPECT_EQ(root->childIndex(*branch), 1);
    EXPECT_EQ(std::exchange(log, {}), "+branch+sprout+leaf");

    // A change of parent, unlike a move within one, leaves the stage and enters it again.
    mainStage().addChild(leaf);
    branch->removeFromParent();
    EXPECT_EQ(log, "-leaf+leaf-branch-sprout");

    EXPECT_THROW(root->addChildAt(leaf, 2), RangeError);
    EXPECT_THROW(root->add<Sprite>()->addChild(root), ArgumentError);
}

TEST_F(DisplayTree, AChildThatOutlivesItsParentHasNone) {
    // Only the tree owns the sprite in between, so removeChildren() destroys it while the quad
    // lives on.
    const auto orphan = root->add<Sprite>()->add<Quad>(1, 1);
    root->removeChildren();
    EXPECT_EQ(orphan->parent(), nullptr);
    EXPECT_EQ(orphan->stage(), nullptr);
}

TEST_F(DisplayTree, TheTopmostVisibleAndTouchableLeafInsideItsClipIsHit) {
    const auto below = root->add<Quad>(100, 100), above = root->add<Quad>(100, 10);
    above->setRotation(PI / 4);
    above->setAlpha(0);
    // In the turned quad's own frame this point is about (60, 3.5), inside 100 x 10. The next one
    // lies in its bounding box, but at y = -35.
    EXPECT_EQ(mainStage().hitTest({40, 45}), above.get());
    EXPECT_EQ(mainStage().hitTest({60, 10}), below.get());
    above->setTouchable(false);
    EXPECT_EQ(mainStage().hitTest({40, 45}), below.get());
    below->setScaleX(0);
    EXPECT_EQ(mainStage().hitTest({0, 45}), &mainStage());
    below->setScaleX(1);
    root->setClipRect(Rect{0, 0, 30, 30});
    EXPECT_EQ(mainStage().hitTest({40, 45}), &mainStage());
}

TEST_F(DisplayTree, TheDrawListHoldsWhatShowsWithItsOpacityAndClip) {
    root->setPosition(10, 10);
    root->setAlpha(0.5);
    root->setClipRect(Rect{0, 0, 50, 50});
    root->add<Quad>(100, 100, 0x111111)->setAlpha(0.5);
    root->add<Quad>(10, 10)->setVisible(false);
    // Starts exactly where the clip ends, so it is left out.
    root->add<Quad>(10, 10)->setX(50);

    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].color, 0x111111u);
    EXPECT_EQ(items()[0].alpha, 0.25);
    EXPECT_EQ(items()[0].clip, (Rect{10, 10, 50, 50}));
}

TEST_F(DisplayTree, AFlattenedSpriteMovesButShowsItsChildrenAsTheyWere) {
    const auto quad = root->add<Quad>(10, 10);
    quad->setX(5);
    root->flatten();
    quad->setX(100);
    root->setX(20);
    EXPECT_EQ(items().at(0).transform.tx, 25);
    root->flatten();
    EXPECT_EQ(items().at(0).transform.tx, 120);
}

TEST_F(DisplayTree, NothingIsDrawnWhileNothingChanges) {
    const auto quad = root->add<Quad>(10, 10);
    const auto drawsAfter = [this](const std::function<void()>& deed) {
        // Fetching the list first settles earlier changes, so that only the deed can ask for
        // drawing.
        engine().drawList();
        deed();
        frames();
        return engine().needsDrawing();
    };
    EXPECT_FALSE(drawsAfter([&] { quad->setX(0), hover({5, 5}), Quad(1, 1).setX(3); }));
    EXPECT_TRUE(drawsAfter([&] { quad->setX(1); }));
    EXPECT_TRUE(drawsAfter([&] { quad->removeFromParent(); }));
    EXPECT_TRUE(drawsAfter([&] { engine().resizeWindow(0, 0); }));
    EXPECT_TRUE(drawsAfter([&] { engine().setViewport({0, 0, 10, 10}); }));
}

struct Step : Object, IAnimatable {
    Step(std::string& notes, char letter) : log(notes), name(letter) {}
    void advanceFrame(double) override {
        log += name;
        // The deed is moved to a local before it runs, so it happens once and may even destroy
        // this Step.
        if (const auto act = std::exchange(deed, nullptr)) act();
    }

    std::string& log;
    char name;
    std::function<void()> deed;
};

TEST_F(DisplayTree, TheClockRunsRanksInOrderWhateverTheOrderOfJoining) {
    Step a(log, 'a'), b(log, 'b'), c(log, 'c'), z(log, 'z');
    auto mortal = std::make_shared<Step>(log, 'm');
    Animator& clock = animationClock();
    clock.add(&z);
    clock.add(mortal.get());
    clock.add(&b, 2);
    clock.add(&a, 1);
    clock.add(&a, 1);
    mainStage().listen(Event::ENTER_FRAME, &a, [this] { log += "|"; });
    a.deed = [&] { clock.remove(&b), clock.add(&b, 2), clock.add(&c, 3); };
    mortal->deed = [&] { mortal.reset(); };
    frames(2);
    b.deed = [&] { clock.purge(); };
    frames(2);
    // Frame by frame: b, rejoining during the first, waits for the second, as does c; a runs once
    // though added twice; m is gone after its deed; the purge stops c and z at once. Members
    // without a rank come last, in order of joining.
    EXPECT_EQ(log, "|azm|abcz|ab|");
}

} // namespace
} // namespace quillane
