/*
 * Sorts animated objects into four Animators that one advanceFrame call drives in turn. They live
 * together in a struct that perRun supplies, so adding, removing, advancing and purging all work
 * on the same ones. Objects put themselves on and off: LoopingAnimation does so in start and
 * pauseAnimation, GameEntity2D in enableEvents and disableEvents.
 */
#include "framework/animation/animation_manager.h"

#include "framework/animation/looping_animation.h"
#include "framework/entities/game_entity_2d.h"
#include "framework/particles/particle_effect.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/runtime.h"

namespace quillane::framework {

namespace {

struct Animators {
    Animator entities, misc, loopingAnimations, particleEffects;
};

// Has no public accessor, unlike the other three, so effects are reached only through their add
// and remove methods and advanceFrame.
Animator& particleAnimator() {
    return perRun<Animators>().particleEffects;
}

} // namespace

AnimationManager::AnimationManager() {
    throw IllegalOperationError("ERROR AM1: AnimationManager is a static class and cannot be instatiated!");
}

Animator& AnimationManager::entityAnimator() {
    return perRun<Animators>().entities;
}

Animator& AnimationManager::miscAnimator() {
    return perRun<Animators>().misc;
}

Animator& AnimationManager::loopingAnimationAnimator() {
    return perRun<Animators>().loopingAnimations;
}

void AnimationManager::addGameEntity(GameEntity2D* entity) {
    entityAnimator().add(entity);
}

void AnimationManager::addLoopingAnimation(LoopingAnimation* animation) {
    loopingAnimationAnimator().add(animation);
}

void AnimationManager::removeGameEntity(const GameEntity2D* entity) {
    entityAnimator().remove(entity);
}

void AnimationManager::removeLoopingAnimation(const LoopingAnimation* animation) {
    loopingAnimationAnimator().remove(animation);
}

void AnimationManager::addParticleEffect(ParticleEffect* effect) {
    particleAnimator().add(effect);
}

void AnimationManager::removeParticleEffect(const ParticleEffect* effect) {
    particleAnimator().remove(effect);
}

void AnimationManager::advanceFrame(double passedTime) {
    // The time is passed on unchanged, but LoopingAnimation ignores it and counts calls, so a
    // second call per frame doubles its speed.
    for (Animator* animator : {&entityAnimator(), &miscAnimator(), &loopingAnimationAnimator(), &particleAnimator()}) {
        animator->advanceFrame(passedTime);
    }
}

void AnimationManager::purgeAll() {
    for (Animator* animator : {&entityAnimator(), &miscAnimator(), &loopingAnimationAnimator()}) animator->purge();
}

} // namespace quillane::framework
