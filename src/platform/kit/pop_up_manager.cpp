/*
 * Wraps each pop-up in a PopUpLayer, a control of the stage's size that is added to the stage. No
 * separate record is kept: an object is a pop-up while its parent is such a layer, and the order
 * of the stage's children decides what a modal one blocks.
 */
#include "platform/kit/pop_up_manager.h"

#include "platform/display/engine.h"
#include "platform/kit/defaults.h"
#include "platform/kit/layout.h"

namespace quillane::kit {

namespace {

/// As large as the stage; holds one pop-up and leaves with it.
class PopUpLayer final : public Control {
public:
    explicit PopUpLayer(PopUpOptions options) : options_(options) {
        if (options.isModal) setHitArea(HitArea::CHILDREN_AND_BOX);
        // The layer takes its size from the stage, so a resize must have it measured and centred
        // again.
        mainStage().listen(Event::RESIZE, this, &PopUpLayer::invalidate);
    }

    bool isModal() const { return options_.isModal; }

protected:
    void childrenChanged() override {
        // Runs however the pop-up was taken out, so no empty modal layer stays behind to block the
        // stage.
        if (children().empty()) removeFromParent();
    }

    Size measure() override { return {1.0 * mainStage().stageWidth(), 1.0 * mainStage().stageHeight()}; }

    void layOut() override {
        if (!options_.isCentered || children().empty()) return;
        DisplayObject& popUp = *children().front();
        // Centring reads the size just below, so a control has to settle it first.
        if (auto* control = dynamic_cast<Control*>(&popUp)) control->validate();
        placeAt(popUp, {(size().width - popUp.width()) / 2, (size().height - popUp.height()) / 2});
    }

    void paint(const Painter& painter) const override {
        if (isModal()) defaults().popUpOverlay.paint(painter, box());
        Control::paint(painter);
    }

private:
    PopUpOptions options_;
};

/// The place of the topmost modal layer among the stage's children, or -1.
int topModalIndex() {
    const auto& children = mainStage().children();
    // Goes from the top down, so the first modal layer found is the topmost; others above it are
    // passed over.
    for (int index = mainStage().numChildren() - 1; index >= 0; --index) {
        const auto* layer = dynamic_cast<const PopUpLayer*>(children[static_cast<std::size_t>(index)].get());
        if (layer && layer->isModal()) return index;
    }
    return -1;
}

} // namespace

void PopUpManager::addPopUp(std::shared_ptr<DisplayObject> popUp, PopUpOptions options) {
    const auto layer = std::make_shared<PopUpLayer>(options);
    layer->addChild(std::move(popUp));
    mainStage().addChild(layer);
    layer->validate();
}

void PopUpManager::removePopUp(DisplayObject& popUp, bool dispose) {
    if (isPopUp(popUp)) popUp.removeFromParent(dispose);
}

bool PopUpManager::isPopUp(const DisplayObject& object) {
    return dynamic_cast<const PopUpLayer*>(object.parent()) != nullptr;
}

bool PopUpManager::hasModalPopUp() {
    return topModalIndex() >= 0;
}

bool PopUpManager::isBlocked(const DisplayObject& object) {
    // Climbs to the ancestor that lies directly on the stage. For an object that is not on the
    // stage this ends at null, which counts as not blocked.
    const DisplayObject* top = &object;
    while (top && top->parent() != &mainStage()) top = top->parent();
    // With the topmost modal layer at 3, something within child 1 is blocked, but not the content
    // of layer 3 or 4. Without a modal layer the index is -1, and nothing is below it.
    return top && mainStage().childIndex(*top) < topModalIndex();
}

} // namespace quillane::kit
