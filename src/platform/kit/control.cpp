/*
 * Keeps controls up to date by queueing the invalid ones and validating them when the engine asks.
 * A change marks a control invalid and, if it is on a stage, queues it; validation then commits,
 * measures, resolves the size and lays out, in that order, because each step uses the result of
 * the one before. A control that comes out at another size, or prefers another, invalidates the
 * nearest control above it, so changes travel upwards until the sizes settle.
 */
#include "platform/kit/control.h"

#include <algorithm>

#include "platform/display/engine.h"
#include "platform/kit/focus_manager.h"

namespace quillane::kit {

/// The invalid controls on the stage, validated whenever the engine asks.
class ValidationQueue : public Object {
public:
    ValidationQueue() { Engine::current().listen(Engine::VALIDATE, this, &ValidationQueue::validateAll); }

    void add(Control& control) {
        // The flag keeps a control from waiting twice. It is cleared before validation, so a
        // control that is invalidated again while it lays out can rejoin the queue.
        if (!std::exchange(control.isQueued_, true)) waiting_.emplace_back(&control);
    }

private:
    void validateAll() {
        FocusManager::review();
        // Controls that never settle between them carry on in the next frame instead of hanging this one.
        constexpr int MAX_VALIDATIONS = 10000;
        for (int i = 0; i < MAX_VALIDATIONS && !waiting_.empty(); ++i) {
            // The newest first: a part is queued after its holder, which thus finds it measured.
            Control* control = waiting_.back().get();
            waiting_.pop_back();
            if (!control) continue;
            control->isQueued_ = false;
            // A control that has left the stage is passed over but stays invalid, and
            // onAddedToStage queues it again when it returns.
            if (control->stage()) control->validate();
        }
    }

