/*
 * Drives a text field through simulated keys, typing, mouse and clipboard, then compares its text,
 * its drawing and what the device was told. The fixture puts one field of 120 by 30 at (100, 100)
 * and clicks it, so a test begins with the focus in an empty field. Typing goes to the engine
 * rather than to the field, and arrives only while the field has the focus. Places for the mouse
 * are computed from the text as it is drawn, so they follow its scrolling and alignment.
 */
#include "platform/kit/text_input.h"

#include "platform/kit/control_fixture.h"
#include "platform/kit/focus_manager.h"

namespace quillane::kit {
namespace {

using testing::ElementsAre;

constexpr KeyModifiers SHIFT{.shift = true}, CONTROL{.control = true};

class TextInputTest : public ControlFixture {
protected:
    // The initialiser of `input` runs before this body, so there is a field to click.
    TextInputTest() {
        FocusManager::enable();
        click(*input);
    }

    void type(std::string text) { engine().typeText(std::move(text)); }

    const DrawItem& drawnText() {
        return *std::find_if(drawn().begin(), drawn().end(), [](auto& item) { return item.text != nullptr; });
    }

    /// On the stage, just before that character.
    Point placeOf(int index) { return drawnText().transform.apply(Point{drawnText().text->caretX(index), 5}); }

