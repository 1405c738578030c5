/*
 * Turns touches, keys and typed text into changes of model_, which holds the text and the
 * selection, and draws them as one line with a prompt, a highlight and a caret. Edits made here
 * end in textChanged(), and caret moves in selectRange(). With the focus, the field listens to the
 * stage and runs on the animation clock. entryArea_ holds a value while text entry is open at the
 * window system, and changes made meanwhile are passed on at once.
 */
#include "platform/kit/text_input.h"

#include "platform/display/engine.h"
#include "platform/display/quad.h"
#include "platform/display/text_field.h"
#include "platform/kit/defaults.h"
#include "platform/kit/focus_manager.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {

namespace {

constexpr double FRAME_WIDTH = 2; // kept free at both sides, however little the padding
constexpr double CARET_WIDTH = 1;
constexpr int BLINK_FRAMES = 32; // on for as long as off
constexpr Color HIGHLIGHT_COLOR = 0xADD6FF;

} // namespace

// The order of creation is the order of drawing: the highlight lies beneath both texts and the
// caret above them. All share view_, whose clip cuts them to the text area.
TextInput::TextInput()
    : view_(add<Sprite>()),
      highlight_(view_->add<Quad>(1, 1, HIGHLIGHT_COLOR)),
      promptField_(view_->add<TextField>()),
      field_(view_->add<TextField>()),
      caret_(view_->add<Quad>(CARET_WIDTH, 1)) {
    setHitArea(HitArea::BOX);
    setFocusEnabled(true);
    listen(TouchEvent::TOUCH, this, &TextInput::onTouch);
    listen(FOCUS_IN, this, &TextInput::onFocusChanged);
    listen(FOCUS_OUT, this, &TextInput::onFocusChanged);
    listen(Event::REMOVED_FROM_STAGE, this, &TextInput::endTextEntry);
}

void TextInput::setText(std::string_view text) {
    if (text == model_.text()) return;
    model_.setText(text);
    textChanged();
}

void TextInput::selectRange(int anchor, int caret) {
    model_.select(anchor, caret);
    // Restarting the blink shows the caret at once in its new place.
    blinkFrame_ = 0;
    invalidate();
    // An open entry is sent again so that the window system learns the new selection.
    if (entryArea_) beginTextEntry();
}

void TextInput::setFocus() {
    FocusManager::setFocus(this);
}

void TextInput::dispose() {
    endTextEntry();
    Control::dispose();
}

// Editing

void TextInput::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch;
    if (!isEnabled()) return;
    // Measured in the field's own coordinates, so a scrolled text needs no correction.
    const auto indexAtTouch = [&] { return field_->layout().indexAt(touch.positionIn(*field_).x); };
    if (touch.phase == TouchPhase::BEGAN) {
        touchId_ = touch.id;
        // The caret is placed before the focus arrives, so the text entry that the focus opens
        // starts with the right selection.
        moveCaret(indexAtTouch(), false);
        setFocus();
    } else if (touch.phase == TouchPhase::MOVED && touch.id == touchId_) {
        // The anchor stays where the touch began, and the selection grows from there.
        moveCaret(indexAtTouch(), true);
    } else if (touch.phase == TouchPhase::ENDED && !touch.isCancelled && takesText()) {
        beginTextEntry(); // brings back an on-screen keyboard that has been put away
    }
}

void TextInput::onKeyDown(KeyEvent& event) {
    const KeyModifiers held = event.modifiers;
    if (held.alt) return; // with Control, the way to type a third character of the key
    if (handleEditingKey(event.keyCode, held.shift)) {
        event.preventDefault();
    } else if (held.control) {
        handleShortcut(event.keyCode);
    }
}

void TextInput::onTextInput(TextEvent& event) {
    // The text to be replaced is selected first, so that the edit below acts on it. With no new
    // text, erase(0) removes just that selection.
    if (event.replaced) selectRange(event.replaced->begin, event.replaced->end);
    if (event.replaced && event.text.empty()) erase(0);
    insert(event.text);
}

