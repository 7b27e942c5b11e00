#include "interactables/MovingObstacleServices.h"

#include "interactables/IMovingObstacleContext.h"

namespace Vellgate::Interactables {

std::function<IMovingObstacleContext*()>& MovingObstacleServices::Provider() {
    static std::function<IMovingObstacleContext*()> provider;
    return provider;
}

void MovingObstacleServices::InitializeType(std::function<IMovingObstacleContext*()> provider) {
    Provider() = std::move(provider);
}

IMovingObstacleContext* MovingObstacleServices::context() { return Provider() ? Provider()() : nullptr; }

void MovingObstacleServices::ResetTypeForTests() { Provider() = nullptr; }

} // namespace Vellgate::Interactables
