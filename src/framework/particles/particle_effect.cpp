/*
 * Clones a prototype into a fixed set and advances the visible ones until none is left, then takes
 * itself off AnimationManager. A subclass must have shown its particles by the first advance, or
 * the effect ends there.
 */
#include "framework/particles/particle_effect.h"

#include "framework/animation/animation_manager.h"
#include "platform/runtime/errors.h"

namespace quillane::framework {

ParticleEffect::ParticleEffect(const Particle& particlePrototype, int numParticles, bool addParticlesAsChildren) {
    // Checked before the resize, where a negative number would turn into a huge size.
    if (numParticles < 0) throw ArgumentError("Error PE1: Number of particles cannot be negative!");
    particles_.resize(numParticles);
    for (auto& particle : particles_) {
        particle = particlePrototype.clone();
        if (addParticlesAsChildren) addChild(particle);
    }
    setTouchable(false);
}

void ParticleEffect::start() {
    age_ = 0;
    active_ = true;
    AnimationManager::addParticleEffect(this);
}

void ParticleEffect::advanceFrame(double time) {
    bool wasAnyVisible = false;
    for (const auto& particle : particles_) {
        if (!particle->visible()) continue;
        particle->advanceFrame(time);
        wasAnyVisible = true;
    }
    ++age_;
    // Counts particles that were visible before their advance, so the effect ends one advance
    // after the last one hides.
    if (wasAnyVisible) return;
    AnimationManager::removeParticleEffect(this);
    active_ = false;
}

} // namespace quillane::framework