bool TextInput::handleEditingKey(int keyCode, bool isShiftHeld) {
    // Without Shift, an arrow first collapses a selection to its edge: from 3 to 7, LEFT goes to 3
    // and RIGHT to 7, wherever the caret was.
    const bool leavesSelection = model_.hasSelection() && !isShiftHeld;
    switch (keyCode) {
        case keys::LEFT: moveCaret(leavesSelection ? model_.selectionBegin() : model_.caret() - 1, isShiftHeld); break;
        case keys::RIGHT: moveCaret(leavesSelection ? model_.selectionEnd() : model_.caret() + 1, isShiftHeld); break;
        case keys::HOME: moveCaret(0, isShiftHeld); break;
        case keys::END: moveCaret(model_.length(), isShiftHeld); break;
        case keys::BACKSPACE: erase(-1); break;
        case keys::DELETE: erase(1); break;
        default: return false;
    }
    return true;
}

void TextInput::handleShortcut(int keyCode) {
    IWindowSystem& system = host().windowSystem;
    if (keyCode == 'A') {
        selectAll();
    } else if (keyCode == 'V') {
        insert(system.clipboardText());
    } else if ((keyCode == 'C' || keyCode == 'X') && model_.hasSelection()) {
        system.setClipboardText(model_.selectedText());
        // Copying does not ask takesText(), but erase() does, so a cut in a field that takes no
        // text only copies.
        if (keyCode == 'X') erase(0);
    }
}

void TextInput::moveCaret(int index, bool extendsSelection) {
    selectRange(extendsSelection ? model_.anchor() : index, index);
}

void TextInput::insert(std::string_view text) {
    if (takesText() && model_.insert(text)) textChanged();
}

void TextInput::erase(int count) {
    if (takesText() && model_.erase(count)) textChanged();
}

void TextInput::textChanged() {
    // The field shows the printable form, while text entry and the clipboard work with the model's
    // text.
    field_->setText(model_.printableText());
    blinkFrame_ = 0;
    invalidate();
    if (entryArea_) beginTextEntry();
    // Sent last, so that listeners find the field and the text entry up to date.
    dispatch(Event::CHANGE);
}

// The focus

void TextInput::onFocusChanged() {
    // One handler serves both focus events: hasFocus() decides whether the stage listeners are
    // added or removed.
    mainStage().listenIf(hasFocus(), KeyEvent::KEY_DOWN, this, &TextInput::onKeyDown);
    mainStage().listenIf(hasFocus(), TextEvent::TEXT_INPUT, this, &TextInput::onTextInput);
    blinkFrame_ = 0;
    if (hasFocus()) {
        // Only focus by keyboard selects everything; after a touch the caret stays where the
        // finger put it. This comes before beginTextEntry(), which reports the selection.
        if (FocusManager::isKeyboardFocus()) selectAll();
        if (takesText()) beginTextEntry();
        animationClock().add(this);
    } else {
        endTextEntry();
        animationClock().remove(this);
    }
}

void TextInput::advanceFrame(double) {
    // The count runs from 0 to 63, and showCaret() shows the caret from 0 to 31.
    blinkFrame_ = (blinkFrame_ + 1) % (2 * BLINK_FRAMES);
    showCaret();
    if (!takesText() || !stage()) {
        endTextEntry();
    } else if (entryArea_ != areaInWindow()) {
        beginTextEntry();
    }
}

void TextInput::beginTextEntry() {
    entryArea_ = areaInWindow();
    host().windowSystem.setTextEntry(TextEntry{*entryArea_, text(), {model_.selectionBegin(), model_.selectionEnd()}});
}

void TextInput::endTextEntry() {
    // The exchange clears the area and tells whether entry was open. Repeated calls do nothing,
    // and a field without an open entry cannot close that of another.
    if (std::exchange(entryArea_, std::nullopt)) host().windowSystem.setTextEntry(std::nullopt);
}

Rect TextInput::areaInWindow() const {
    return Engine::current().stageToWindow().apply(boundsIn(nullptr));
}

// Size and drawing

void TextInput::applyStyles() {
    styleProvider<TextInput>().apply(*this);
}

void TextInput::commit() {
    field_->setFormat(look_.textFormats.valueFor(state()));
    promptField_->setFormat(look_.promptFormat);
    promptField_->setText(prompt_);
    promptField_->setVisible(text().empty() && !prompt_.empty());
    // The format must be set before this, as the caret takes its colour from it.
    caret_->setColor(field_->format().color);
    setCursor(isEnabled() ? std::optional(Cursor::TEXT) : std::nullopt);
}

