#pragma once
// The class-wide handle moving obstacles reach the run through: the
// composition root hands over a provider of the run's context; without one,
// or while it gives none, obstacles that need the runner stand still and
// make no sound.

#include <functional>

namespace Vellgate::Interactables {

class IMovingObstacleContext;

class MovingObstacleServices {
public:
    static void InitializeType(std::function<IMovingObstacleContext*()> provider);
    static IMovingObstacleContext* context();
    static void ResetTypeForTests();

private:
    static std::function<IMovingObstacleContext*()>& Provider();
};

} // namespace Vellgate::Interactables
