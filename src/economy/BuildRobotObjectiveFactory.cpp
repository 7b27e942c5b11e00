/*
 * Counts claimed research assignments whose primary loot is a robot. Each objective subscribes to
 * the research room in its constructor, and the room comes from a static lazy service shared by
 * all factories of this type. InitializeType therefore has to supply the provider before the first
 * objective is built.
 */
#include "economy/BuildRobotObjectiveFactory.h"

#include "core/injection/LazyService.h"
#include "economy/RobotLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/IResearchRoom.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Hideout::IResearchRoom>& Provided() {
    static Core::Injection::LazyService<Hideout::IResearchRoom> service;
    return service;
}
} // namespace

BuildRobotObjectiveFactory::BuildRobotObjective::BuildRobotObjective(DailyGoalsObjectiveFactory& factory,
                                                                     DailyGoalsProgress& progress)
    : CountingObjective(factory, progress, StopWhen::NotInProgress) {
    auto& source = Provided().Get("BuildRobotObjectiveFactory has no service yet.");
    Listen(source.onAssignmentClaimed().Subscribe([this](const Hideout::ResearchAssignmentClaimedEventArgs& e) {
        // A claim may come without primary loot, so the pointer is tested before its kind is asked
        // for.
        if (e.primaryLoot && e.primaryLoot->As<RobotLootParameters>()) Count();
    }));
}

void BuildRobotObjectiveFactory::InitializeType(Engine::Provider<Hideout::IResearchRoom> provider) {
    // The null second member clears a room resolved earlier, so the new provider takes effect for
    // objectives built from now on.
    Provided() = {std::move(provider), nullptr};
}

void BuildRobotObjectiveFactory::ResetTypeForTests() { Provided() = {}; }

void BuildRobotObjectiveFactory::Reflect(Engine::TypeBuilder<BuildRobotObjectiveFactory>& t) {
    t.Name("BuildRobotObjectiveFactory")
        .Base<DailyGoalsObjectiveFactory>()
        .Method("InitializeType", &BuildRobotObjectiveFactory::InitializeType);
}

} // namespace Vellgate::Economy