Size TextInput::measure() {
    // The text has no say in the width, or the field would grow under the user's hands.
    const Size skin = look_.skins.normal.naturalSize(), icon = look_.icons.valueFor(state()).naturalSize();
    // The prompt sets the width: 80 with paddings of 10 and no icon gives 80 + 20 + 4 = 104, and a
    // wider skin wins over that.
    const double width = iconRoom() + promptField_->width() + look_.padding.horizontal() + 2 * FRAME_WIDTH;
    const double height = std::max(field_->height(), icon.height) + look_.padding.vertical();
    return {std::max(skin.width, std::ceil(width)), std::max(skin.height, std::ceil(height))};
}

HAlign TextInput::textAlign() const {
    return look_.textAlign.value_or(defaults().textEditorAlign);
}

double TextInput::iconRoom() const {
    const Skin& icon = look_.icons.valueFor(state());
    // An icon without a texture still keeps its room; only an absent one gives up the gap as well.
    return icon ? icon.naturalSize().width + look_.gap : 0;
}

Rect TextInput::textArea() const {
    // A centred text that needs the room takes it from the padding rather than being cut off.
    const Insets& padding = look_.padding;
    const bool mayWiden = textAlign() == HAlign::CENTER && iconRoom() == 0 && !text().empty();
    // Both sides give up the same amount, which keeps the text centred. At a width of 100 with
    // paddings of 12, the area runs from 2 to 98 instead of 12 to 88.
    const double given = mayWiden ? std::min(padding.left, padding.right) : 0;
    const double left = std::max(FRAME_WIDTH, padding.left - given) + iconRoom();
    const double right = size().width - std::max(FRAME_WIDTH, padding.right - given);
    return {left, 0, std::max(0.0, right - left), size().height};
}

/// Where the text begins in its area. One that is too long follows the caret, and shows its start without the focus.
double TextInput::textOffset(double room) {
    const TextLayout& layout = field_->layout();
    // Negative by as much as the text is too long, with room for a caret behind the last
    // character.
    const double spare = room - CARET_WIDTH - layout.caretX(model_.length());
    const double caretX = hasFocus() ? layout.caretX(model_.caret()) : 0;
    // Scrolls no further than the caret needs. With a room of 100 and a text of 149, a caret at
    // the end gives a scroll of 50; moving it to 30 gives 30. The bound -spare pulls the text back
    // after a deletion, so no gap opens at its end.
    scroll_ = std::max(caretX + CARET_WIDTH - room, std::min({scroll_, caretX, -spare}));
    scroll_ = std::max(0.0, scroll_);
    return spare >= 0 ? std::round(spare * shareBefore(textAlign())) : -scroll_;
}

void TextInput::layOut() {
    const Rect area = textArea();
    view_->setClipRect(area);
    const auto topOf = [this](const TextField& line) {
        const double top = currentSkin().offset.y + look_.padding.top; // the text stays in the middle of its frame
        return std::round(top + (size().height - look_.padding.vertical() - line.height()) / 2);
    };
    const double promptSpare = std::max(0.0, area.width - promptField_->width());
    promptField_->setPosition(area.x + std::round(promptSpare * shareBefore(look_.promptAlign)), topOf(*promptField_));
    // The field must be placed before xOf() is used, since the caret and the highlight are found
    // from its x.
    field_->setPosition(area.x + textOffset(area.width), topOf(*field_));

    const auto xOf = [this](int index) { return field_->x() + field_->layout().caretX(index); };
    caret_->setPosition(std::floor(xOf(model_.caret())), field_->y());
    // The quad is 1 high, so its scale is its height; the highlight below is sized the same way.
    caret_->setScaleY(field_->height());
    showCaret();
    highlight_->setVisible(hasFocus() && model_.hasSelection());
    highlight_->setPosition(xOf(model_.selectionBegin()), field_->y());
    highlight_->setScaleX(xOf(model_.selectionEnd()) - highlight_->x());
    highlight_->setScaleY(field_->height());
}

void TextInput::showCaret() {
    caret_->setVisible(takesText() && !model_.hasSelection() && blinkFrame_ < BLINK_FRAMES);
}

void TextInput::paint(const Painter& painter) const {
    // The skin goes first, beneath the icon and whatever Control paints.
    currentSkin().paint(painter, box());
    const Skin& icon = look_.icons.valueFor(state());
    const Size iconSize = icon.naturalSize();
    icon.paint(painter, {look_.padding.left, std::round((size().height - iconSize.height) / 2), iconSize.width,
                         iconSize.height});
    Control::paint(painter);
}

} // namespace quillane::kit
