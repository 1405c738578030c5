// A fixed set of particles, advanced by AnimationManager from `start` until none is visible. Placing them, giving them
// their speeds and showing them is for a subclass.
#pragma once

#include <memory>
#include <vector>

#include "framework/particles/particle.h"

namespace quillane::framework {

class ParticleEffect : public Sprite, public IAnimatable {
public:
    /// The particles are clones of the prototype. Throws an ArgumentError for a negative number.
    ParticleEffect(const Particle& particlePrototype, int numParticles, bool addParticlesAsChildren = true);

    virtual void start();
    void advanceFrame(double time) override;

    /// Advances since the last start.
    int age() const { return age_; }
    bool active() const { return active_; }

protected:
    std::vector<std::shared_ptr<Particle>> particles_;
    int age_ = 0;
    bool active_ = false;
};

} // namespace quillane::framework
