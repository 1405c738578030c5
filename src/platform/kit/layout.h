// The ways in which a container places its items, each a plain value. An item may be any display object and is placed
// by its bounds, on whole units; only a control can be resized or carry LayoutData. A hidden item keeps its place.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <variant>

#include "platform/kit/control.h"

namespace quillane::kit {

/// Leaves the items where they are, and reaches as far as they do.
struct FreeLayout {
    bool operator==(const FreeLayout&) const = default;
};

/// A row or a column. A percentage in an item's LayoutData counts across it.
template <Direction>
struct LineLayout {
    bool operator==(const LineLayout&) const = default;

    double gap = 0;
    Insets padding;
    HAlign horizontalAlign = HAlign::LEFT;
    VAlign verticalAlign = VAlign::TOP;
    bool isJustified = false; // stretches every item across the line
};

using HorizontalLayout = LineLayout<Direction::HORIZONTAL>;
using VerticalLayout = LineLayout<Direction::VERTICAL>;

/// Places each item by the anchors of its LayoutData. Anchors at opposite edges stretch it; otherwise a centre anchor
/// holds against an edge. The natural size is the least in which every item fits at the size that it prefers.
/// Anchors that lead in a circle throw an IllegalOperationError.
struct AnchorLayout {
    bool operator==(const AnchorLayout&) const = default;
};

using Layout = std::variant<FreeLayout, HorizontalLayout, VerticalLayout, AnchorLayout>;
using LayoutItems = std::span<const std::shared_ptr<DisplayObject>>;

/// Validates the items and gives the length that they need. The width comes first: arrange the items in it before
/// asking for the height, since a text that wraps is as high as its width makes it.
double measureItems(const Layout& layout, LayoutItems items, Direction direction);
/// Sizes and places the items along one direction of a container of that length.
void arrangeItems(const Layout& layout, LayoutItems items, Direction direction, double length);

/// Moves an object so that the top left corner of its bounds lies on the whole unit nearest to `corner`.
void placeAt(DisplayObject& object, Point corner);

} // namespace quillane::kit
