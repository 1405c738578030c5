// A field for one line of text, which stands in the middle of its height and scrolls if it is too long. Every change of
// the text, by code too, sends Event::CHANGE, which does not bubble. While the field has the focus it hears the keys on
// the stage, and keeps none of them from other listeners.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/animator.h"
#include "platform/display/text_format.h"
#include "platform/display/touch_event.h"
#include "platform/kit/control.h"
#include "platform/kit/editable_text.h"
#include "platform/kit/skin.h"
#include "platform/kit/state_value_selector.h"
#include "platform/runtime/input_events.h"

namespace quillane::inline display {
class Quad;
class TextField;
} // namespace quillane::inline display

namespace quillane::kit {

class TextInput : public Control, public IAnimatable {
public:
    static constexpr std::string_view SEARCH_STYLE_NAME = "search-text-input";

    struct Look {
        StateValueSelector<Skin> skins; // normal, focused and disabled, like the next two
        StateValueSelector<Skin> icons; // at the left, each at its natural size
        StateValueSelector<TextFormat> textFormats;
        std::optional<HAlign> textAlign; // without one, the kit's default
        TextFormat promptFormat;
        HAlign promptAlign = HAlign::LEFT;
        Insets padding;
        double gap = 0; // after the icon
    };

    TextInput();

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

    const std::string& text() const { return model_.text(); }
    /// Passes by the filter and the limit. A new text has the caret at its end.
    void setText(std::string_view text);

    /// Shown while there is no text.
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt) { update(prompt_, std::move(prompt)); }

    /// The text of a field that is not editable can still be selected and copied.
    void setEditable(bool editable) { update(isEditable_, editable); }

    /// What the user may type or paste: how many characters in all, and which, as for a CharacterFilter.
    void setMaxChars(std::optional<int> count) { model_.maxLength = count; }
    void setCharacterFilter(std::string_view pattern) { model_.filter = CharacterFilter(pattern); }

    /// In characters. The selection shows only while the field has the focus.
    std::string selectedText() const { return model_.selectedText(); }
    void selectRange(int anchor, int caret);
    void selectAll() { selectRange(0, model_.length()); }

    /// Takes the keyboard; a field that is not on the stage yet must be there by the next frame.
    void setFocus();

    State state() const { return !isEnabled() ? State::DISABLED : hasFocus() ? State::FOCUSED : State::UP; }
    const Skin& currentSkin() const { return look_.skins.valueFor(state()); }

    void dispose() override;

protected:
    void applyStyles() override;
    void commit() override;
    Size measure() override;
    void layOut() override;
    void paint(const Painter& painter) const override;

private:
    void onFocusChanged();
    void onTouch(TouchEvent& event);
    void onKeyDown(KeyEvent& event);
    void onTextInput(TextEvent& event);
    bool handleEditingKey(int keyCode, bool isShiftHeld);
    void handleShortcut(int keyCode);
    void moveCaret(int index, bool extendsSelection);
    void insert(std::string_view text);
    void erase(int count);
    void textChanged();

    bool takesText() const { return hasFocus() && isEditable_ && isEnabled(); }
    void advanceFrame(double seconds) override;
    void beginTextEntry();
    void endTextEntry();
    Rect areaInWindow() const;

    HAlign textAlign() const;
    double iconRoom() const;
    Rect textArea() const;
    double textOffset(double room);
    void showCaret();

    Look look_;
    EditableText model_;
    std::string prompt_;
    bool isEditable_ = true;
    std::shared_ptr<Sprite> view_; // clips the four below
    std::shared_ptr<Quad> highlight_;
    std::shared_ptr<TextField> promptField_;
    std::shared_ptr<TextField> field_;
    std::shared_ptr<Quad> caret_;
    double scroll_ = 0;
    int blinkFrame_ = 0;
    int touchId_ = Touch::NONE;
    std::optional<Rect> entryArea_; // as the host has been told
};

} // namespace quillane::kit
