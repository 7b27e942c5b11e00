#pragma once
// The class-wide handles moving obstacles reach the run and the effects
// through: the composition root hands over a provider of the run's context
// and one of the effects; without one, or while it gives none, obstacles
// that need the runner stand still and make no sound, and their warning
// lights and effects stay as they are.

#include <functional>

namespace Vellgate::Interactables {

class IMovingObstacleContext;
class IMovingObstacleEffects;

class MovingObstacleServices {
public:
    static void InitializeType(std::function<IMovingObstacleContext*()> provider);
    static IMovingObstacleContext* context();
    static void InitializeEffects(std::function<IMovingObstacleEffects*()> provider);
    static IMovingObstacleEffects* effects();
    static void ResetTypeForTests();

private:
    static std::function<IMovingObstacleContext*()>& Provider();
    static std::function<IMovingObstacleEffects*()>& EffectsProvider();
};

} // namespace Vellgate::Interactables
