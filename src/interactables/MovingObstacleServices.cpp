/*
 * Keeps two class-wide provider functions and calls them at each query instead of caching their
 * results, so callers see whatever the provider gives at that moment and must handle null.
 */
#include "interactables/MovingObstacleServices.h"

#include "interactables/IMovingObstacleContext.h"
#include "interactables/IMovingObstacleEffects.h"

namespace Vellgate::Interactables {

// A function-local static is constructed on first use, so the order of static initialization does
// not matter.
std::function<IMovingObstacleContext*()>& MovingObstacleServices::Provider() {
    static std::function<IMovingObstacleContext*()> provider;
    return provider;
}

std::function<IMovingObstacleEffects*()>& MovingObstacleServices::EffectsProvider() {
    static std::function<IMovingObstacleEffects*()> provider;
    return provider;
}

void MovingObstacleServices::InitializeType(std::function<IMovingObstacleContext*()> provider) {
    Provider() = std::move(provider);
}

// Calling an empty std::function throws, hence the test before the call.
IMovingObstacleContext* MovingObstacleServices::context() { return Provider() ? Provider()() : nullptr; }

void MovingObstacleServices::InitializeEffects(std::function<IMovingObstacleEffects*()> provider) {
    EffectsProvider() = std::move(provider);
}

IMovingObstacleEffects* MovingObstacleServices::effects() { return EffectsProvider() ? EffectsProvider()() : nullptr; }

// The statics outlive any single test, so both are emptied together.
void MovingObstacleServices::ResetTypeForTests() {
    Provider() = nullptr;
    EffectsProvider() = nullptr;
}

} // namespace Vellgate::Interactables
