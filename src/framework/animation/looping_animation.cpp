/*
 * Shows one image of a list at a time and moves on after a set number of advances. start and
 * pauseAnimation put the object on and off AnimationManager, whose advances lead to changeFrame
 * and then stepCurrentFrame, which handles the ends of the range. The colour flash is counted by
 * the same advances, so it runs down only while the animation is on the manager.
 */
#include "framework/animation/looping_animation.h"

#include <utility>

#include "framework/animation/animation_manager.h"
#include "framework/util/asset_loader.h"
#include "platform/display/image_file.h"
#include "platform/runtime/errors.h"

namespace quillane::framework {

LoopingAnimation::LoopingAnimation(int framerate, bool pingpong, bool loop) : pingpong(pingpong), loop(loop) {
    setFrameRate(framerate);
}

void LoopingAnimation::addFrameFromPNG(ByteView embeddedPNG) {
    addFrameFromTexture(textureFromImageFile(embeddedPNG));
}

void LoopingAnimation::addFrameFromTextureName(std::string_view textureName) {
    addFrameFromTexture(AssetLoader::assets().getTexture(textureName));
}

void LoopingAnimation::addFrame(std::shared_ptr<Image> image) {
    addChild(image);
    // Subtracts from the position instead of replacing it, so an offset set beforehand survives: a
    // 40 by 20 image at (5, 0) goes to (-15, -10).
    image->setPosition(image->position() - Point{image->width() / 2, image->height() / 2});
    if (!frames_.empty()) image->setVisible(false);
    frames_.push_back(std::move(image));
    ++lastFrame_;
}

void LoopingAnimation::advanceFrame(double /*time*/) {
    if (frames_.empty()) return;
    const auto keptAlive = retain();
    if (++frameTimer_ > frameDelay_) changeFrame();

    // Also covers an animation destroyed during changeFrame: destroy zeroes the duration, so the
    // emptied list is not indexed below.
    if (flashDuration_ == 0) return;
    if (--flashDuration_ == 0) {
        stopFlashing();
    } else {
        frames_[currentFrame_]->setColor(colorToFlash_);
    }
}

void LoopingAnimation::changeFrame() {
    // Hiding comes before showing, because a copied frame shares its image with the original and
    // would otherwise vanish.
    frames_[currentFrame_]->setVisible(false);
    if (flashDuration_ > 0) frames_[currentFrame_]->setColor(WHITE);
    stepCurrentFrame();
    frameTimer_ = 0;
    // A listener may have destroyed the animation as it finished.
    if (!frames_.empty()) frames_[currentFrame_]->setVisible(true);
}

void LoopingAnimation::stepCurrentFrame() {
    currentFrame_ += reverse ? -1 : 1;
    if (currentFrame_ > lastFrame_) {
        if (!loop) {
            animationFinished();
        } else if (pingpong) {
            // The index is one past the end here: in a range of 0 to 3 it goes from 4 to 2, so the
            // end frame is not shown twice running. A one-frame range lands below its start and is
            // put right further down.
            currentFrame_ -= 2;
            reverse = true;
        } else {
            currentFrame_ = firstFrame_;
        }
    }
    if (currentFrame_ >= firstFrame_) return;

    currentFrame_ = firstFrame_;
    if (!loop) return pauseAnimation();
    if (firstFrame_ < lastFrame_) ++currentFrame_;
    reverse = false;
}

void LoopingAnimation::animationFinished() {
    currentFrame_ = lastFrame_;
    pauseAnimation();
    // The index is valid and the animation off the manager before listeners run, so one of them
    // may restart or destroy it.
    dispatch(Event::COMPLETE);
    if (hideWhenFinished) setVisible(false);
}

void LoopingAnimation::start() {
    AnimationManager::addLoopingAnimation(this);
}

void LoopingAnimation::stop() {
    if (!frames_.empty()) showOnly(firstFrame_);
    pauseAnimation();
}

void LoopingAnimation::pauseAnimation() {
    AnimationManager::removeLoopingAnimation(this);
}

void LoopingAnimation::stopAtFrame(std::uint32_t frame) {
    showOnly(checked(frame));
    pauseAnimation();
}

void LoopingAnimation::playFromFrame(std::uint32_t frame, bool reverse) {
    showOnly(checked(frame));
    this->reverse = reverse;
    frameTimer_ = 0;
    start();
}

int LoopingAnimation::checked(std::uint32_t frame) const {
    if (frame >= frames_.size()) throw IllegalOperationError("Error LA1: Frame index out of bounds");
    return static_cast<int>(frame);
}

void LoopingAnimation::hideAllFrames() {
    for (const auto& image : frames_) image->setVisible(false);
}

void LoopingAnimation::showOnly(int frame) {
    hideAllFrames();
    currentFrame_ = frame;
    frames_[frame]->setVisible(true);
}

void LoopingAnimation::flashColor(Color color, std::uint32_t duration) {
    colorToFlash_ = color;
    flashDuration_ = duration;
    if (!frames_.empty()) frames_[currentFrame_]->setColor(color);
    start();
}

void LoopingAnimation::stopFlashing() {
    flashDuration_ = 0;
    for (const auto& image : frames_) image->setColor(WHITE);
    if (firstFrame_ == lastFrame_) stop();
}

void LoopingAnimation::setFirstFrame(std::uint32_t frame) {
    // Without frames the last index is -1, which lastFrame() returns as a huge unsigned number
    // that no frame would exceed.
    if (frames_.empty() || frame > lastFrame()) {
        throw ArgumentError("Error LA2: First frame cannot be greater than last frame!");
    }
    constrainFrames(frame, lastFrame_);
}

void LoopingAnimation::setLastFrame(std::uint32_t frame) {
    if (frame < firstFrame()) throw ArgumentError("Error LA3: Last frame cannot be less than first frame!");
    lastFrame_ = checked(frame);
}

void LoopingAnimation::constrainFrames(std::uint32_t newFirstFrame, std::uint32_t newLastFrame) {
    const int first = checked(newFirstFrame), last = checked(newLastFrame);
    firstFrame_ = first;
    lastFrame_ = last;
    // An index past the new end stays where it is; the next forward step then treats it as having
    // reached the end.
    if (currentFrame_ < first) showOnly(first);
}

void LoopingAnimation::setFrameRate(int rate) {
    if (rate <= 0) throw ArgumentError("Error LA4: Frame rate must be greater than zero!");
    // The fraction is dropped: a rate of 25 gives 2, which is three advances a frame, and a rate
    // above 60 gives 0, a change on each advance.
    frameDelay_ = FRAMES_PER_SECOND / rate;
}

void LoopingAnimation::destroy() {
    pauseAnimation();
    removeChildren(true);
    frames_.clear();
    currentFrame_ = firstFrame_ = 0;
    lastFrame_ = -1;
    flashDuration_ = 0;
}

} // namespace quillane::framework
