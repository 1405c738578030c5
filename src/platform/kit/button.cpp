/*
 * Follows one touch at a time, from its beginning on the button to its end, and triggers if it
 * ends over the button. The flags for hovering and being down give the state. commit brings the
 * label's renderer up to date, measure and layOut both arrange icon and label through contentSize,
 * and layOut leaves the icon's box for paint, as the icon is drawn by the button and is no child.
 */
#include "platform/kit/button.h"

#include <algorithm>

#include "platform/kit/defaults.h"
#include "platform/kit/focus_manager.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {

namespace {

/// If that keeps a centred label whole, the padding at its sides gives way down to this.
constexpr double LEAST_SIDE_PADDING = 3;
constexpr double FOCUS_RING_WIDTH = 2;

} // namespace

Button::Button(std::string label) : label_(std::move(label)) {
    setHitArea(HitArea::BOX);
    setFocusEnabled(true);
    listen(TouchEvent::TOUCH, this, &Button::onTouch);
}

State Button::state() const {
    if (!isEnabled()) return State::DISABLED;
    return isDown_ ? State::DOWN : isHovered_ ? State::HOVER : State::UP;
}

// Forgetting the touch means that its release triggers nothing, even if the button is enabled
// again by then. The hover flag stays, so that an enabled button under the mouse shows it at once.
void Button::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (enabled) return;
    touchId_ = Touch::NONE;
    isDown_ = false;
}

void Button::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch;
    if (touch.phase == TouchPhase::HOVER || touch.phase == TouchPhase::LEFT) {
        // Tracked while disabled as well; state hides it until the button is enabled.
        update(isHovered_, touch.phase == TouchPhase::HOVER);
        return;
    }
    // A second finger is ignored while the first is followed, and so is a touch that began while
    // the button was disabled.
    if (touch.phase == TouchPhase::BEGAN && isEnabled() && touchId_ == Touch::NONE) touchId_ = touch.id;
    if (touch.id != touchId_) return;

    const bool isOver = touch.isOver(*this), hasEnded = touch.phase == TouchPhase::ENDED;
    // Sliding off the button lets it up, and sliding back presses it again.
    update(isDown_, isOver && !hasEnded);
    if (!hasEnded) return;
    touchId_ = Touch::NONE;
    // Comes last, when the button is already up and ready for a new touch, because listeners may
    // do anything to it. A cancelled touch is never over the button, so a captured one does not
    // trigger.
    if (isOver) trigger();
}

bool Button::activate() {
    trigger();
    return true;
}

void Button::applyStyles() {
    styleProvider<Button>().apply(*this);
}

void Button::commit() {
    const bool showsLabel = look_.hasLabel && !label_.empty();
    // Made when there is first something to show; after that it is hidden rather than removed.
    if (showsLabel && !labelRenderer_) labelRenderer_ = add<TextRenderer>();
    if (!labelRenderer_) return;
    labelRenderer_->setVisible(showsLabel);
    labelRenderer_->setText(label_);
    labelRenderer_->editLook() = {.format = currentLabelFormat(), .align = labelAlign()};
    labelRenderer_->validate();
}

// An infinite gap drives icon and label to opposite edges, so the label aligns away from the icon:
// to the right if the icon is on the left.
HAlign Button::labelAlign() const {
    if (look_.gap != INFINITE || !currentIcon()) return look_.horizontalAlign;
    return look_.iconPosition == IconPosition::LEFT ? HAlign::RIGHT : HAlign::LEFT;
}

Size Button::labelSize() const {
    return labelRenderer_ && labelRenderer_->visible() ? labelRenderer_->preferredSize() : Size{};
}

// No gap unless there are both an icon and a label. An infinite gap cannot be added to a size, so
// the minimum stands in for it.
double Button::leastGap() const {
    if (!currentIcon() || labelSize() == Size{}) return 0;
    return look_.gap == INFINITE ? look_.minGap : look_.gap;
}

// An icon of 16 by 16, a gap of 4 and a label of 50 by 12 take 70 by 16 side by side, and 50 by 32
// with the icon on top.
Size Button::contentSize(Size label) const {
    const Size icon = currentIcon().naturalSize();
    if (look_.iconPosition == IconPosition::TOP) {
        return {std::max(icon.width, label.width), icon.height + leastGap() + label.height};
    }
    return {icon.width + leastGap() + label.width, std::max(icon.height, label.height)};
}

