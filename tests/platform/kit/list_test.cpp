/*
 * Exercises lists and drop-down pickers by clicking, dragging, turning the wheel and replacing
 * items, with rows of a known height so that a y coordinate can be turned into an index. Changes
 * take effect on a frame or on validate(), so the tests run one before they look at renderers.
 * Only rows in view have a renderer, and renderers pass from one item to another as the view
 * moves, which is why selection and label are read from the renderer as well as from the list.
 * Change events go into a shared record that starts after the fixture is set up.
 */
#include "platform/kit/list.h"

#include <numeric>

#include "platform/kit/control_fixture.h"
#include "platform/kit/focus_manager.h"
#include "platform/kit/picker_list.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> countTo(int count) {
    std::vector<int> items(count);
    std::iota(items.begin(), items.end(), 0);
    return items;
}

std::string labelOf(int item) {
    return concat("Item ", item);
}

/// The default rows are 30 high.
class RowsTest : public ControlFixture {
protected:
    RowsTest() {
        styleProvider<DefaultListItemRenderer>().setDefaultFunction([](Button& row) { row.setMinHeight(30); });
    }

    // The index must be that of a row in view, because other rows have no renderer to dereference.
    // A renderer of another type makes the cast throw.
    static const DefaultListItemRenderer& rowOf(const List& list, int index) {
        return dynamic_cast<const DefaultListItemRenderer&>(*list.itemRendererAt(index));
    }
};

class ListTest : public RowsTest {
protected:
    ListTest() {
        list->setLabelFunction(labelOf);
        list->setItems(countTo(5000));
        record(*list, Event::CHANGE, "change");
        frames();
    }

    std::shared_ptr<ListOf<int>> list = put<ListOf<int>>({0, 0, 200, 300});
};

/// As high and as wide as its item says.
class SizedRow : public ItemRenderer<int, LayoutGroupListItemRenderer> {
public:
    // Counts constructions, so that a test can tell a reused renderer from a new one.
    SizedRow() {
        ++perRun<Census>().made;
        setHitArea(HitArea::BOX);
        listen(TouchEvent::TOUCH, this, [this](TouchEvent& event) {
            // Selects on release, and only if the touch is still over the row.
            if (event.touch.phase == TouchPhase::ENDED && event.touch.isOver(*this)) select();
        });
    }

    struct Census {
        int made = 0;
    };

protected:
    // Makes the row for item 50 measure 150 by 50.
    void commitData() override { setSize(100 + *data(), *data()); }
};

TEST_F(ListTest, SelectsByClickAndByCodeAndTellsOfEachChange) {
    click({50, 75});
    // The same row again: y = 75 lies in row 2 (75 / 30 = 2.5), and a selection that does not
    // change is not reported.
    click({50, 75});
    frames();
    EXPECT_EQ(list->selectedItem(), 2);
    EXPECT_TRUE(rowOf(*list, 2).isSelected());
    EXPECT_THAT(takeHeard(), ElementsAre("change"));

    list->setSelectedIndex(4000);
    frames();
    EXPECT_EQ(rowOf(*list, 4000).label(), "Item 4000");
    // The list scrolls just far enough to bring the row to its bottom edge: 300 - 30 = 270.
    EXPECT_BOX(rowOf(*list, 4000).boundsIn(nullptr), 0, 270, 200, 30);
    // The nine rows above it may have renderers that showed the selected row earlier.
    for (int index = 3991; index < 4000; ++index) EXPECT_FALSE(rowOf(*list, index).isSelected());

    list->setItems(countTo(3000));
    frames();
    EXPECT_EQ(list->selectedItem(), std::nullopt);
    EXPECT_EQ(list->scrollPosition().y, 0);
    // One past the last index, 2999, so nothing is selected and no event follows. The two changes
    // heard are the selection of 4000 and its loss with the new items.
    list->setSelectedIndex(3000);
    EXPECT_THAT(takeHeard(), ElementsAre("change", "change"));
}

