/*
 * Moves the particle on each advance, then changes its scale and opacity and counts down its life;
 * whichever runs out first hides it. A call to show starts the countdown.
 */
#include "framework/particles/particle.h"

#include "platform/display/image.h"

namespace quillane::framework {

namespace {

constexpr double UNITS_PER_RADIAN = 100; // of spin, as the particle travels sideways

} // namespace

Particle::Particle(TexturePtr texture, int lifespan, int floorY, double gravity, double decayRate, double elasticity,
                   double scaleSpeed, double fadeSpeed)
    : gravity(gravity),
      decayRate(decayRate),
      floorY(floorY),
      elasticity(elasticity),
      scaleSpeed(scaleSpeed),
      fadeSpeed(fadeSpeed),
      lifespan(lifespan),
      texture_(std::move(texture)) {
    if (texture_) add<Image>(texture_);
    alignPivot();
    setTouchable(false);
}

void Particle::advanceFrame(double /*time*/) {
    move();
    setScale(scaleX() + scaleSpeed);
    setAlpha(alpha() - fadeSpeed);
    if (life_ > 0) --life_;
    // Life is 0 until show is called, so a particle that was not shown hides at its first advance.
    // At the default fade of 0.02, full opacity lasts about 50 advances, well short of the 120 of
    // life.
    if (alpha() <= 0 || scaleX() <= 0 || life_ <= 0) setVisible(false);
}

void Particle::move() {
    setPosition(x() + speedX, y() + speedY);
    const double parentY = parent() ? parent()->y() : 0;
    if (y() + parentY > floorY) {
        setY(floorY - parentY);
        // With the defaults, a fall at 10 turns into -9.5 here, and decay and gravity below make
        // it -9.5 * 0.95 + 0.3 = -8.725.
        speedY *= -elasticity;
    }
    setRotation(rotation() + speedX / UNITS_PER_RADIAN);
    speedX *= decayRate;
    speedY = speedY * decayRate + gravity;
}

void Particle::show() {
    setAlpha(1);
    setVisible(true);
    life_ = lifespan;
}

std::shared_ptr<Particle> Particle::clone() const {
    return std::make_shared<Particle>(texture_, lifespan, floorY, gravity, decayRate, elasticity, scaleSpeed,
                                      fadeSpeed);
}

} // namespace quillane::framework