Size Button::measure() {
    // By the usual skin if there is one, so that a press does not change the size.
    const Size skin = (look_.skins.normal ? look_.skins.normal : currentSkin()).naturalSize();
    const Size content = contentSize(labelSize());
    const Insets padding = contentPadding();
    // The skin's natural size is a lower limit: a skin 80 wide grows to 90 for content of 70 with
    // 20 of padding.
    return {std::max(skin.width, content.width + padding.horizontal()),
            std::max(skin.height, content.height + padding.vertical())};
}

Size Button::fitLabel(const Insets& padding) {
    const Size natural = labelSize();
    if (natural == Size{}) return natural;

    double room = size().width - padding.horizontal();
    if (look_.iconPosition != IconPosition::TOP) room -= currentIcon().naturalSize().width + leastGap();
    const bool isCentred = labelAlign() == HAlign::CENTER;
    // Without an icon, a width of 80 with 10 of padding on each side leaves room for 60. A centred
    // label may take 2 * (10 - 3) = 14 more, so one of 70 stays whole, while one of 75 is held to
    // 60. The smaller padding counts, as the label spreads evenly to both sides.
    const double give = isCentred ? 2 * std::max(0.0, std::min(padding.left, padding.right) - LEAST_SIDE_PADDING) : 0;
    labelRenderer_->imposeSize(natural.width <= room + give ? natural.width : room, std::nullopt);
    labelRenderer_->validate();
    return labelRenderer_->size();
}

void Button::layOut() {
    const Insets padding = contentPadding();
    const Size label = fitLabel(padding), icon = currentIcon().naturalSize(), content = contentSize(label);
    const double room = size().width - padding.horizontal();
    // The free room is negative when fitLabel has let the label into the padding: with padding 10,
    // room 60 and width 70, a half share gives 10 - 5 = 5.
    const auto leftOf = [&](double width) {
        return padding.left + (room - width) * shareBefore(look_.horizontalAlign);
    };
    // Centres in the full height; the vertical padding counts only in measure.
    const auto topOf = [this](double height) { return (size().height - height) / 2; };

    Point labelAt, iconAt;
    if (look_.iconPosition == IconPosition::TOP) {
        const double top = topOf(content.height);
        iconAt = {leftOf(icon.width), top};
        labelAt = {leftOf(label.width), top + content.height - label.height};
    } else {
        // With an infinite gap the pair spans the whole room: in a room of 100, an icon of 16
        // starts at 0 and a label of 50 at 50, counted from the left padding.
        const double span = look_.gap == INFINITE && currentIcon() ? room : content.width;
        const double left = leftOf(span);
        const bool isIconFirst = look_.iconPosition == IconPosition::LEFT;
        iconAt = {isIconFirst ? left : left + span - icon.width, topOf(icon.height)};
        labelAt = {isIconFirst ? left + span - label.width : left, topOf(label.height)};
    }
    // Moves the icon alone; the label keeps its place.
    iconAt = iconAt + look_.iconOffset;
    iconBox_ = {std::round(iconAt.x), std::round(iconAt.y), icon.width, icon.height};
    if (labelRenderer_) labelRenderer_->setPosition(std::round(labelAt.x), std::round(labelAt.y));
}

void Button::paint(const Painter& painter) const {
    const double scale = isDown_ ? look_.scaleWhenDown : 1;
    const Point centre = box().center();
    // Scales about the centre: at 0.9 and a width of 100 the shift is 5, so 50 stays at 50 while
    // the left edge moves from 0 to 5.
    const Painter scaled = painter.within({scale, 0, 0, scale, centre.x * (1 - scale), centre.y * (1 - scale)}, 1);
    currentSkin().paint(scaled, box());
    currentIcon().paint(scaled, iconBox_);
    Control::paint(scaled);
    // Uses the unscaled painter, so the ring keeps its place while the button is down.
    if (hasFocus() && FocusManager::isKeyboardFocus()) paintFocusRing(painter);
}

void Button::paintFocusRing(const Painter& painter) const {
    const auto [width, height] = size();
    // Four strips inside the box, so the ring does not add to the button's size.
    for (const Rect& side : {Rect{0, 0, width, FOCUS_RING_WIDTH}, Rect{0, 0, FOCUS_RING_WIDTH, height},
                             Rect{0, height - FOCUS_RING_WIDTH, width, FOCUS_RING_WIDTH},
                             Rect{width - FOCUS_RING_WIDTH, 0, FOCUS_RING_WIDTH, height}}) {
        painter.paint({.box = side, .color = defaults().focusRingColor});
    }
}

} // namespace quillane::kit
