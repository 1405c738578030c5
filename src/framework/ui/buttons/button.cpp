/*
 * Builds the graphics and turns one touch at a time into a pressed look, a released look and a
 * trigger. `onTouch` follows the touch whose id is in `touchId_` and ignores others until that one
 * ends or events are disabled. The scale is noted when the touch begins and written back at each
 * release, so a change of scale made in between is lost.
 */
#include "framework/ui/buttons/button.h"

#include "framework/sound/sound_manager.h"
#include "framework/util/asset_loader.h"
#include "platform/display/image_file.h"
#include "platform/display/stage.h"
#include "platform/runtime/errors.h"

namespace quillane::framework {

namespace {

constexpr double PRESSED_SCALE = 0.9;

// Has one overload for each alternative of `Graphic`. Files and names are turned into a texture
// first, and a null texture gives no graphic at all.
struct GraphicMaker {
    using Result = std::shared_ptr<DisplayObject>;

    Result operator()(std::monostate) const { return nullptr; }
    Result operator()(const Result& object) const { return object; }
    Result operator()(const TexturePtr& texture) const { return texture ? std::make_shared<Image>(texture) : nullptr; }
    Result operator()(ByteView file) const { return (*this)(textureFromImageFile(file)); }
    Result operator()(const std::string& name) const { return (*this)(AssetLoader::assets().getTexture(name)); }
};

} // namespace

Button::Button(const Graphic& unpressedGraphic, const Graphic& pressedGraphic, std::string soundEffectName)
    : soundEffectName_(std::move(soundEffectName)) {
    unpressedGraphic_ = addGraphic(unpressedGraphic);
    // A pressed graphic therefore implies an unpressed one, which `showPressedGraphic` relies on
    // when it tests only the former.
    if (unpressedGraphic_) pressedGraphic_ = addGraphic(pressedGraphic);
    showPressedGraphic(false);
}

std::shared_ptr<DisplayObject> Button::addGraphic(const Graphic& graphic) {
    std::shared_ptr<DisplayObject> object = std::visit(GraphicMaker(), graphic);
    if (object) {
        addChild(object);
        object->alignPivot();
    }
    return object;
}

void Button::showPressedGraphic(bool shown) {
    if (!pressedGraphic_) return;
    unpressedGraphic_->setVisible(!shown);
    pressedGraphic_->setVisible(shown);
}

void Button::centerHorizontallyOnStage() {
    if (!stage()) throw IllegalOperationError("Error: The button is not on the stage");
    setX(stage()->stageWidth() / 2.0);
}

void Button::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch;
    if (touch.phase == TouchPhase::BEGAN && touchId_ == Touch::NONE) {
        touchId_ = touch.id;
        prevScaleX_ = scaleX();
        prevScaleY_ = scaleY();
        setStatePressed();
    } else if (touch.id == touchId_ && touch.phase == TouchPhase::MOVED) {
        // Acts only when the touch crosses the edge. Each release restores the noted scale, so
        // going out and in again gives 1, 0.9, 1, 0.9 and does not shrink further.
        if (isUnder(touch) != pressed_) pressed_ ? setStateReleased() : setStatePressed();
    } else if (touch.id == touchId_ && touch.phase == TouchPhase::ENDED) {
        touchId_ = Touch::NONE;
        setStateReleased();
        // Tested after the release has restored the size: a button 100 wide reaches 45 from its
        // centre while shrunk, yet a lift at 48 counts. Triggering comes last, so that listeners
        // find the button at rest.
        if (isUnder(touch)) trigger();
    }
}

bool Button::isUnder(const Touch& touch) const {
    const Point whole{std::trunc(touch.position.x), std::trunc(touch.position.y)};
    // A cancelled touch is never under the button, so its end releases without triggering.
    return !touch.isCancelled && boundsIn(nullptr).contains(whole);
}

void Button::setStatePressed() {
    pressed_ = true;
    if (pressedGraphic_) return showPressedGraphic(true);
    setScaleX(scaleX() * PRESSED_SCALE);
    setScaleY(scaleY() * PRESSED_SCALE);
}

void Button::setStateReleased() {
    pressed_ = false;
    showPressedGraphic(false);
    setScaleX(prevScaleX_);
    setScaleY(prevScaleY_);
}

void Button::trigger() {
    dispatch(Event::TRIGGERED, true);
    // Unless effects are muted, a named sound needs an initialized SoundManager, and `playEffect`
    // throws after the listeners have been told.
    if (!soundEffectName_.empty()) SoundManager::playEffect(soundEffectName_);
}

void Button::enableEvents() {
    listen(TouchEvent::TOUCH, this, &Button::onTouch);
    setTouchable(true);
}

void Button::disableEvents() {
    unlisten(TouchEvent::TOUCH, this, &Button::onTouch);
    setTouchable(false);
    // The end of a touch under way will not be heard.
    touchId_ = Touch::NONE;
    // Only for a button that is held down, because a release writes the noted scale, which is 1
    // before the first touch, over the present one.
    if (pressed_) setStateReleased();
}

void Button::destroy() {
    unpressedGraphic_.reset();
    pressedGraphic_.reset();
    UIComponent::destroy();
}

} // namespace quillane::framework
