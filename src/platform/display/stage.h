// The root of a display tree. Every touch bubbles up to it, and it is itself the target of those that hit nothing.
#pragma once

#include "platform/display/sprite.h"

namespace quillane::inline display {

class Stage final : public Sprite {
public:
    Stage() { stage_ = this; }

    /// The size of the coordinate space that is stretched over the viewport.
    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }

    /// Sends Event::RESIZE if the size is a new one.
    void setStageSize(int width, int height) {
        const bool isWider = change(stageWidth_, width), isHigher = change(stageHeight_, height);
        if (isWider || isHigher) dispatch(Event::RESIZE);
    }

    /// The window's background.
    Color color() const { return color_; }
    void setColor(Color color) { change(color_, color); }

    /// Paints the tree anew into `items` if it has changed since the last call, and tells whether it had.
    bool repaint(std::vector<DrawItem>& items) {
        if (!std::exchange(hasChanged_, false)) return false;
        items.clear();
        paint(Painter(items));
        return true;
    }

protected:
    DisplayObject* hitTestContent(Point point) override {
        DisplayObject* hit = Sprite::hitTestContent(point);
        return hit ? hit : this;
    }

private:
    friend class DisplayObject;

    int stageWidth_ = 0;
    int stageHeight_ = 0;
    Color color_ = WHITE;
    bool hasChanged_ = true;
};

} // namespace quillane::inline display
