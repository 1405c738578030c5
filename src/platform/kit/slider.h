// A thumb on a track of two pieces. The maximum is at the right or at the top. Each slider follows one touch of its
// own, which it frames with BEGIN_INTERACTION, sent before the value moves, and END_INTERACTION, sent however the touch
// ends. A change of the value, by code too, sends Event::CHANGE.
#pragma once

#include <memory>
#include <string>

#include "platform/kit/button.h"
#include "platform/kit/value_range.h"

namespace quillane::kit {

class Slider : public Control {
public:
    static constexpr EventType<Event> BEGIN_INTERACTION{"beginInteraction"};
    static constexpr EventType<Event> END_INTERACTION{"endInteraction"};

    static constexpr std::string_view THUMB_STYLE_NAME = "slider-thumb";

    /// What a press on the track does: jump there, or step towards it by tenths of the range while it is held.
    enum class TrackInteraction { TO_VALUE, BY_PAGE };

    struct Look {
        std::string minimumTrackStyleName;
        std::string maximumTrackStyleName;
    };

    explicit Slider(Direction direction = Direction::HORIZONTAL);

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }
    Direction direction() const { return direction_; }

    /// At first 0 to 1.
    double minimum() const { return range_.minimum; }
    double maximum() const { return range_.maximum; }
    double value() const { return range_.value; }
    void setRange(double minimum, double maximum);
    /// Kept within the range.
    void setValue(double value);

    /// How far short of each end the thumb stops; if negative, how far beyond it.
    void setMinimumPadding(double padding) { update(minimumPadding_, padding); }
    void setMaximumPadding(double padding) { update(maximumPadding_, padding); }
    void setTrackInteraction(TrackInteraction interaction) { trackInteraction_ = interaction; }
    /// With false, a touch sends one Event::CHANGE when it ends and none before.
    void setLiveDragging(bool isLive) { isLiveDragging_ = isLive; }
    /// In place of THUMB_STYLE_NAME.
    void setThumbStyleName(std::string_view name) { thumb_->setStyleName(name); }

    Button& thumb() const { return *thumb_; }
    Button& minimumTrack() const { return *minimumTrack_; }
    Button& maximumTrack() const { return *maximumTrack_; }
    /// Hidden tracks take no touches; the thumb stays.
    void setTracksVisible(bool visible);

    bool isDragging() const { return touchId_ != Touch::NONE; }
    void setEnabled(bool enabled) override;

protected:
    /// A touch that began on the track has moved. It drags the thumb only if that is hidden.
    virtual void onTrackTouchMoved(const Touch& touch);
    /// The value under the followed touch, which keeps its hold on the thumb. One that began on the track holds it by
    /// the middle, or nearer an end if the thumb would otherwise stick out of the track: a thumb that ran on to the
    /// end of its travel would wait there until the finger came back.
    double valueAt(const Touch& touch) const;

    void applyStyles() override;
    void commit() override;
    Size measure() override;
    void layOut() override;

private:
    void onTouch(TouchEvent& event);
    void beginInteraction(const Touch& touch);
    void endInteraction();
    void stepPage(double repeatMilliseconds);
    double travel() const;
    double thumbDistance() const;
    double distanceOf(const Touch& touch) const;
    /// Where a touch that lands on the track puts the thumb's minimum end: centred on it, within the track.
    double thumbDistanceUnder(const Touch& touch) const;
    void placePart(Button& part, double distance, double length);

    Look look_;
    Direction direction_;
    ValueRange range_;
    double minimumPadding_ = 0;
    double maximumPadding_ = 0;
    TrackInteraction trackInteraction_ = TrackInteraction::TO_VALUE;
    bool isLiveDragging_ = true;
    std::shared_ptr<Button> minimumTrack_ = std::make_shared<Button>();
    std::shared_ptr<Button> maximumTrack_ = std::make_shared<Button>();
    std::shared_ptr<Button> thumb_ = add<Button>();
    int touchId_ = Touch::NONE;
    bool isTouchOnThumb_ = false;
    double grip_ = 0;       // from the thumb's minimum end to the touch
    double pageTarget_ = 0; // the value under a touch on the track
};

} // namespace quillane::kit