TEST_F(ListTest, ADragScrollsAndSelectsNothing) {
    drag({50, 250}, {50, 50});
    frames(120);
    EXPECT_GT(list->scrollPosition().y, 100);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(ListTest, MakesRenderersOnlyForTheRowsInViewAndReusesThem) {
    list->setItemRenderer<SizedRow>();
    list->setItems(std::vector(5000, 30));
    hover({50, 50});
    for (int turn = 0; turn < 200; ++turn) engine().turnWheel({0, 17.3});
    frames();
    EXPECT_BOX(list->itemRendererAt(4999)->boundsIn(nullptr), 0, 270, 200, 30);
    EXPECT_EQ(list->itemRendererAt(4989), nullptr);
    // A view of 300 touches at most 11 rows of 30: scrolled by 10, it shows row 0 in part, nine
    // whole rows and a part of row 10.
    EXPECT_EQ(perRun<SizedRow::Census>().made, 11);
}

TEST_F(ListTest, WithoutASizeMeasuresToItsRows) {
    // A size that is not a number counts as not set, so the list measures itself.
    list->setSize(NOT_A_NUMBER, NOT_A_NUMBER);
    list->editLook().padding = Insets::all(2);
    list->setLayout({.gap = 1, .padding = Insets::all(3)});
    list->setItemRenderer<SizedRow>();
    list->setItems({20, 50, 30});
    list->validate();
    // Both paddings add up to 5 on each side. Width is the widest row's 150 + 10, height 20 + 50 +
    // 30 with two gaps of 1, plus 10.
    EXPECT_BOX(list->bounds(), 0, 0, 160, 112);
    EXPECT_BOX(list->itemRendererAt(2)->boundsIn(nullptr), 5, 77, 130, 30);
    EXPECT_EQ(list->maxScrollPosition(), Point{});

    list->setItems({});
    list->validate();
    EXPECT_BOX(list->bounds(), 0, 0, 10, 10);
}

TEST_F(ListTest, RevealsARowAmongRowsOfOtherHeights) {
    list->setItemRenderer<SizedRow>();
    std::vector items(1000, 70);
    items[0] = 20;
    list->setItems(items);
    list->setSelectedIndex(500);
    list->validate();
    // The first row is 20 high and the others 70, so a position guessed from the first alone would
    // be far off. The row must end exactly at the lower edge: 300 - 70 = 230.
    EXPECT_BOX(list->itemRendererAt(500)->boundsIn(nullptr), 0, 230, 200, 70);
    EXPECT_BOX(list->itemRendererAt(496)->boundsIn(nullptr), 0, -50, 200, 70);

    list->setHeight(100);
    list->validate();
    // The selected row is brought into view again after the resize, at 100 - 70 = 30.
    EXPECT_BOX(list->itemRendererAt(500)->boundsIn(nullptr), 0, 30, 200, 70);
}

TEST_F(ListTest, APressOutlastsARebuildThatKeepsTheSelection) {
    list->setSelectedIndex(1);
    frames();
    list->setScrollPosition({0, 3000});
    // With 3000 scrolled away, y = 45 lies in row 101, as 3045 / 30 = 101.5.
    pressPointer(MOUSE, {50, 45});
    list->setItems(countTo(5000));
    // Restores the selection before the next frame. Had the view jumped back to the top, the
    // release would land on row 1.
    list->setSelectedIndex(1);
    frames();
    releasePointer(MOUSE, {50, 45});
    EXPECT_EQ(list->selectedIndex(), 101);
}

TEST_F(ListTest, AHandlerMayReplaceTheItemsOrDestroyTheList) {
    // Runs again for the changes it causes itself. An empty selection equals neither 5 nor 7, so
    // it matches no branch.
    list->listen(Event::CHANGE, &listener, [this] {
        if (list->selectedItem() == 5) {
            list->setItems({7});
            list->validate();
        } else if (list->selectedItem() == 7) {
            // Clears the member first, so that the fixture does not keep the list alive; the
            // handler itself touches nothing of the list afterwards.
            std::exchange(list, nullptr)->removeFromParent(true);
        }
    });
    click({50, 165});
    EXPECT_EQ(rowOf(*list, 0).label(), "Item 7");
    // The click that chose item 5 must not select the row that took its place.
    EXPECT_FALSE(rowOf(*list, 0).isSelected());

    const std::weak_ptr<List> watched = list;
    click({50, 15});
    frames();
    EXPECT_TRUE(watched.expired());
}

TEST_F(RowsTest, AnAccessoryTakesItsRoomAtTheRightEdge) {
    const auto row = put<DefaultListItemRenderer>({0, 0, NOT_A_NUMBER, 30});
    row->editItemLook() = {.iconTextureScale = 2, .minAccessoryGap = 7};
    row->setItemIcon(makeTexture(10, 10));
    row->setAccessoryTexture(makeTexture(8, 8));
    ASSERT_EQ(drawn().size(), 2u);
    EXPECT_BOX(boxOf(drawn()[0]), 0, 5, 20, 20);
    // The icon ends at 20, and the gap of 7 puts the accessory at 27. It keeps its 8 by 8, since
    // the scale of 2 applies to the icon.
    EXPECT_BOX(boxOf(drawn()[1]), 27, 11, 8, 8);
}

class PickerListTest : public RowsTest {
protected:
    PickerListTest() {
        picker->setPosition(100, 100);
        picker->setSize(200, 30);
        picker->setItems(countTo(5));
        picker->setSelectedIndex(1);
        record(*picker, Event::CHANGE, "change");
        frames();
    }

    // Gives an empty rectangle when the click leaves no list open.
    Rect open() {
        click(*picker);
        frames();
        return picker->dropDown() ? picker->dropDown()->boundsIn(nullptr) : Rect{};
    }

    std::shared_ptr<Sprite> panel = mainStage().add<Sprite>();
    std::shared_ptr<PickerListOf<int>> picker = panel->add<PickerListOf<int>>(labelOf);
};

TEST_F(PickerListTest, AChoiceClosesTheListAndChangesTheLabelButNotTheWidth) {
    picker->setWidth(NOT_A_NUMBER);
    picker->setItems({1, 2, 1000000});
    frames();
    const double width = picker->width();
    takeHeard();
    // The second round chooses the same row, which closes the list but reports no change.
    for (int choice = 0; choice < 2; ++choice) {
        open();
        click(rowOf(*picker->dropDown(), 2));
        EXPECT_EQ(picker->dropDown(), nullptr);
    }
    frames();
    EXPECT_THAT(takeHeard(), ElementsAre("change"));
    EXPECT_EQ(picker->selectedItem(), 1000000);
    EXPECT_EQ(picker->button().label(), "Item 1000000");
    // The width already allowed for the longest label while a shorter one was shown.
    EXPECT_EQ(picker->width(), width);
}

TEST_F(PickerListTest, TheListStaysOnTheStageAndShowsTheSelectedRow) {
    EXPECT_BOX(open(), 100, 130, 200, 150);
    panel->setPosition(800, 400);
    frames();
    // The picker is now at (900, 500). The list would end at 1100 and 680 on a stage of 1024 by
    // 600, so it moves left to 824 and opens upwards, at 500 - 150.
    EXPECT_BOX(picker->dropDown()->boundsIn(nullptr), 824, 350, 200, 150);

    panel->setPosition(0, 0);
    picker->setItems(countTo(200));
    picker->setSelectedIndex(150);
    // All 200 rows would need 6000, so the list stops at the stage's edge: 600 - 130 = 470.
    EXPECT_BOX(open(), 100, 130, 200, 470);
    EXPECT_BOX(rowOf(*picker->dropDown(), 150).boundsIn(nullptr), 100, 570, 200, 30);
}

TEST_F(PickerListTest, ClosesWithoutAChoice) {
    record(nativeWindow(), KeyEvent::KEY_DOWN, "a key that was not consumed");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"outside", [this] { click({600, 300}); }},          {"button", [this] { click(*picker); }},
        {"escape", [this] { pressKey(keys::ESCAPE); }},      {"back", [this] { EXPECT_TRUE(pressKey(keys::BACK)); }},
        {"hidden", [this] { panel->setVisible(false); }},    {"disabled", [this] { picker->setEnabled(false); }},
        {"removed", [this] { picker->removeFromParent(); }}, {"disposed", [this] { panel->dispose(); }},
    };
    for (const auto& [name, close] : ways) {
        // Undoes what the previous way of closing did to the panel or the picker. Disposal is the
        // last way, as each round uses the panel again.
        panel->setVisible(true);
        panel->addChild(picker);
        picker->setEnabled(true);
        ASSERT_FALSE(open().isEmpty()) << name;
        close();
        frames();
        // Only the panel remains once the list is gone.
        EXPECT_EQ(mainStage().numChildren(), 1) << name;
    }
    EXPECT_THAT(takeHeard(), IsEmpty());
    // With no list open, the back key is left to others.
    EXPECT_FALSE(pressKey(keys::BACK));
}

TEST_F(PickerListTest, TakesTheArrowKeysOnlyWhenOpenedFromTheKeyboard) {
    FocusManager::enable();
    open();
    EXPECT_FALSE(pressKey(keys::DOWN));
    click({600, 300});
    // Tab takes the focus, Space opens the list, two steps down lead from index 1 to 3, and Enter
    // chooses.
    for (const int key : {keys::TAB, keys::SPACE, keys::DOWN, keys::DOWN, keys::ENTER}) pressKey(key);
    EXPECT_EQ(picker->selectedIndex(), 3);
    EXPECT_EQ(picker->dropDown(), nullptr);
}

} // namespace
} // namespace quillane::kit
