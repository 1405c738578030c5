#include "platform/kit/header.h"

#include <algorithm>

#include "platform/kit/layout.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {

namespace {

/// A title that would have to be smaller than this to fit is left out.
constexpr double LEAST_TITLE_SCALE = 0.6;

} // namespace

Header::Header(std::string title) : title_(add<TextRenderer>(std::move(title))) {
    setHitArea(HitArea::CHILDREN_AND_BOX);
}

void Header::replaceItems(Items& side, Items items) {
    for (const auto& item : std::exchange(side, std::move(items))) {
        if (std::find(side.begin(), side.end(), item) == side.end()) removeChild(*item);
    }
    // The children are kept from left to right, which is the order in which Tab visits them.
    for (const Items& each : {leftItems_, rightItems_}) {
        for (const auto& item : each) addChild(item);
    }
    invalidate();
}

void Header::applyStyles() {
    styleProvider<Header>().apply(*this);
}

void Header::commit() {
    title_->setFormat(look_.titleFormat);
    title_->setVisible(!title().empty());
    for (const auto& child : children()) {
        if (auto* control = dynamic_cast<Control*>(child.get())) control->validate();
    }
}

Size Header::measureSide(const Items& side) const {
    Size total;
    double gap = 0;
    for (const auto& item : side) {
        if (!item->visible()) continue;
        total = {total.width + std::exchange(gap, look_.gap) + item->width(), std::max(total.height, item->height())};
    }
    return total;
}

double Header::roomBeside(Size side) const {
    return side.width > 0 ? side.width + look_.titleGap : 0;
}

Size Header::measure() {
    const Size left = measureSide(leftItems_), right = measureSide(rightItems_);
    const Size title = title_->visible() ? title_->preferredSize() : Size{};
    const Size skin = look_.background.naturalSize();
    return {std::max(skin.width, roomBeside(left) + title.width + roomBeside(right) + look_.padding.horizontal()),
            std::max(skin.height, std::max({left.height, title.height, right.height}) + look_.padding.vertical())};
}

double Header::topFor(double height) const {
    return look_.padding.top + (size().height - look_.padding.vertical() - height) / 2;
}

void Header::placeSide(const Items& side, double x) {
    for (const auto& item : side) {
        if (!item->visible()) continue;
        placeAt(*item, {x, topFor(item->height())});
        x += item->width() + look_.gap;
    }
}

void Header::layOut() {
    const Size left = measureSide(leftItems_), right = measureSide(rightItems_);
    const double rightEdge = size().width - look_.padding.right;
    placeSide(leftItems_, look_.padding.left);
    placeSide(rightItems_, rightEdge - right.width);

    // In the middle of the bar, unless the items of one side push it over.
    const double from = look_.padding.left + roomBeside(left), to = rightEdge - roomBeside(right);
    const double natural = title_->preferredSize().width, room = std::max(0.0, to - from);
    const double scale = natural > room ? room / natural : 1;
    const bool fits = scale >= LEAST_TITLE_SCALE;
    title_->setScale(fits ? scale : 1);
    title_->imposeSize(fits ? natural : 0, std::nullopt);
    const double width = title_->width();
    placeAt(*title_, {std::max(from, std::min((size().width - width) / 2, to - width)), topFor(title_->height())});
}

void Header::paint(const Painter& painter) const {
    look_.background.paint(painter, box());
    Control::paint(painter);
}

} // namespace quillane::kit
