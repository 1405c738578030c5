/*
 * Builds a row of trailers and converts its measures from feet to stage pixels. makeTrailers has
 * to come first; resizeTrailers then sets the scale, the sizes and the vertical places, and
 * setSpaceWidth uses that scale to place the trailers along the row. Which spaces are filled is
 * read from and written to the trailers themselves, with no copy kept here.
 */
#include "app/obstacles/obstacle_trailer_collection.h"

#include "app/app_constants.h"
#include "app/obstacles/whole_pixels.h"
#include "platform/runtime/errors.h"

namespace quillane::app {

namespace {

constexpr double TRAILER_WIDTH = AppConstants::OBSTACLE_TRAILER_WIDTH;
constexpr double TRAILER_LENGTH = AppConstants::OBSTACLE_TRAILER_LENGTH;
constexpr double ANGLED_ROW_DROP = 15; // pixels, times the sine of the angle

void alignBottom(ObstacleTrailer& trailer, double y) {
    // The move is relative: a trailer at y 10 whose body ends at 110 goes to 200 when it should
    // end at 300.
    trailer.setY(trailer.y() - (trailer.trailerBottomY() - y));
}

} // namespace

ObstacleTrailerCollection::ObstacleTrailerCollection(Sprite& container, int numTrailers, int startX, double angle,
                                                     int defaultOpenSpace, Align align)
    : startX_(startX),
      container_(container),
      numTrailers_(numTrailers),
      angle_(angle),
      defaultOpenSpace_(defaultOpenSpace),
      align_(align) {}

void ObstacleTrailerCollection::makeTrailers(double scale) {
    if (!trailers_.empty()) throw IllegalOperationError("Error: Trailers have already been built!");
    scale_ = scale;
    // With 5 trailers a default of 8 becomes 1; with 4 it stays 8, so no space is left open.
    const int openSpace = defaultOpenSpace_ >= numTrailers_ && numTrailers_ >= 5 ? 1 : defaultOpenSpace_;
    for (int i = 0; i < numTrailers_; ++i) {
        const auto trailer = container_.add<ObstacleTrailer>(TRAILER_WIDTH * scale, TRAILER_LENGTH * scale);
        trailer->setRotation(angle_);
        // Has to follow the add above, since the check box that it sets is made on reaching the
        // stage.
        trailer->setEnabled(i != openSpace);
        trailers_.push_back(trailer);
    }
}

void ObstacleTrailerCollection::resizeTrailers(double scale, int stageHeight, int dockHeight) {
    scale_ = scale;
    for (const auto& trailer : trailers_) {
        trailer->setSize(TRAILER_WIDTH * scale, TRAILER_LENGTH * scale);
        trailer->setSpaceWidth(AppConstants::DOCK_SPACE_WIDTH * scale);
        if (align_ == Align::NONE) continue;

        // The cuts to whole pixels keep a fraction of where the trailer was, so it always starts from the same place.
        trailer->setY(0);
        if (align_ == Align::BOTTOM) {
            alignBottom(*trailer, stageHeight - dockHeight);
        } else {
            // A negative angle lowers the row. On a stage 600 high, with the middle measured at 40
            // and a turn of minus 30 degrees, y becomes 300 - 40 + 7.5 = 267.5.
            trailer->setY(-(trailer->trailerCenterY() - stageHeight * 0.5 + ANGLED_ROW_DROP * std::sin(angle_)));
        }
    }
}

int ObstacleTrailerCollection::checkboxRoom() const {
    constexpr int WITHOUT_TRAILERS = 30;
    return trailers_.empty() ? WITHOUT_TRAILERS : wholePixels(1.5 * trailers_.front()->checkboxHeight());
}

void ObstacleTrailerCollection::alignTrailers(int yCoordinate) {
    for (const auto& trailer : trailers_) alignBottom(*trailer, yCoordinate);
}

void ObstacleTrailerCollection::setSpaceWidth(double feet) {
    spaceWidth_ = feet;
    for (std::size_t i = 0; i < trailers_.size(); ++i) {
        trailers_[i]->setSpaceWidth(feet * scale_);
        // At 60 degrees a space of 12 feet takes up 24 feet of the row; with a scale of 5 and a
        // start of 40 the trailers stand at 40, 160 and 280.
        trailers_[i]->setX(i * (feet / std::cos(std::abs(angle_))) * scale_ + startX_);
    }
}

std::vector<bool> ObstacleTrailerCollection::booleanArray() const {
    std::vector<bool> flags;
    for (const auto& trailer : trailers_) flags.push_back(trailer->isEnabled());
    return flags;
}

void ObstacleTrailerCollection::setBooleanArray(const std::vector<bool>& flags) {
    for (std::size_t i = 0; i < std::min(flags.size(), trailers_.size()); ++i) trailers_[i]->setEnabled(flags[i]);
}

void ObstacleTrailerCollection::setShowCheckboxes(bool show) {
    for (const auto& trailer : trailers_) trailer->setShowCheckbox(show);
}

void ObstacleTrailerCollection::destroy() {
    for (const auto& trailer : trailers_) trailer->destroy();
    // The emptied list is what lets makeTrailers run again.
    trailers_.clear();
}

void PPObstacleTrailerCollection::makeTrailers(double scale) {
    ObstacleTrailerCollection::makeTrailers(scale);
    // Toggling does not bring the lines back, because these trailers are made without the option
    // that ties lines to the check box.
    for (const auto& trailer : trailers_) trailer->setShowLines(false);
}

void PPObstacleTrailerCollection::setSpaceWidth(double feet) {
    spaceWidth_ = feet;
    for (std::size_t i = 0; i < trailers_.size(); ++i) {
        trailers_[i]->setX(0); // so that the width is always rounded alike
        // The gap is added to the measured width of the turned trailer. A width of 200 and a gap
        // of 10 feet at scale 4, starting from 40, give 40, 280, 520 and 760.
        trailers_[i]->setX(i * (trailers_[i]->width() + feet * scale_) + startX_);
    }
}

} // namespace quillane::app
