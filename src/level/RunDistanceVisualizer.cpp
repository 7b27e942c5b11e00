/*
 * Keeps one milestone manager provider for the whole class and asks it again at each enable, so a
 * sign that is switched on anew shows the current distance.
 */
#include "level/RunDistanceVisualizer.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/IMilestoneManager.h"

#include <memory>
#include <utility>

namespace Vellgate::Level {

namespace {

// Class-wide, handed over by the composition root (InitializeType).
Engine::Provider<IMilestoneManager>& Source() {
    // Function-local, so it is built on first use, whatever the order of static initialisation in
    // other sources.
    static Engine::Provider<IMilestoneManager> provider;
    return provider;
}

} // namespace

void RunDistanceVisualizer::InitializeType(Engine::Provider<IMilestoneManager> milestoneManager) {
    Source() = std::move(milestoneManager);
}

void RunDistanceVisualizer::ResetTypeForTests() { Source() = nullptr; }

void RunDistanceVisualizer::OnEnable() {
    // Two things may be absent: the provider itself and the manager it returns.
    std::shared_ptr<IMilestoneManager> manager = Source() ? Source()() : nullptr;
    if (manager) Spawn(manager->GetNextMilestonePosition());
}

void RunDistanceVisualizer::Reflect(Engine::TypeBuilder<RunDistanceVisualizer>& t) {
    t.Name("RunDistanceVisualizer").Base<Interactables::NumberModel>();
}

} // namespace Vellgate::Level
