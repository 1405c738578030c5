/*
 * Counts advances to pin down how long a particle lives, how it moves and bounces, and when an
 * effect of several particles ends. Single particles are advanced through their own method, the
 * effect through the AnimationManager. The time passed is 0 throughout, so the expected numbers
 * come from steps per advance and not from a clock.
 */
#include "framework/animation/animation_manager.h"
#include "framework/particles/particle_effect.h"
#include "support/engine_test.h"
#include "support/textures.h"

namespace quillane::framework {
namespace {

using Particles = EngineTest;

int lifetimeOf(Particle& particle) {
    int advances = 0;
    // The bound of 1000 ends the loop for a particle that does not hide, which then shows up as a
    // wrong count.
    for (particle.show(); particle.visible() && advances < 1000; ++advances) particle.advanceFrame(0);
    return advances;
}

TEST_F(Particles, Lifetimes) {
    const struct {
        int lifespan;
        double scaleSpeed, fadeSpeed;
        int firstLife, secondLife;
    } cases[] = {
        {120, -0.02, 0.02, 50, 1}, // showing it again does not restore its scale
        {120, -0.125, 0, 8, 1},    {120, 0, 0.02, 50, 50}, {120, 0.01, 0, 120, 120}, {0, 0, 0, 1, 1},
    };
    // A scale speed of -0.125 uses up a scale of 1 in 8 advances and a fade of 0.02 takes 50,
    // while a growing particle lasts for its lifespan of 120.
    for (const auto& [lifespan, scaleSpeed, fadeSpeed, firstLife, secondLife] : cases) {
        const auto particle = Particle(nullptr, lifespan, 800, 0.3, 0.95, 0.95, scaleSpeed, fadeSpeed).clone();
        EXPECT_EQ(lifetimeOf(*particle), firstLife);
        EXPECT_EQ(lifetimeOf(*particle), secondLife);
    }
    Particle usual(nullptr);
    EXPECT_EQ(lifetimeOf(usual), 50);
}

TEST_F(Particles, BouncesOnAFloorThatIsMeasuredOutsideItsParent) {
    const auto particle = Particle(makeTexture(8, 4), 120, 100, 1, 0.5, 0.25).clone();
    EXPECT_EQ(particle->bounds(), (Rect{-4, -2, 8, 4}));
    const auto parent = mainStage().add<Sprite>();
    parent->setY(70);
    parent->addChild(particle);
    particle->speedX = 10;
    particle->speedY = 22;

    // The first advance moves by (10, 22) and leaves the speeds 5 and 22 * 0.5 + 1 = 12. The
    // second would reach y 34, which is 104 outside the parent, so the floor at 100 holds the
    // particle at 30.
    particle->advanceFrame(0);
    EXPECT_EQ(particle->position(), (Point{10, 22}));
    particle->advanceFrame(0);
    EXPECT_EQ(particle->position(), (Point{15, 30}));
    EXPECT_EQ(particle->speedY, 12 * -0.25 * 0.5 + 1);
    EXPECT_DOUBLE_EQ(particle->rotation(), 0.15);
    EXPECT_DOUBLE_EQ(particle->scaleY(), 0.96);
}

TEST_F(Particles, AnEffectEndsOneAdvanceAfterItsLastParticle) {
    struct Burst : ParticleEffect {
        using ParticleEffect::ParticleEffect;
        using ParticleEffect::particles_;
    };
    const Particle prototype(nullptr);
    Burst burst(prototype, 3);
    // 60 advances are more than either run needs; the age stands still once the effect has ended.
    const auto ageAtEnd = [&burst] {
        burst.start();
        EXPECT_TRUE(burst.active());
        for (int i = 0; i < 60; ++i) AnimationManager::advanceFrame(0);
        EXPECT_FALSE(burst.active());
        return burst.age();
    };
    EXPECT_EQ(ageAtEnd(), 2); // none was shown
    burst.particles_[1]->lifespan = 10;
    burst.particles_[1]->show();
    EXPECT_EQ(ageAtEnd(), 11);
    EXPECT_DOUBLE_EQ(burst.particles_[0]->scaleX(), 0.98); // a hidden one rests

    EXPECT_EQ(burst.numChildren(), 3);
    EXPECT_EQ(Burst(prototype, 3, false).numChildren(), 0);
    EXPECT_THROW(Burst(prototype, -1), ArgumentError);
}

} // namespace
} // namespace quillane::framework
