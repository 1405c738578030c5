// A skin with a label and an icon on it. It sends Event::TRIGGERED, which does not bubble, when a touch that began on
// it is released over it, and for the space bar or Enter once Tab has given it the focus.
#pragma once

#include <memory>
#include <string>

#include "platform/display/touch_event.h"
#include "platform/kit/skin.h"
#include "platform/kit/state_value_selector.h"
#include "platform/kit/text_renderer.h"

namespace quillane::kit {

/// On which side of the label.
enum class IconPosition { LEFT, RIGHT, TOP };

class Button : public Control {
public:
    static constexpr std::string_view CALL_TO_ACTION_STYLE_NAME = "call-to-action-button";
    static constexpr std::string_view QUIET_STYLE_NAME = "quiet-button";
    static constexpr std::string_view DANGER_STYLE_NAME = "danger-button";
    static constexpr std::string_view BACK_STYLE_NAME = "back-button";
    static constexpr std::string_view FORWARD_STYLE_NAME = "forward-button";

    struct Look {
        StateValueSelector<Skin> skins;
        StateValueSelector<Skin> icons; // each shown at its natural size
        StateValueSelector<TextFormat> labelFormats;
        /// The content is always in the middle of the height, so the top and the bottom only add to the natural size.
        Insets padding;
        double gap = 0;    // between icon and label; INFINITE sends them to opposite edges
        double minGap = 0; // what is left of an infinite gap
        HAlign horizontalAlign = HAlign::CENTER;
        IconPosition iconPosition = IconPosition::LEFT;
        Point iconOffset;
        double scaleWhenDown = 1; // as drawn; its size and its touch area stay
        bool hasLabel = true;
    };

    explicit Button(std::string label = {});

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

    const std::string& label() const { return label_; }
    void setLabel(std::string label) { update(label_, std::move(label)); }
    /// The icon of every state that has none of its own; an empty skin takes it away.
    void setIcon(const Skin& icon) { update(look_.icons.normal, icon); }

    State state() const;
    /// Only a toggle button ever is.
    virtual bool isSelected() const { return false; }

    /// What the present state shows.
    const Skin& currentSkin() const { return look_.skins.valueFor(state(), isSelected()); }
    virtual const Skin& currentIcon() const { return look_.icons.valueFor(state(), isSelected()); }
    virtual const TextFormat& currentLabelFormat() const { return look_.labelFormats.valueFor(state(), isSelected()); }

    void setEnabled(bool enabled) override;

protected:
    /// What a completed press does.
    virtual void trigger() { dispatch(Event::TRIGGERED); }
    /// The room that the label and the icon leave free: a kind with more content keeps more.
    virtual Insets contentPadding() const { return look_.padding; }

    bool activate() override;
    void applyStyles() override;
    void commit() override;
    Size measure() override;
    void layOut() override;
    void paint(const Painter& painter) const override;

private:
    void onTouch(TouchEvent& event);
    HAlign labelAlign() const;
    Size labelSize() const;
    double leastGap() const;
    Size contentSize(Size label) const;
    Size fitLabel(const Insets& padding);
    void paintFocusRing(const Painter& painter) const;

    Look look_;
    std::string label_;
    std::shared_ptr<TextRenderer> labelRenderer_; // made for the first label
    Rect iconBox_;
    int touchId_ = Touch::NONE;
    bool isDown_ = false;
    bool isHovered_ = false;
};

} // namespace quillane::kit
