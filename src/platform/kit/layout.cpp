#include "platform/kit/layout.h"

#include <algorithm>

#include "platform/runtime/errors.h"

namespace quillane::kit {

namespace {

constexpr double ROUNDING_ERROR = 1e-6;

/// Rounds as `roundToInt` does, so that two edges a whole length apart stay so, also either side of 0.
double onWholeUnit(double coordinate) {
    return roundToInt(coordinate + ROUNDING_ERROR);
}

/// One item, seen along one direction.
class Item {
public:
    Item(DisplayObject& object, Direction direction)
        : object_(object),
          control_(dynamic_cast<Control*>(&object)),
          isHorizontal_(direction == Direction::HORIZONTAL) {
        if (control_) control_->validate();
    }

    bool isIncluded() const { return data().includeInLayout; }
    const std::optional<Anchor>& startAnchor() const { return pick(data().left, data().top); }
    const std::optional<Anchor>& endAnchor() const { return pick(data().right, data().bottom); }
    const std::optional<Anchor>& centerAnchor() const { return pick(data().horizontalCenter, data().verticalCenter); }

    /// Its percentage of a length, if it has one.
    std::optional<double> shareOf(double room) const {
        const std::optional<double>& percent = pick(data().percentWidth, data().percentHeight);
        return percent ? std::optional(room * *percent / 100) : std::nullopt;
    }

    double start() const { return pick(object_.bounds().x, object_.bounds().y); }
    double length() const { return pick(object_.bounds().width, object_.bounds().height); }
    double preferredLength() const {
        return control_ ? lengthAlong(direction(), control_->preferredSize()) * scale() : length();
    }

    /// With no length, the control goes back to the one that it prefers.
    void resize(std::optional<double> length) const {
        if (!control_ || scale() == 0) return;
        control_->imposeLength(direction(), length ? std::optional(*length / scale()) : std::nullopt);
        control_->validate();
    }

    void moveTo(double coordinate) const {
        const double origin = onWholeUnit(coordinate) + (pick(object_.x(), object_.y()) - start());
        isHorizontal_ ? object_.setX(origin) : object_.setY(origin);
    }

private:
    const LayoutData& data() const {
        static const LayoutData NONE;
        return control_ ? control_->layoutData() : NONE;
    }

    template <class T>
    const T& pick(const T& horizontal, const T& vertical) const {
        return isHorizontal_ ? horizontal : vertical;
    }

    Direction direction() const { return isHorizontal_ ? Direction::HORIZONTAL : Direction::VERTICAL; }
    double scale() const { return std::abs(pick(object_.scaleX(), object_.scaleY())); }

    DisplayObject& object_;
    Control* control_;
    bool isHorizontal_;
};

/// The items of a container, seen along one direction.
struct Axis {
    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& object : items) {
            if (const Item item(*object, direction); item.isIncluded()) visit(item);
        }
    }

    LayoutItems items;
    Direction direction;
};

// Free

double measure(const FreeLayout&, const Axis& axis) {
    double reach = 0;
    axis.forEach([&reach](const Item& item) { reach = std::max(reach, item.start() + item.length()); });
    return reach;
}

void arrange(const FreeLayout&, const Axis&, double) {}

// Rows and columns

template <Direction LINE>
double measure(const LineLayout<LINE>& layout, const Axis& axis) {
    double length = 0, gap = 0;
    axis.forEach([&](const Item& item) {
        length = axis.direction == LINE ? length + std::exchange(gap, layout.gap) + item.preferredLength()
                                        : std::max(length, item.preferredLength());
    });
    return length + (axis.direction == Direction::HORIZONTAL ? layout.padding.horizontal() : layout.padding.vertical());
}

