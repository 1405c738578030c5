/*
 * Checks where row, column and anchor layouts put their children and how large the group becomes
 * around them. Each test fills one group, lets a frame or validate() run the layout, and compares
 * bounds with figures worked out by hand. Sizes flow both ways: children decide the size of a
 * group that has none set, and a group's size then stretches or places children. Several tests
 * change a child afterwards and lay out again, to show that a stretched size is not mistaken for
 * the child's own.
 */
#include "platform/display/quad.h"
#include "platform/kit/control_fixture.h"
#include "platform/kit/label.h"
#include "platform/kit/layout_group.h"
#include "platform/runtime/errors.h"

namespace quillane::kit {
namespace {

struct LayoutTest : ControlFixture {
    // Returns a plain pointer, since the group keeps the control alive as its child.
    Control* item(double width, double height, LayoutData data = {}) {
        const auto control = put<Control>({0, 0, width, height}, *group);
        control->setLayoutData(std::move(data));
        return control.get();
    }

    // Without a sibling the distance is measured from the group's own edge or centre.
    static Anchor at(double distance, DisplayObject* sibling = nullptr) { return {distance, sibling}; }

    std::shared_ptr<LayoutGroup> group = mainStage().add<LayoutGroup>(AnchorLayout{});
};

TEST_F(LayoutTest, ARowPlacesAnyObjectByItsBoundsAndFollowsItsControls) {
    group->setLayout(HorizontalLayout{.gap = 8, .padding = Insets::all(2), .verticalAlign = VAlign::MIDDLE});
    Control* first = item(30, 27);
    const auto mirrored = group->add<Quad>(20, 10);
    mirrored->setScaleX(-1);
    item(500, 500, {.includeInLayout = false});
    Control* scaled = item(10, 10);
    scaled->setScale(2);
    frames();
    // Width is 2 + 30 + 8 + 20 + 8 + 20 + 2 = 90, and height is the tallest item's 27 plus 4 of
    // padding. The excluded item of 500 adds nothing, and the scaled one counts with its 20 on the
    // stage.
    EXPECT_EQ(group->size(), (Size{90, 31}));
    // The middle is at 2 + (27 - 10) / 2 = 10.5, which is rounded to 11.
    EXPECT_BOX(mirrored->bounds(), 40, 11, 20, 10);
    EXPECT_BOX(scaled->bounds(), 68, 6, 20, 20);

    first->setWidth(10);
    frames();
    EXPECT_EQ(group->width(), 70);
    EXPECT_EQ(scaled->x(), 48);
}

TEST_F(LayoutTest, AColumnStretchesItemsToItsWidthAndShrinksBack) {
    group->setLayout(VerticalLayout{.gap = 10, .horizontalAlign = HAlign::CENTER});
    Control *filling = item(250, 35, {.percentWidth = 100}), *widest = item(400, 100), *narrow = item(100, 20);
    frames();
    EXPECT_BOX(filling->bounds(), 0, 0, 400, 35);
    EXPECT_BOX(narrow->bounds(), 150, 155, 100, 20);
    widest->setWidth(50);
    frames();
    // The filling item falls back to its own 250, not the 400 it was stretched to. Height is 35 +
    // 10 + 100 + 10 + 20.
    EXPECT_EQ(group->size(), (Size{250, 175}));
}

TEST_F(LayoutTest, APanelMeasuresItselfFromChainsOfAnchors) {
    Control *caption = item(60, 24), *picker = item(200, 30);
    Control* edit = item(100, 30, {.top = at(18), .right = at(18)});
    // Anchors are set afterwards here because these two items refer to siblings that are made
    // later.
    picker->setLayoutData({.top = at(18), .right = at(18, edit), .verticalCenter = at(0, edit)});
    caption->setLayoutData({.right = at(18, picker), .left = at(18), .verticalCenter = at(0, picker)});
    Control* speed = item(128, 27, {.top = at(13.5, picker), .right = at(18)});
    Control* axle = item(128, 27, {.top = at(18, speed), .right = at(18), .bottom = at(18)});
    Control* axleCaption = item(100, 24, {.right = at(18, axle), .verticalCenter = at(0, axle)});
    frames();
    // The top row decides the width: 18 + 60 + 18 + 200 + 18 + 100 + 18 = 432.
    EXPECT_EQ(group->size(), (Size{432, 152}));
    EXPECT_BOX(caption->bounds(), 18, 21, 60, 24);
    EXPECT_BOX(picker->bounds(), 96, 18, 200, 30);
    EXPECT_BOX(speed->bounds(), 286, 62, 128, 27);
    EXPECT_BOX(axle->bounds(), 286, 107, 128, 27);
    // Chains are followed with unrounded values: axle begins at 106.5, so its centre is 120 and
    // the caption starts at 108. Starting from the rounded 107 would give 108.5.
    EXPECT_BOX(axleCaption->bounds(), 168, 108, 100, 24);
}

TEST_F(LayoutTest, TheWidestRowOfAPanelDecidesAndTheOthersStretch) {
    Control* picker = item(150, 30, {.top = at(18), .right = at(18)});
    Control* caption = item(90, 24, {.right = at(18, picker), .left = at(18), .verticalCenter = at(0, picker)});
    Control* space = item(128, 27, {.top = at(13.5, picker), .right = at(18)});
    Control* spot = item(128, 27, {.top = at(18, space), .right = at(18)});
    item(160, 24, {.right = at(18, space), .left = at(18), .verticalCenter = at(0, space)});
    item(155, 28, {.left = at(18), .verticalCenter = at(0, spot)});
    Control* reset = item(80, 30, {.top = at(18, spot), .right = at(18), .bottom = at(18)});
    frames();
    // The second row is the widest: 18 + 160 + 18 + 128 + 18 = 342. The heights add up to 199.5,
    // rounded to 200.
    EXPECT_EQ(group->size(), (Size{342, 200}));
    EXPECT_BOX(caption->bounds(), 18, 21, 138, 24);
    EXPECT_BOX(reset->bounds(), 244, 152, 80, 30);

    // With the picker at 300 its row needs 18 + 90 + 18 + 300 + 18 = 444. This counts the
    // caption's own 90; its stretched 138 would make 492.
    for (const auto& [pickerWidth, panelWidth] : {std::pair{300, 444}, {150, 342}}) {
        picker->setWidth(pickerWidth);
        frames();
        EXPECT_EQ(group->width(), panelWidth);
    }
}

TEST_F(LayoutTest, ARowOfASetWidthTakesItsHeightFromItsLabelAndHiddenIconsKeepTheirPlaces) {
    group->setWidth(420);
    group->add<Quad>(420, 2);
    item(100, 24, {.top = at(12), .bottom = at(12), .left = at(12)});
    Control* last = item(28, 28, {.right = at(12), .verticalCenter = at(0)});
    Control* before = item(28, 28, {.right = at(12, last), .verticalCenter = at(0)});
    last->setVisible(false);
    frames();
    EXPECT_EQ(group->size(), (Size{420, 48}));
    // The hidden icon still occupies 380 to 408, so this one starts at 380 - 12 - 28 = 340.
    EXPECT_BOX(before->bounds(), 340, 10, 28, 28);
}

TEST_F(LayoutTest, ALabelBetweenTwoAnchorsWrapsAndMakesItsRowHigher) {
    group->setWidth(420);
    Control* icon = item(30, 30, {.top = at(21), .bottom = at(21), .left = at(12)});
    Control* date = item(150, 20, {.right = at(12), .verticalCenter = at(3)});
    const auto name = group->add<Label>("Short");
    name->setWordWrap(true);
    name->setLayoutData({.right = at(12, date), .left = at(12, icon), .verticalCenter = at(3)});
    frames();
    EXPECT_EQ(group->height(), 72);
    EXPECT_BOX(date->bounds(), 258, 29, 150, 20);

    name->setText(std::string(200, 'm'));
    frames();
    // From 12 + 30 + 12 = 54 to 258 - 12 = 246.
    EXPECT_EQ(name->width(), 192);
    EXPECT_GT(name->height(), 72);
    // The label sits 3 below the middle, so the group must be 6 higher than the label. A label of
    // 100 needs 106: it runs from 6 to 106.
    EXPECT_EQ(name->bounds().bottom(), group->height());
}

TEST_F(LayoutTest, AListFillsWhatIsLeftOfAViewOfASetSize) {
    group->setSize(1024, 500);
    Control* navigation = item(200, 42, {.top = at(10), .right = at(10)});
    Control* sort = item(150, 42, {.top = at(26, navigation), .left = at(53)});
    Control* list = item(420, 5000, {.top = at(10, sort), .right = at(0), .bottom = at(0), .left = at(0)});
    frames();
    // The group's set height wins over the list's own 5000: the list starts at 10 + 42 + 26 + 42 +
    // 10 = 130 and gets the remaining 370.
    EXPECT_BOX(list->bounds(), 0, 130, 1024, 370);
}

TEST_F(LayoutTest, AnchorsInACircleThrow) {
    Control* first = item(10, 10);
    // The inner item is anchored to first before first is anchored to it, which closes the circle.
    first->setLayoutData({.left = at(0, item(10, 10, {.left = at(0, first)}))});
    EXPECT_THROW(group->validate(), IllegalOperationError);
}

TEST_F(LayoutTest, OnlyAGroupWithABackgroundTakesTouchesBetweenItsChildren) {
    group->setSize(100, 100);
    EXPECT_EQ(mainStage().hitTest({50, 50}), &mainStage());
    group->setBackground(Skin::solid(WHITE));
    EXPECT_EQ(mainStage().hitTest({50, 50}), group.get());
}

} // namespace
} // namespace quillane::kit
