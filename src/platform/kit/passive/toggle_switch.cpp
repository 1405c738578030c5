/*
 * Builds a switch from a track, a label and a thumb: measure() validates them for their sizes, and
 * layOut() places them by isOn_.
 */
#include "platform/kit/passive/toggle_switch.h"

#include "platform/kit/layout.h"
#include "platform/kit/passive/parts.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {

ToggleSwitch::ToggleSwitch(bool isOn) : isOn_(isOn) {
    track_->setStyleName(ON_TRACK_STYLE_NAME);
    thumb_->setStyleName(THUMB_STYLE_NAME);
}

void ToggleSwitch::applyStyles() {
    styleProvider<ToggleSwitch>().apply(*this);
}

void ToggleSwitch::commit() {
    label_->setFormat(look_.labelFormats.valueFor(isEnabled() ? State::UP : State::DISABLED, isOn_));
    setChildrenEnabled(*this, isEnabled());
}

Size ToggleSwitch::measure() {
    track_->validate();
    label_->validate();
    thumb_->validate();
    // Thumb and label must fit side by side: a track of 40, a thumb of 20 and a label of 30 give
    // 50.
    return {std::max(track_->preferredSize().width, thumb_->width() + label_->width()),
            std::max(track_->preferredSize().height, thumb_->height())};
}

void ToggleSwitch::layOut() {
    // A width of 60 and a thumb of 20 leave 40. On, the thumb is at 40 and a label of 30 at 5;
    // off, they are at 0 and 25.
    const double room = size().width - thumb_->width();
    track_->imposeSize(size().width, size().height);
    placeAt(*thumb_, {isOn_ ? room : 0, (size().height - thumb_->height()) / 2});
    placeAt(*label_,
            {(isOn_ ? 0 : thumb_->width()) + (room - label_->width()) / 2, (size().height - label_->height()) / 2});
}

} // namespace quillane::kit