template <Direction LINE>
void arrange(const LineLayout<LINE>& layout, const Axis& axis, double length) {
    const bool isHorizontal = axis.direction == Direction::HORIZONTAL;
    const double start = isHorizontal ? layout.padding.left : layout.padding.top;
    const double share = isHorizontal ? shareBefore(layout.horizontalAlign) : shareBefore(layout.verticalAlign);
    if (axis.direction == LINE) {
        double next = start + (length - measure(layout, axis)) * share;
        axis.forEach([&](const Item& item) {
            item.resize(std::nullopt);
            item.moveTo(next);
            next += item.length() + layout.gap;
        });
        return;
    }
    const double room = length - (isHorizontal ? layout.padding.horizontal() : layout.padding.vertical());
    axis.forEach([&](const Item& item) {
        item.resize(layout.isJustified ? room : item.shareOf(room));
        item.moveTo(start + (room - item.length()) * share);
    });
}

// Anchors

/// A coordinate or a length in a container whose own length is still open: fixed + share * that length.
struct Linear {
    Linear operator+(double distance) const { return {fixed + distance, share}; }
    Linear operator+(Linear other) const { return {fixed + other.fixed, share + other.share}; }
    Linear operator-(Linear other) const { return *this + other * -1; }
    Linear operator*(double factor) const { return {fixed * factor, share * factor}; }

    double in(double length) const { return fixed + share * length; }
    /// The least length of the container for which it is not negative, or 0 if growing does not help.
    double neededLength() const { return share > 0 ? -fixed / share : 0; }

    double fixed = 0, share = 0;
};

struct Span {
    Linear center() const { return (start + end) * 0.5; }

    Linear start, end;
    bool isStretched = false;
};

constexpr Span CONTAINER{{0, 0}, {0, 1}};

Span spanOf(const Item& item, const Axis& axis, std::size_t depth = 0) {
    if (depth > axis.items.size()) throw IllegalOperationError("Error: The anchors of a layout lead in a circle");
    const auto reference = [&](const Anchor& anchor) {
        return anchor.to ? spanOf(Item(*anchor.to, axis.direction), axis, depth + 1) : CONTAINER;
    };
    const auto startBy = [&](const Anchor& anchor) {
        return (anchor.to ? reference(anchor).end : CONTAINER.start) + anchor.distance;
    };
    const auto endBy = [&](const Anchor& anchor) {
        return (anchor.to ? reference(anchor).start : CONTAINER.end) + -anchor.distance;
    };

    const auto &before = item.startAnchor(), &after = item.endAnchor(), &center = item.centerAnchor();
    if (before && after) return {startBy(*before), endBy(*after), true};

    const std::optional<double> share = item.shareOf(1);
    const Linear length = share ? Linear{0, *share} : Linear{item.preferredLength()};
    const Linear start = center   ? reference(*center).center() + center->distance - length * 0.5
                         : before ? startBy(*before)
                         : after  ? endBy(*after) - length
                                  : Linear{item.start()};
    return {start, start + length, share.has_value()};
}

double measure(const AnchorLayout&, const Axis& axis) {
    double length = 0;
    axis.forEach([&](const Item& item) {
        const Span span = spanOf(item, axis);
        for (const Linear room :
             {span.start, CONTAINER.end - span.end, span.end - span.start + -item.preferredLength()}) {
            length = std::max(length, room.neededLength());
        }
    });
    return std::ceil(length - ROUNDING_ERROR);
}

void arrange(const AnchorLayout&, const Axis& axis, double length) {
    axis.forEach([&](const Item& item) {
        const Span span = spanOf(item, axis);
        const double start = span.start.in(length);
        item.resize(span.isStretched ? std::optional(onWholeUnit(span.end.in(length)) - onWholeUnit(start))
                                     : std::nullopt);
        if (item.startAnchor() || item.endAnchor() || item.centerAnchor()) item.moveTo(start);
    });
}

} // namespace

double measureItems(const Layout& layout, LayoutItems items, Direction direction) {
    return std::visit([&](const auto& kind) { return measure(kind, {items, direction}); }, layout);
}

void arrangeItems(const Layout& layout, LayoutItems items, Direction direction, double length) {
    std::visit([&](const auto& kind) { arrange(kind, {items, direction}, length); }, layout);
}

void placeAt(DisplayObject& object, Point corner) {
    Item(object, Direction::HORIZONTAL).moveTo(corner.x);
    Item(object, Direction::VERTICAL).moveTo(corner.y);
}

} // namespace quillane::kit
