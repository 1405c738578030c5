// What a control shows as a background or an icon, as a plain value: nothing, a colour, or a picture that is stretched,
// sliced or tiled to fill a box.
//
//     Skin::sliced(frame).withTextureScale(1.5).withSize(133, 42)
#pragma once

#include <optional>

#include "platform/display/display_object.h"
#include "platform/display/draw_list.h"
#include "platform/display/slice_image.h"

namespace quillane::kit {

struct Skin {
    enum class Form { NONE, SOLID, PICTURE, SLICED, TILED };

    static Skin solid(Color color) { return {.form = Form::SOLID, .color = color}; }
    /// Without a texture, as for a picture that the atlas lacks, each of these draws nothing but is still a skin: it
    /// keeps the size that it is given, its place in a layout, and the touches that it catches.
    static Skin picture(TexturePtr texture) { return textured(Form::PICTURE, std::move(texture)); }
    static Skin sliced(const SlicedTexture& slices) { return textured(Form::SLICED, slices.texture, slices.grid); }
    static Skin tiled(TexturePtr texture) { return textured(Form::TILED, std::move(texture)); }

    Skin withTint(Color tint) const { return with(&Skin::color, tint); }
    Skin withAlpha(double opacity) const { return with(&Skin::alpha, opacity); }
    Skin withSize(double width, double height) const { return withWidth(width).withHeight(height); }
    Skin withWidth(double length) const { return with(&Skin::naturalWidth, length); }
    Skin withHeight(double length) const { return with(&Skin::naturalHeight, length); }
    Skin withTextureScale(double scale) const { return with(&Skin::textureScale, scale); }
    Skin withSmoothing(Smoothing filter) const { return with(&Skin::smoothing, filter); }
    Skin withOffset(Point shift) const { return with(&Skin::offset, shift); }
    Skin mirrored() const { return with(&Skin::isMirrored, !isMirrored); }

    bool operator==(const Skin&) const = default;
    explicit operator bool() const { return form != Form::NONE; }

    /// The size that it was given, or else its picture's at the texture scale; a colour has none of its own.
    Size naturalSize() const;
    void paint(const Painter& painter, const Rect& box) const;

    Form form = Form::NONE;
    Color color = WHITE; // of a solid skin, or a picture's tint
    double alpha = 1;
    TexturePtr texture;
    Rect grid;               // of a sliced picture
    double textureScale = 1; // enlarges a picture, its corners and its tiles
    Smoothing smoothing = Smoothing::BILINEAR;
    std::optional<double> naturalWidth, naturalHeight;
    Point offset;            // from the box that it fills
    bool isMirrored = false; // left to right

private:
    static Skin textured(Form form, TexturePtr texture, Rect grid = {}) {
        return {.form = form, .texture = std::move(texture), .grid = grid};
    }

    template <class Field, class Value>
    Skin with(Field Skin::*field, Value value) const {
        Skin changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// Shows a skin among other children. A control paints its own background with `Skin::paint` and needs none.
class SkinView : public DisplayObject {
public:
    explicit SkinView(Skin skin = {}) : skin_(std::move(skin)) {}

    const Skin& skin() const { return skin_; }
    void setSkin(const Skin& skin) { change(skin_, skin); }

    /// The skin's natural size until a box has been given.
    Size size() const { return size_.value_or(skin_.naturalSize()); }
    void setBox(const Rect& box);

protected:
    void extendBounds(Extent& extent, const Matrix& transform) const override { extent.include(box(), transform); }
    void paint(const Painter& painter) const override { skin_.paint(painter, box()); }

private:
    Rect box() const { return {0, 0, size().width, size().height}; }

    Skin skin_;
    std::optional<Size> size_;
};

} // namespace quillane::kit
