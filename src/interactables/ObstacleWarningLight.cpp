/*
 * Caches one light per obstacle and passes its setup and cleanup to the effects service, with
 * light() filtering out a destroyed light for both.
 */
#include "interactables/ObstacleWarningLight.h"

#include "engine/scene/Behaviour.h"
#include "interactables/IMovingObstacleEffects.h"
#include "interactables/MovingObstacleServices.h"

namespace Vellgate::Interactables {

void ObstacleWarningLight::Init(Engine::Transform& obstacle, const Engine::Transform* runner) {
    IMovingObstacleEffects* effects = MovingObstacleServices::effects();
    if (!effects) return;
    // The flag, not the pointer, records the search, so an obstacle without a light is not
    // searched again. Returning early above leaves it unset for the next Init.
    if (!_searched) {
        _light = effects->FindWarningLight(obstacle);
        _searched = true;
    }
    if (Engine::Behaviour* found = light()) effects->InitWarningLight(*found, runner);
}

void ObstacleWarningLight::Cleanup() {
    IMovingObstacleEffects* effects = MovingObstacleServices::effects();
    if (Engine::Behaviour* found = light(); found && effects) effects->CleanupWarningLight(*found);
}

Engine::Behaviour* ObstacleWarningLight::light() const { return _light && _light->alive() ? _light : nullptr; }

} // namespace Vellgate::Interactables
