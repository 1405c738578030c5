/*
 * Scales a bar by where a value lies between two integer limits. The setters reject bad input
 * before storing it, so the range is never empty, and setValue alone rescales the bar. The label
 * must exist before initBar, which places the bar by the label's height.
 */
#include "framework/components/meter.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::framework {

Meter::Meter(std::string label, int rangeStart, int rangeEnd, Color barColor, Color labelColor, int barWidth,
             int barHeight, int fontSize) {
    setRangeStart(rangeStart);
    setRangeEnd(rangeEnd);
    label_ = add<TextField>(std::move(label), TextFormat{.size = static_cast<double>(fontSize), .color = labelColor});
    setFont("Century Gothic");
    initBar(barWidth, barHeight, barColor);
    setTouchable(false);
}

void Meter::initBar(int barWidth, int barHeight, Color barColor) {
    bar_ = add<Quad>(barWidth, barHeight, barColor);
    bar_->setY(label_->height());
}

// Each end is checked against the other's present value, so moving a range of 0 to 100 up to 200
// to 300 means setting the end first.
void Meter::setRangeStart(int start) {
    if (start >= rangeEnd_) throw ArgumentError("Error M1: RangeStart must be less than RangeEnd");
    rangeStart_ = start;
}

void Meter::setRangeEnd(int end) {
    if (end <= rangeStart_) throw ArgumentError("Error M2: RangeEnd must be greater than RangeStart");
    rangeEnd_ = end;
}

void Meter::setValue(int value) {
    if (value > rangeEnd_ || (value < rangeStart_ && !allowNegativeScale)) {
        throw ArgumentError(
            concat("Error M3: Value ", value, " is outside the range of ", rangeStart_, " to ", rangeEnd_));
    }
    value_ = value;
    const double start = rangeStart_; // the differences may not fit an int
    // In a range of 20 to 120, a value of 45 gives 0.25, and 10, if let through, gives -0.1.
    bar_->setScaleX((value - start) / (rangeEnd_ - start));
}

} // namespace quillane::framework
