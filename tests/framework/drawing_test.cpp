// The framework's utilities through the real renderer.

#include "embedded/art.h"
#include "framework/animation/animation_manager.h"
#include "framework/animation/looping_animation.h"
#include "framework/components/meter.h"
#include "framework/particles/particle_effect.h"
#include "support/app_textures.h"
#include "support/textures.h"

namespace quillane::framework {
namespace {

constexpr Color RED = 0xFF0000, BLUE = 0x0000FF;

using FrameworkDrawing = EngineTest;

/// Throws its particles out from its origin, the first to the right.
struct Burst : ParticleEffect {
    using ParticleEffect::ParticleEffect;

    // Twelve particles leave 30 degrees apart, the first with a speed of 10, 0. The speeds are set
    // before the base class starts the effect.
    void start() override {
        for (int i = 0; i < numChildren(); ++i) {
            particles_[i]->speedX = 10 * std::cos(2 * PI * i / numChildren());
            particles_[i]->speedY = 10 * std::sin(2 * PI * i / numChildren());
            particles_[i]->show();
        }
        ParticleEffect::start();
    }
};

TEST_F(FrameworkDrawing, AMeterAnAnimationAndAParticleEffectReachThePixels) {
    // Comes before the frame named "PlayButton" is added, which needs the loaded textures.
    loadAppTextures(*this);
    const auto meter = mainStage().add<Meter>("Speed", 0, 100, BLUE);
    meter->setPosition(40, 20);
    meter->setValue(60);

    const auto animation = mainStage().add<LoopingAnimation>();
    animation->setPosition(200, 350);
    animation->addFrameFromCompressedTexture(embedded::ICON_PNG);
    animation->addFrameFromTextureName("PlayButton");
    animation->addFrameFromTexture(makeTexture(40, 40));
    animation->flashColor(RED, 60);

    const auto burst = mainStage().add<Burst>(Particle(makeTexture(30, 30, {}, [](int, int) { return BLUE; })), 12);
    burst->setPosition(700, 300);
    burst->start();

    // Ten steps are fewer than the 60 of the flash, so the animation is still red when it is
    // drawn.
    for (int i = 0; i < 10; ++i) AnimationManager::advanceFrame(SECONDS_PER_FRAME);
    const Bitmap picture = render();
    // A value of 60 fills 300 of the bar's 500 units, so from x = 40 it ends at 340, between these
    // two pixels.
    EXPECT_EQ(colorAt(picture, 339, 100), BLUE);
    EXPECT_EQ(colorAt(picture, 341, 100), WHITE);
    // The frame of 40 by 40 is centred on 200, 350 and begins at 180, 330, so 181 lies inside it
    // and 179 outside.
    EXPECT_EQ(colorAt(picture, 181, 331), RED);
    EXPECT_EQ(colorAt(picture, 179, 331), WHITE);
    // Blue at four fifths over white leaves 255 / 5 = 51, or 0x33, in red and green.
    EXPECT_EQ(colorAt(picture, 780, 312), 0x3333FFu); // a fifth faded
    // The particles have all moved away from the origin by now.
    EXPECT_EQ(colorAt(picture, 700, 300), WHITE);
}

} // namespace
} // namespace quillane::framework