    std::shared_ptr<TextInput> input = put<TextInput>({100, 100, 120, 30});
};

TEST_F(TextInputTest, EditsByCharactersNotBytes) {
    // The steps build on one another: each presses its key, then types. END with SHIFT selects
    // "€-z", LEFT with SHIFT shrinks that to "€-", and "ü" replaces it. Later RIGHT drops the
    // selection "<aü" at its right end, so "!" lands after "ü" and not after "<".
    const struct {
        int key;
        KeyModifiers held;
        const char* typed;
        const char* expected;
    } steps[] = {
        {keys::BACKSPACE, {}, "aé€😀z", "aé€😀z"}, {keys::DELETE, {}, "", "aé€😀z"}, {keys::LEFT, {}, "", "aé€😀z"},
        {keys::BACKSPACE, {}, "-", "aé€-z"},     {keys::HOME, {}, "<", "<aé€-z"}, {keys::RIGHT, {}, "", "<aé€-z"},
        {keys::DELETE, {}, "", "<a€-z"},         {keys::END, SHIFT, "", "<a€-z"}, {keys::LEFT, SHIFT, "ü", "<aüz"},
        {keys::HOME, SHIFT, "", "<aüz"},         {keys::RIGHT, {}, "!", "<aü!z"}, {'A', CONTROL, "", "<aü!z"},
        {keys::BACKSPACE, {}, "", ""},
    };
    for (const auto& step : steps) {
        pressKey(step.key, step.held);
        type(step.typed);
        ASSERT_EQ(input->text(), step.expected) << "after the key " << step.key;
    }
}

TEST_F(TextInputTest, SelectsWithTheMouseAndUsesTheClipboard) {
    input->setText("one two");
    // Dragging backwards from 7 to 4 selects "two", and cutting it leaves "one ". The later copy
    // has no selection and must leave the clipboard alone, so pasting after the "o" gives "otwone
    // ".
    drag(placeOf(7), placeOf(4));
    pressKey('X', CONTROL);
    EXPECT_EQ(device.clipboard, "two");
    click(placeOf(1));
    pressKey('C', CONTROL);
    pressKey('V', CONTROL);
    EXPECT_EQ(input->text(), "otwone ");

    // In a field that is not editable, selecting all still works and cutting only copies: the
    // clipboard changes and the text does not.
    input->setEditable(false);
    for (const int key : {'A', 'X', 'V'}) pressKey(key, CONTROL);
    type("x");
    EXPECT_EQ(input->text(), "otwone ");
    EXPECT_EQ(device.clipboard, "otwone ");
}

TEST_F(TextInputTest, LetsInOnlyWhatTheFilterAndTheLimitAllow) {
    // A range includes its ends but not their neighbours "/" and ":". A hyphen at the end or after
    // a backslash stands for itself, so "," and "5" are refused although they lie between "+" and
    // "9". The limit counts characters: five "é" fit, though they are ten bytes.
    const struct {
        const char *filter, *typed, *expected;
    } cases[] = {
        {"0-9.", "-1a.5/:", "1.5"},  {"a-c-", "ad-c", "a-c"},    {"+\\-9", "+,-59", "+-9"},
        {"\\\\à-ä", "\\áåa", "\\á"}, {"", "a\r\n\tb\x7F", "ab"}, {"", "ééééééé", "ééééé"},
    };
    input->setMaxChars(5);
    for (const auto& each : cases) {
        input->setText("");
        input->setCharacterFilter(each.filter);
        device.clipboard = each.typed;
        pressKey('V', CONTROL);
        EXPECT_EQ(input->text(), each.expected) << each.filter;
    }

    input->setCharacterFilter("a-z");
    // Setting the text from code passes by both filter and limit. With 8 characters against a
    // limit of 5, replacing the 4 selected ones leaves room for one, hence "aLONG" from "abc".
    input->setText("TOO LONG");
    type("a");
    input->selectRange(0, 4);
    type("1");
    EXPECT_EQ(input->text(), "TOO LONG") << "what is refused does not replace the selection";
    type("abc");
    EXPECT_EQ(input->text(), "aLONG");
}

TEST_F(TextInputTest, TellsTheHostAndItsListenersOfTheFocusAndKeepsNoKey) {
    record(*input, Event::CHANGE, "change");
    record(*input, Control::FOCUS_OUT, "focusOut");
    record(nativeWindow(), KeyEvent::KEY_DOWN, "key");
    type("hi");
    input->setY(200);
    frames();
    ASSERT_TRUE(device.textEntry);
    EXPECT_EQ(device.textEntry->text, "hi");
    EXPECT_BOX(device.textEntry->area, 100, 200, 120, 30);

    // The window hears these three keys although the field has the focus. After the click
    // elsewhere "more" reaches nobody, so no second "change" is noted.
    for (const int key : {keys::ENTER, keys::ESCAPE, keys::HOME}) pressKey(key);
    click({600, 300});
    type("more");
    EXPECT_THAT(takeHeard(), ElementsAre("change", "key", "key", "key", "focusOut"));
    EXPECT_FALSE(device.textEntry);

    click(*input);
    input->dispose();
    EXPECT_FALSE(device.textEntry);
}

TEST_F(TextInputTest, TakesAnInputMethodsCorrectionsAndTellsItTheSelection) {
    type("Zoë dokc");
    // The ranges count characters: "kc" is 6 to 8 although "ë" takes two bytes. An empty text
    // deletes its range, and an empty range with an empty text does nothing.
    engine().typeText("ck", TextRange{6, 8});
    engine().typeText("", TextRange{0, 1});
    engine().typeText("", TextRange{3, 3});
    EXPECT_EQ(input->text(), "oë dock");

    input->selectRange(5, 2);
    EXPECT_EQ(device.textEntry->selection.begin, 2);
    EXPECT_EQ(device.textEntry->selection.end, 5);
}

TEST_F(TextInputTest, IsDrawnAgainOnlyWhenTheCaretBlinks) {
    const auto countDrawings = [this] {
        int count = 0;
        // Drawing clears the request to draw, so it is done once before counting and again after
        // each frame is counted.
        drawn();
        for (int frame = 0; frame < 130; ++frame) {
            frames();
            count += engine().needsDrawing();
            drawn();
        }
        return count;
    };
    EXPECT_EQ(countDrawings(), 4);
    FocusManager::clearFocus();
    EXPECT_EQ(countDrawings(), 0);
    EXPECT_FALSE(animationClock().contains(input.get()));
}

TEST_F(TextInputTest, AlignsAShortTextAndScrollsALongOneToTheCaret) {
    input->editLook().textAlign = HAlign::CENTER;
    input->setPrompt("Name");
    EXPECT_EQ(drawnText().text->text(), "Name");
    type("ab");
    EXPECT_EQ(drawnText().text->text(), "ab");
    // The middle of the field is 100 + 120 / 2 = 160.
    EXPECT_NEAR((placeOf(0).x + placeOf(2).x) / 2, 160, 1);

    type(std::string(48, 'm'));
    // The text area runs from 102 to 218, and the caret at the end stays just inside it. Moving
    // left keeps the caret in view, so nothing scrolls; deleting pulls the new end back to the
    // edge, so no gap opens there.
    EXPECT_NEAR(placeOf(50).x, 217, 1);
    EXPECT_BOX(*drawnText().clip, 102, 100, 116, 30);
    pressKey(keys::LEFT);
    EXPECT_NEAR(placeOf(50).x, 217, 1);
    pressKey(keys::BACKSPACE);
    EXPECT_NEAR(placeOf(49).x, 217, 1);
    pressKey(keys::HOME);
    EXPECT_EQ(placeOf(0).x, 102);
}

} // namespace
} // namespace quillane::kit
