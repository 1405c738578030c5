// The row of parked trailers of one lot, from left to right. It is not a display object: it puts its trailers into a
// container, which must be on the stage. Where they stand depends on the last scale and sizes alone, never on earlier
// ones, so that a replay finds them where its drive did.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/obstacles/obstacle_trailer.h"

namespace quillane::app {

class ObstacleTrailerCollection : public framework::IDestroyable {
public:
    /// Where on the stage the row stands.
    enum class Align { MIDDLE, BOTTOM, NONE };

    static constexpr int DEFAULT_NUM_TRAILERS = 22;

    explicit ObstacleTrailerCollection(Sprite& container, int numTrailers = DEFAULT_NUM_TRAILERS, int startX = 40,
                                       double angle = 0, int defaultOpenSpace = 8, Align align = Align::BOTTOM);

    /// Scales are in pixels a foot. Throws an IllegalOperationError the second time.
    virtual void makeTrailers(double scale);
    /// Sizes the trailers and aligns them on a stage of that height, a bottom row that far above its lower edge. The
    /// space width has to be set again afterwards.
    void resizeTrailers(double scale, int stageHeight, int dockHeight);
    /// The room that a bottom row leaves below it for its check boxes, in whole stage pixels.
    int checkboxRoom() const;
    /// Moves the trailers until their bodies end at that y.
    void alignTrailers(int yCoordinate);

    /// In feet, across the space. Setting it places the trailers along the row.
    double spaceWidth() const { return spaceWidth_; }
    virtual void setSpaceWidth(double feet);

    /// For each space, whether a trailer stands in it. Spaces beyond a shorter list stay as they are.
    std::vector<bool> booleanArray() const;
    void setBooleanArray(const std::vector<bool>& flags);

    void setShowCheckboxes(bool show);
    const std::vector<std::shared_ptr<ObstacleTrailer>>& obstacleTrailers() const { return trailers_; }
    int numTrailers() const { return numTrailers_; }

    void destroy() override;

protected:
    std::vector<std::shared_ptr<ObstacleTrailer>> trailers_;
    double spaceWidth_ = 16;
    double scale_ = NOT_A_NUMBER;
    int startX_;

private:
    Sprite& container_;
    int numTrailers_;
    double angle_;
    int defaultOpenSpace_;
    Align align_;
};

constexpr std::string_view toString(ObstacleTrailerCollection::Align align) {
    using Align = ObstacleTrailerCollection::Align;
    return align == Align::MIDDLE ? "middle" : align == Align::BOTTOM ? "bottom" : "none";
}

/// The row for parallel parking: four trailers end to end, without lines. Its space width is the gap between them.
class PPObstacleTrailerCollection final : public ObstacleTrailerCollection {
public:
    explicit PPObstacleTrailerCollection(Sprite& container, int startX = 40, double angle = -PI / 2,
                                         int defaultOpenSpace = 1, Align align = Align::NONE)
        : ObstacleTrailerCollection(container, 4, startX, angle, defaultOpenSpace, align) {}

    void makeTrailers(double scale) override;
    void setSpaceWidth(double feet) override;
};

} // namespace quillane::app
