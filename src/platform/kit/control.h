// The base of every control: a box with a size of its own, that invalidates when a property changes and validates once
// before it is drawn or touched, or when asked.
//
// Validation is three steps, each a hook: `commit` hands the properties on to the parts, `measure` gives the natural
// size, and `layOut` places the parts in the size that came of it. A control whose size has changed then sends
// Event::RESIZE and invalidates the control that holds it. The natural height may depend on the width that a control
// is given, but the natural width depends on no size that is imposed, so a layout settles the widths first.
//
// A kind keeps what a theme sets (skins, formats, paddings) in one plain struct, `Look`, and offers `look()` and
// `editLook()`; the second invalidates.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/sprite.h"

namespace quillane::kit {

enum class Direction { HORIZONTAL, VERTICAL };

constexpr double lengthAlong(Direction direction, Size size) {
    return direction == Direction::HORIZONTAL ? size.width : size.height;
}

constexpr double lengthAcross(Direction direction, Size size) {
    return direction == Direction::HORIZONTAL ? size.height : size.width;
}

struct Insets {
    double top = 0, right = 0, bottom = 0, left = 0;

    static constexpr Insets all(double inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Insets&) const = default;
    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }
};

/// A distance from the container's edge or centre or, with `to`, from the facing edge or the centre of a sibling.
struct Anchor {
    double distance = 0;
    Watched<DisplayObject> to;
};

/// A control's wishes to the layout of the group that holds it.
struct LayoutData {
    std::optional<Anchor> top, right, bottom, left, horizontalCenter, verticalCenter; // to an anchor layout
    std::optional<double> percentWidth, percentHeight;
    bool includeInLayout = true;
};

class Control : public Sprite {
public:
    static constexpr EventType<Event> FOCUS_IN{"focusIn"};
    static constexpr EventType<Event> FOCUS_OUT{"focusOut"};

    Control();

    virtual void invalidate();
    /// Initialises the control if it has not been, and brings it and all in it up to date. It need not be on a stage.
    void validate();

    /// The size as displayed, scale included; up to date after `validate`. Setting it resizes the control, leaves its
    /// scale alone and holds against the limits below. NOT_A_NUMBER goes back to the natural size.
    double width() const override { return size_.width * std::abs(scaleX()); }
    double height() const override { return size_.height * std::abs(scaleY()); }
    void setWidth(double width) override;
    void setHeight(double height) override;

    void setVisible(bool visible) override;

    /// Limits of the natural size. Where they clash, the maximum holds.
    Size maxSize() const { return maxSize_; }
    void setMinWidth(double width) { update(minSize_.width, width); }
    void setMinHeight(double height) { update(minSize_.height, height); }
    void setMaxWidth(double width) { update(maxSize_.width, width); }
    void setMaxHeight(double height) { update(maxSize_.height, height); }
    /// A smaller control still takes the touches in an area this large around its centre.
    void setMinTouchSize(Size size) { minTouchSize_ = size; }

    /// The size in the control's own frame.
    Size size() const { return size_; }
    /// For layouts: the size that the control would have if none were imposed on it.
    Size preferredSize() const { return preferredSize_; }
    /// For layouts: a size that holds against any other, without making the control forget the one that it prefers.
    void imposeSize(std::optional<double> width, std::optional<double> height);
    void imposeLength(Direction direction, std::optional<double> length);

    const LayoutData& layoutData() const { return layoutData_; }
    void setLayoutData(LayoutData data);

    virtual bool isEnabled() const { return isEnabled_; }
    virtual void setEnabled(bool enabled) { update(isEnabled_, enabled); }

    /// The theme styles a control by its names when it initialises, and again whenever they change.
    const std::vector<std::string>& styleNames() const { return styleNames_; }
    bool hasStyleName(std::string_view name) const;
    void addStyleName(std::string_view name);
    void removeStyleName(std::string_view name);
    /// Makes it the only one.
    void setStyleName(std::string_view name);

    /// Whether the focus manager may give the control the keyboard. Only kinds that use the keyboard start with true.
    bool isFocusEnabled() const { return isFocusEnabled_; }
    void setFocusEnabled(bool enabled) { isFocusEnabled_ = enabled; }
    bool hasFocus() const { return hasFocus_; }

protected:
    /// What counts as a touch on the control.
    enum class HitArea { CHILDREN, CHILDREN_AND_BOX, BOX };

    /// Runs once, when the control first reaches a stage or validates; the style is applied right after it.
    virtual void initialize() {}
    /// Each kind that a theme styles overrides this with `styleProvider<Kind>().apply(*this)`.
    virtual void applyStyles() {}
    virtual void commit() {}
    virtual Size measure() { return {}; }
    virtual void layOut() {}
    /// The space bar or Enter, after Tab has given the control the focus. Tells whether the control acts on them.
    virtual bool activate() { return false; }

    bool isInitialized() const { return isInitialized_; }
    /// The size that has been imposed or set, if any: what `measure` has to fit into, as by wrapping a text.
    std::optional<double> fixedWidth() const { return imposedWidth_ ? imposedWidth_ : explicitWidth_; }
    std::optional<double> fixedHeight() const { return imposedHeight_ ? imposedHeight_ : explicitHeight_; }
    /// For `measure`: the width that will come of that natural width.
    double widthFor(double naturalWidth) const;
    /// The control's own rectangle.
    Rect box() const { return {0, 0, size_.width, size_.height}; }
    void setHitArea(HitArea area) { hitArea_ = area; }

    /// Sets a property, invalidates if that changed it, and tells whether it did.
    template <class T>
    bool update(T& field, std::type_identity_t<T> value) {
        if (field == value) return false;
        field = std::move(value);
        invalidate();
        return true;
    }

    /// Hands out a property to be changed in place.
    template <class T>
    T& edit(T& field) {
        invalidate();
        return field;
    }

    /// The bounds are the box, whatever sticks out of it.
    void extendBounds(Extent& extent, const Matrix& transform) const override;
    DisplayObject* hitTestContent(Point point) override;

private:
    friend class FocusManager;
    friend class ValidationQueue;

    enum class Step { IDLE, COMMITTING, LAYING_OUT };

    void onAddedToStage();
    void initializeOnce();
    void restyle();
    void enqueue();
    void runSteps();
    void resolveSize();
    void invalidateHolder();
    /// For the focus manager: sends FOCUS_IN or FOCUS_OUT.
    void setFocused(bool focused);

    Size size_;
    Size preferredSize_;
    Size naturalSize_;
    Size announcedSize_;
    Size announcedPreferredSize_;
    Size minSize_;
    Size maxSize_{INFINITE, INFINITE};
    Size minTouchSize_;
    std::optional<double> explicitWidth_, explicitHeight_;
    std::optional<double> imposedWidth_, imposedHeight_;
    LayoutData layoutData_;
    std::vector<std::string> styleNames_;
    HitArea hitArea_ = HitArea::CHILDREN;
    Step step_ = Step::IDLE;
    bool isInitialized_ = false;
    bool isInvalid_ = true;
    bool isQueued_ = false;
    bool isEnabled_ = true;
    bool isFocusEnabled_ = false;
    bool hasFocus_ = false;
};

} // namespace quillane::kit
