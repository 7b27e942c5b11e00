/*
 * Forwards play, stop and is-playing requests for an effect to the shared effects service, with
 * one helper deciding for all three whether the request goes through.
 */
#include "interactables/ObstacleEffect.h"

#include "engine/scene/Behaviour.h"
#include "interactables/IMovingObstacleEffects.h"
#include "interactables/MovingObstacleServices.h"

namespace Vellgate::Interactables {

namespace {
// Null stands for a missing effect, a destroyed one or an absent service alike, so one test is
// enough before the callers dereference effect.
IMovingObstacleEffects* EffectsFor(const Engine::Behaviour* effect) {
    return effect && effect->alive() ? MovingObstacleServices::effects() : nullptr;
}
} // namespace

void ObstacleEffect::Play(Engine::Behaviour* effect) {
    if (IMovingObstacleEffects* effects = EffectsFor(effect)) effects->PlayEffect(*effect);
}

void ObstacleEffect::Stop(Engine::Behaviour* effect) {
    if (IMovingObstacleEffects* effects = EffectsFor(effect)) effects->StopEffect(*effect);
}

bool ObstacleEffect::IsPlaying(const Engine::Behaviour* effect) {
    IMovingObstacleEffects* effects = EffectsFor(effect);
    return effects && effects->IsEffectPlaying(*effect);
}

} // namespace Vellgate::Interactables
