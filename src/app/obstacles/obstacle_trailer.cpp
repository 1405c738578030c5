/*
 * Lays out one parking space from its body size, space width and rotation. The size setters store
 * their value and run alignParts, which places the body and the lines, then the check box, then
 * both collision outlines, one of which is measured from the placed lines. The check box itself
 * holds whether the space is filled, and its change event carries that to the body and its
 * outline.
 */
#include "app/obstacles/obstacle_trailer.h"

#include <algorithm>
#include <cmath>

#include "app/app_constants.h"
#include "app/obstacles/whole_pixels.h"
#include "framework/util/asset_loader.h"
#include "platform/display/image.h"

namespace quillane::app {

namespace {

constexpr Color BODY_COLOR = 0x484848;
constexpr double LINE_WIDTH = AppConstants::PARKING_LINE_WIDTH;
constexpr double CHECK_SCALE = byEdition(1.0, 1.5);
/// The least room between the check boxes of neighbouring spaces.
constexpr double CHECK_GAP = 2;

} // namespace

ObstacleTrailer::ObstacleTrailer(double width, double height, bool hideLinesWhenTrailerVisible)
    : spaceWidth_(width), hideLinesWhenTrailerVisible_(hideLinesWhenTrailerVisible) {
    // The lines and both outlines have to exist before drawWithTexture, because setBody ends in
    // alignParts, which uses them. The check box may still be absent, which updateCheckboxPosition
    // allows for.
    drawLines();
    setShowLines(!hideLinesWhenTrailerVisible);
    collisionBounds_ = add<framework::AdvancedCollisionBounds>();
    victoryBounds_ = add<framework::AdvancedCollisionBounds>();
    drawWithTexture(width, height);
    listen(Event::ADDED_TO_STAGE, this, &ObstacleTrailer::onAdded);
}

void ObstacleTrailer::draw(double width, double height) {
    setBody(std::make_shared<Quad>(1, 1), {width, height});
}

void ObstacleTrailer::drawWithTexture(double width, double height) {
    setBody(std::make_shared<Image>(framework::AssetLoader::assets().getTexture("Trailer")), {width, height});
}

void ObstacleTrailer::setBody(std::shared_ptr<Quad> body, Size size) {
    if (body_) {
        // The new body takes over the visibility, so an emptied space stays empty when it is
        // redrawn.
        body->setVisible(body_->visible());
        body_->removeFromParent(true);
    }
    body_ = std::move(body);
    body_->setColor(BODY_COLOR);
    addChildAt(body_, 0);
    bodySize_ = size;
    alignParts();
}

/// A line is one pixel long, so that its vertical scale is its length.
void ObstacleTrailer::drawLines() {
    for (auto* line : {&leftLine_, &rightLine_}) {
        *line = add<Quad>(LINE_WIDTH, 1, AppConstants::PARKING_LINE_COLOR);
        (*line)->alignPivot(HAlign::CENTER, VAlign::TOP);
    }
}

void ObstacleTrailer::onAdded() {
    unlisten(Event::ADDED_TO_STAGE, this, &ObstacleTrailer::onAdded);
    cbToggle_ = add<kit::Check>();
    cbToggle_->setScale(CHECK_SCALE);
    // Ticked before the listener is attached below, so this first tick does not run onToggle.
    cbToggle_->setSelected(true);
    cbToggle_->setFocusEnabled(false);
    cbToggle_->validate();
    updateCheckboxPosition();
    cbToggle_->listen(Event::CHANGE, this, &ObstacleTrailer::onToggle);
}

void ObstacleTrailer::onToggle() {
    body_->setVisible(isEnabled());
    collisionBounds_->enabled = isEnabled();
    if (hideLinesWhenTrailerVisible_) setShowLines(!isEnabled());
}

void ObstacleTrailer::setWidth(double width) {
    bodySize_.width = width;
    alignParts();
}

void ObstacleTrailer::setHeight(double height) {
    bodySize_.height = height;
    alignParts();
}

void ObstacleTrailer::setSpaceWidth(double spaceWidth) {
    spaceWidth_ = spaceWidth;
    alignParts();
}

void ObstacleTrailer::setRotation(double rotation) {
    Sprite::setRotation(rotation);
    updateCheckboxPosition();
}

void ObstacleTrailer::alignParts() {
    const auto [width, length] = bodySize_;
    const double offset = (spaceWidth_ - width) / 2;
    // In an angled space the left line ends level with the body's lowest corner.
    const bool isAngled = std::fmod(rotation(), PI / 2) != 0;

    body_->setSize(width, length);
    leftLine_->setX(-offset);
    // With a body 8 wide in a space of 12, turned by minus 45 degrees, the offset is 2 and this
    // line is 2 shorter than the body. At a quarter turn the tangent would be huge, hence the
    // plain length.
    leftLine_->setScaleY(isAngled ? length + std::tan(rotation()) * offset : length);
    rightLine_->setX(width + offset);
    rightLine_->setScaleY(length);
    updateCheckboxPosition();
    updateCollisionBounds();
}

double ObstacleTrailer::checkboxHeight() const {
    return cbToggle_->size().height * CHECK_SCALE;
}

void ObstacleTrailer::updateCheckboxPosition() {
    if (!cbToggle_) return;
    const double angle = rotation();
    cbToggle_->setRotation(-angle);
    // At minus a quarter turn, this local x lies two box widths below the body's origin on the
    // screen, and half the height is the middle of its length.
    if (std::abs(angle) == PI / 2) return cbToggle_->setPosition(-2 * cbToggle_->width(), bodySize_.height / 2);

    // Side by side with its neighbours' along the row, and drawn smaller where the spaces are too narrow for it.
    const double pitch = spaceWidth_ / std::abs(std::cos(angle));
    // An unscaled box 20 wide gets the scale 0.7 at a pitch of 16, from (16 - 2) / 20, and 0 at a
    // pitch of 2 or less.
    cbToggle_->setScale(std::clamp((pitch - CHECK_GAP) / cbToggle_->size().width, 0.0, CHECK_SCALE));

    // From the body's lower left corner, along the screen's axes
    const double across = (bodySize_.width - cbToggle_->width()) / 2, down = 0.3 * cbToggle_->height();
    // Turns the screen offset back into the trailer's own frame. At angle 0, with a body 80 wide
    // and a box of 20 by 20, across is 30 and down is 6, so the box is centred under the body.
    cbToggle_->setPosition(down * std::sin(angle) + across * std::cos(angle),
                           bodySize_.height + down * std::cos(angle) - across * std::sin(angle));
}

void ObstacleTrailer::updateCollisionBounds() {
    collisionBounds_->setRectangle(0, 0, bodySize_.width, bodySize_.height);

    // A line's x is its centre, so going out by a whole line width takes in the line with half a
    // width to spare.
    const double left = leftLine_->x() - LINE_WIDTH, right = rightLine_->x() + LINE_WIDTH;
    victoryBounds_->clear();
    victoryBounds_->addPointAt(left, -VICTORY_VERTICAL_TOLERANCE);
    victoryBounds_->addPointAt(right, -VICTORY_VERTICAL_TOLERANCE);
    victoryBounds_->addPointAt(right, rightLine_->scaleY() + VICTORY_VERTICAL_TOLERANCE);
    victoryBounds_->addPointAt(left, leftLine_->scaleY() + VICTORY_VERTICAL_TOLERANCE);
}

int ObstacleTrailer::trailerBottomY() const {
    return wholePixels(body_->boundsIn(parent()).bottom());
}

int ObstacleTrailer::trailerCenterY() const {
    return wholePixels(transform().apply(Point{0, bodySize_.height / 2}).y);
}

void ObstacleTrailer::setShowLines(bool show) {
    leftLine_->setVisible(show);
    rightLine_->setVisible(show);
}

void ObstacleTrailer::setLineColor(Color color) {
    leftLine_->setColor(color);
    rightLine_->setColor(color);
}

} // namespace quillane::app
