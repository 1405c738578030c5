#include "app/ui/tooltip_decorator.h"

#include "platform/display/engine.h"
#include "platform/kit/label.h"

namespace quillane::app {

namespace {

/// There is one mouse, and so at most one tooltip. The texts live in the listeners, and go with their objects.
class Tooltip final : public Object {
public:
    void onTouch(const Touch& touch, const DisplayObject& object, const std::string& text) {
        // The mouse hovers again as soon as it is released, but the tooltip would lie over what the click has opened.
        touch.phase == TouchPhase::HOVER&& touch.position != lastRelease_ ? show(object, text) : hide(object);
    }

    /// Every release, wherever it is: one on a button that closes a question may open a list under the mouse.
    void onStageTouch(const TouchEvent& event) {
        if (event.touch.phase == TouchPhase::ENDED) lastRelease_ = event.touch.position;
    }

    void show(const DisplayObject& object, const std::string& text) {
        if (label_) label_->removeFromParent(true);
        object_ = &object;
        label_ = mainStage().add<kit::Label>(text);
        label_->setBackground(kit::Skin::solid(TooltipDecorator::TOOLTIP_BACKGROUND_COLOR));
        label_->setPadding(kit::Insets::all(5));
        label_->setTouchable(false);
        label_->validate();
        const Rect bounds = object.boundsIn(nullptr);
        label_->setPosition(std::min(bounds.x + 25, mainStage().stageWidth() - label_->width()),
                            std::max(bounds.y - 15, 0.0));
    }

    void hide(const DisplayObject& object) {
        if (label_ && object_ == &object) std::exchange(label_, nullptr)->removeFromParent(true);
    }

private:
    std::shared_ptr<kit::Label> label_;
    const DisplayObject* object_ = nullptr; // only compared
    std::optional<Point> lastRelease_;
};

} // namespace

void TooltipDecorator::addTooltip(DisplayObject& object, std::string text) {
    if (host().windowSystem.screen().supportsTouch) return;
    Tooltip& tooltip = perRun<Tooltip>();
    mainStage().listen(TouchEvent::TOUCH, &tooltip, &Tooltip::onStageTouch);
    object.unlisten(TouchEvent::TOUCH, &tooltip);
    object.unlisten(Event::REMOVED_FROM_STAGE, &tooltip);
    object.listen(TouchEvent::TOUCH, &tooltip, [&tooltip, &object, text = std::move(text)](const TouchEvent& event) {
        tooltip.onTouch(event.touch, object, text);
    });
    object.listen(Event::REMOVED_FROM_STAGE, &tooltip, [&tooltip, &object] { tooltip.hide(object); });
}

} // namespace quillane::app
