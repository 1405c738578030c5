// Four animators, apart from the engine's clock: what is on them moves only while somebody calls `advanceFrame`.
#pragma once

#include "platform/display/animator.h"

namespace quillane::framework {

class GameEntity2D;
class LoopingAnimation;
class ParticleEffect;

class AnimationManager final {
public:
    /// Always throws an IllegalOperationError.
    AnimationManager();

    static Animator& entityAnimator();
    static Animator& miscAnimator();
    static Animator& loopingAnimationAnimator();

    static void addGameEntity(GameEntity2D* entity);
    template <class T>
    static void addAnimatable(T* animatable) {
        miscAnimator().add(animatable);
    }
    static void addLoopingAnimation(LoopingAnimation* animation);

    static void removeGameEntity(const GameEntity2D* entity);
    static void removeAnimatable(const IAnimatable* component) { miscAnimator().remove(component); }
    static void removeLoopingAnimation(const LoopingAnimation* animation);

    static void addParticleEffect(ParticleEffect* effect);
    static void removeParticleEffect(const ParticleEffect* effect);

    /// The entities, the miscellaneous objects, the looping animations and the particle effects, in that order.
    static void advanceFrame(double passedTime);
    /// Drops everything but the particle effects.
    static void purgeAll();
};

} // namespace quillane::framework
