// Shows a value within a range of integers as a bar under a label. It ignores touches.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ui/ui_component.h"
#include "platform/display/quad.h"
#include "platform/display/text_field.h"

namespace quillane::framework {

class Meter : public UIComponent {
public:
    /// The bar is at its full length until the first `setValue`.
    explicit Meter(std::string label, int rangeStart = 0, int rangeEnd = 100, Color barColor = BLACK,
                   Color labelColor = BLACK, int barWidth = 500, int barHeight = 60, int fontSize = 36);

    void setFont(std::string_view fontName) { label_->setFace(fontFace(fontName)); }

    /// The start lies below the end, or the setter throws an ArgumentError. The bar follows at the next `setValue`.
    int rangeStart() const { return rangeStart_; }
    void setRangeStart(int start);
    int rangeEnd() const { return rangeEnd_; }
    void setRangeEnd(int end);

    /// Throws an ArgumentError for a value outside the range.
    int value() const { return value_; }
    void setValue(int value);

    /// Lets through a value below the start, for which the bar reaches to the left.
    bool allowNegativeScale = false;

protected:
    void initBar(int barWidth, int barHeight, Color barColor = WHITE);

    int value_ = 0;
    int rangeStart_ = 0;
    int rangeEnd_ = std::numeric_limits<int>::max(); // so that the constructor can set the start first
    std::shared_ptr<TextField> label_;
    std::shared_ptr<Quad> bar_;
};

} // namespace quillane::framework