    std::vector<Watched<Control>> waiting_;
};

namespace {

// Turns a displayed length into one in the control's own frame: 100 at a scale of -2 gives 50.
// Not-a-number gives no value, which clears the setting, and a scale of zero takes the length as
// it is, avoiding a division by zero.
std::optional<double> unscaled(double length, double scale) {
    if (std::isnan(length)) return std::nullopt;
    return std::max(0.0, scale == 0 ? length : length / std::abs(scale));
}

double limited(double length, double min, double max) {
    // The maximum is applied last and so wins a clash: a length of 40 with a minimum of 50 and a
    // maximum of 30 gives 30.
    return std::min(std::max(length, min), max);
}

void validateWithin(const Sprite& container) {
    // By index, because whoever hears a child resize may add or remove others.
    for (int i = 0; i < container.numChildren(); ++i) {
        DisplayObject* child = container.children()[static_cast<std::size_t>(i)].get();
        if (auto* control = dynamic_cast<Control*>(child)) {
            control->validate();
        } else if (const auto* sprite = dynamic_cast<Sprite*>(child)) {
            validateWithin(*sprite);
        }
    }
}

} // namespace

Control::Control() {
    listen(Event::ADDED_TO_STAGE, this, &Control::onAddedToStage);
}

void Control::onAddedToStage() {
    initializeOnce();
    if (isInvalid_) enqueue();
}

void Control::initializeOnce() {
    if (std::exchange(isInitialized_, true)) return;
    initialize();
    applyStyles();
}

void Control::invalidate() {
    if (step_ == Step::COMMITTING) return; // the steps that follow see the change
    isInvalid_ = true;
    enqueue();
}

void Control::enqueue() {
    if (stage()) perRun<ValidationQueue>().add(*this);
}

void Control::validate() {
    // A call that comes back to this control while its own steps run does nothing, which ends the
    // recursion.
    if (step_ != Step::IDLE) return;
    const Turn turn;
    initializeOnce();
    if (!isInvalid_) validateWithin(*this); // a part that comes out at another size invalidates this control
    // The flag falls before the steps run, so an invalidation during layOut raises it again and
    // asks for another pass.
    if (std::exchange(isInvalid_, false)) runSteps();
}

void Control::runSteps() {
    markChanged(); // a control may paint straight from its properties
    try {
        step_ = Step::COMMITTING;
        commit();
        naturalSize_ = measure();
        resolveSize();
        step_ = Step::LAYING_OUT;
        layOut();
        step_ = Step::IDLE;
    } catch (...) {
        step_ = Step::IDLE;
        throw;
    }

    // Compares with what was last announced, not with the size before the steps, because setWidth
    // and imposeSize change size_ at once. Their change would otherwise go unnoticed here.
    const bool isResized = std::exchange(announcedSize_, size_) != size_;
    const bool prefersAnother = std::exchange(announcedPreferredSize_, preferredSize_) != preferredSize_;
    if (isResized || prefersAnother) invalidateHolder();
    if (isResized) dispatch(Event::RESIZE);
}

void Control::resolveSize() {
    // With a natural width of 120, a maximum of 100 and an imposed 60, the preferred width is 100
    // and the actual one 60. An explicit width skips the limits.
    preferredSize_ = {explicitWidth_.value_or(limited(naturalSize_.width, minSize_.width, maxSize_.width)),
                      explicitHeight_.value_or(limited(naturalSize_.height, minSize_.height, maxSize_.height))};
    size_ = {imposedWidth_.value_or(preferredSize_.width), imposedHeight_.value_or(preferredSize_.height)};
}

double Control::widthFor(double naturalWidth) const {
    return fixedWidth().value_or(limited(naturalWidth, minSize_.width, maxSize_.width));
}

void Control::invalidateHolder() {
    for (Sprite* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        auto* holder = dynamic_cast<Control*>(ancestor);
        if (!holder) continue;
        if (holder->step_ == Step::IDLE) holder->invalidate(); // otherwise it is the holder that is asking
        return;
    }
}

void Control::setWidth(double width) {
    if (update(explicitWidth_, unscaled(width, scaleX()))) resolveSize();
}

void Control::setHeight(double height) {
    if (update(explicitHeight_, unscaled(height, scaleY()))) resolveSize();
}

void Control::imposeSize(std::optional<double> width, std::optional<double> height) {
    update(imposedWidth_, width ? unscaled(*width, 1) : width);
    update(imposedHeight_, height ? unscaled(*height, 1) : height);
    resolveSize();
}

void Control::imposeLength(Direction direction, std::optional<double> length) {
    direction == Direction::HORIZONTAL ? imposeSize(length, imposedHeight_) : imposeSize(imposedWidth_, length);
}

void Control::setVisible(bool visible) {
    if (visible == this->visible()) return;
    Sprite::setVisible(visible);
    // The control's own content is unaffected, so only its holder has to lay out again.
    invalidateHolder();
}

void Control::setLayoutData(LayoutData data) {
    layoutData_ = std::move(data);
    invalidateHolder();
}

bool Control::hasStyleName(std::string_view name) const {
    return std::find(styleNames_.begin(), styleNames_.end(), name) != styleNames_.end();
}

void Control::addStyleName(std::string_view name) {
    if (hasStyleName(name)) return;
    styleNames_.emplace_back(name);
    restyle();
}

void Control::removeStyleName(std::string_view name) {
    if (std::erase(styleNames_, name) > 0) restyle();
}

void Control::setStyleName(std::string_view name) {
    if (styleNames_.size() == 1 && styleNames_.front() == name) return;
    styleNames_ = {std::string(name)};
    restyle();
}

void Control::restyle() {
    invalidate();
    // Before initialisation the names are merely collected; initializeOnce then applies the style
    // once for all of them.
    if (isInitialized_) applyStyles();
}

void Control::setFocused(bool focused) {
    if (update(hasFocus_, focused)) dispatch(focused ? FOCUS_IN : FOCUS_OUT);
}

void Control::extendBounds(Extent& extent, const Matrix& transform) const {
    extent.include(box(), transform);
}

DisplayObject* Control::hitTestContent(Point point) {
    DisplayObject* child = hitArea_ == HitArea::BOX ? nullptr : Sprite::hitTestContent(point);
    if (child || hitArea_ == HitArea::CHILDREN) return child;
    const Size area{std::max(size_.width, minTouchSize_.width), std::max(size_.height, minTouchSize_.height)};
    // Centres the larger area on the control: a width of 20 with a minimum touch width of 44
    // reaches from -12 to 32.
    const Rect touchBox{(size_.width - area.width) / 2, (size_.height - area.height) / 2, area.width, area.height};
    return touchBox.contains(point) ? this : nullptr;
}

} // namespace quillane::kit
