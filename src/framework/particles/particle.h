// A picture that flies, falls, bounces on a floor line, spins, shrinks and fades. All rates are per advance.
#pragma once

#include <memory>

#include "platform/display/animator.h"
#include "platform/display/sprite.h"

namespace quillane::framework {

class Particle : public Sprite, public IAnimatable {
public:
    /// Without a texture it has no picture.
    explicit Particle(TexturePtr texture, int lifespan = 120, int floorY = 800, double gravity = 0.3,
                      double decayRate = 0.95, double elasticity = 0.95, double scaleSpeed = -0.02,
                      double fadeSpeed = 0.02);

    /// The particle hides itself once its opacity, its scale or its life is used up.
    void advanceFrame(double time) override;

    /// Gives it full opacity and a new life. Its position, speeds, scale and rotation stay.
    void show();

    /// A new particle with the same texture and settings, at rest.
    virtual std::shared_ptr<Particle> clone() const;

    double speedX = 0;
    double speedY = 0;
    double gravity;    // added to speedY
    double decayRate;  // a factor on both speeds
    int floorY;        // in the frame of the parent's parent
    double elasticity; // the share of speedY that a bounce keeps
    double scaleSpeed; // added to the scale
    double fadeSpeed;  // taken from the opacity
    int lifespan;      // advances

private:
    void move();

    TexturePtr texture_;
    int life_ = 0;
};

} // namespace quillane::framework
