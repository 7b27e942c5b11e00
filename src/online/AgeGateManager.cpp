/*
 * Counts each start, then runs the callback inside the same call; an empty callback is skipped, as
 * calling it would throw.
 */
#include "online/AgeGateManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void AgeGateManager::StartAgeGateFlow(std::function<void()> onFinished) {
    ++_flowsStarted;
    if (onFinished) onFinished();
}

void AgeGateManager::Reflect(Engine::TypeBuilder<AgeGateManager>& t) { t.Name("AgeGateManager").Implements<IAgeGate>(); }

} // namespace Vellgate::Online
