// Plays a list of images forwards, backwards or back and forth, and can flash them in a colour. It counts the advances
// of AnimationManager, and sends Event::COMPLETE at the forward end of a pass that does not loop.
//
// A frame index that is not below `numFrames` is refused with an IllegalOperationError, and changes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/animator.h"
#include "platform/display/image.h"
#include "platform/display/sprite.h"

namespace quillane::framework {

class LoopingAnimation : public Sprite, public IAnimatable {
public:
    explicit LoopingAnimation(int framerate = 15, bool pingpong = false, bool loop = true);

    /// The bytes must outlive the animation, as those built into the program do.
    void addFrameFromPNG(ByteView embeddedPNG);
    /// The engine's compressed form of a texture is PNG.
    void addFrameFromCompressedTexture(ByteView embeddedData) { addFrameFromPNG(embeddedData); }
    void addFrameFromTexture(TexturePtr texture) { addFrame(std::make_shared<Image>(std::move(texture))); }
    void addFrameFromTextureName(std::string_view textureName);
    /// Centres the image on the origin, and lengthens the played range by one.
    void addFrame(std::shared_ptr<Image> image);
    /// Appends the same image once more. The played range stays as it is.
    void copyFrame(std::uint32_t frame) { frames_.push_back(frames_[checked(frame)]); }

    void advanceFrame(double time) override;

    void start();
    /// Goes back to the first frame of the range.
    void stop();
    void pauseAnimation();
    void stopAtFrame(std::uint32_t frame);
    void playFromFrame(std::uint32_t frame, bool reverse = false);

    /// Tints the frames for `duration` advances, and starts the animation. With 0, tints the current frame alone,
    /// until `stopFlashing`.
    void flashColor(Color color, std::uint32_t duration);
    /// Also stops an animation whose range is one frame.
    void stopFlashing();

    /// The played range, ends included. A setter throws an ArgumentError rather than pass the other end.
    std::uint32_t firstFrame() const { return firstFrame_; }
    void setFirstFrame(std::uint32_t frame);
    std::uint32_t lastFrame() const { return lastFrame_; }
    void setLastFrame(std::uint32_t frame);
    /// Sets both ends, in whatever order they lie.
    void constrainFrames(std::uint32_t newFirstFrame, std::uint32_t newLastFrame);

    std::uint32_t currentFrame() const { return currentFrame_; }
    Image& getFrame(std::uint32_t frame) const { return *frames_[checked(frame)]; }
    /// Copies included.
    int numFrames() const { return static_cast<int>(frames_.size()); }

    /// A frame is shown for 60 / rate + 1 advances. Throws an ArgumentError for a rate of 0 or less.
    void setFrameRate(int rate);

    /// Stops, and disposes of the frames. Safe inside a handler of Event::COMPLETE.
    void destroy();

    bool reverse = false;
    /// A looping animation turns back at the last frame instead of jumping to the first.
    bool pingpong;
    bool loop;
    bool hideWhenFinished = false;

protected:
    virtual void animationFinished();

    /// In play order. Each is a child too.
    std::vector<std::shared_ptr<Image>> frames_;

private:
    int checked(std::uint32_t frame) const;
    void hideAllFrames();
    void showOnly(int frame);
    void changeFrame();
    void stepCurrentFrame();

    int currentFrame_ = 0;
    int frameDelay_ = 0;
    int frameTimer_ = 0; // advances since the frame changed
    Color colorToFlash_ = BLACK;
    std::uint32_t flashDuration_ = 0; // advances left
    int firstFrame_ = 0;
    int lastFrame_ = -1;
};

} // namespace quillane::framework
