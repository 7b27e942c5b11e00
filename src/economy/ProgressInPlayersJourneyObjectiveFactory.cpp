/*
 * Counts rewards paid out on the players' journey towards a daily goal. The factory answers
 * whether the goal can be offered, and the objective it creates subscribes to the journey's payout
 * signal. Both use one shared service handle, so InitializeType has to come before either is used.
 */
#include "economy/ProgressInPlayersJourneyObjectiveFactory.h"

#include "core/injection/LazyService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IPlayersJourneyService.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<LiveOps::Progression::IPlayersJourneyService>& Provided() {
    static Core::Injection::LazyService<LiveOps::Progression::IPlayersJourneyService> service;
    return service;
}
} // namespace

// The stop rule is passed to the base class, which does the counting. Listen hands it the
// subscription, and the callback ignores which reward was paid, so a small and a large one both
// count as one.
ProgressInPlayersJourneyObjectiveFactory::ProgressInPlayersJourneyObjective::ProgressInPlayersJourneyObjective(
    DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress)
    : CountingObjective(factory, progress, StopWhen::ClaimableOrCompleted) {
    auto& source = Provided().Get("ProgressInPlayersJourneyObjectiveFactory has no service yet.");
    Listen(source.onRewardPaidOut().Subscribe([this](const LiveOps::Progression::PlayersJourneyLoot&) { Count(); }));
}

// Asks for the next reward from the score reached so far; null means that none is left, and the
// goal is not offered.
bool ProgressInPlayersJourneyObjectiveFactory::isAvailable() const {
    auto& journey = Provided().Get("ProgressInPlayersJourneyObjectiveFactory has no service yet.");
    return journey.GetNextAvailableLoot(journey.totalAccumulatedScore()) != nullptr;
}

// Assigns a fresh handle instead of changing the old one, so an earlier provider is dropped
// completely.
void ProgressInPlayersJourneyObjectiveFactory::InitializeType(
    Engine::Provider<LiveOps::Progression::IPlayersJourneyService> provider) {
    Provided() = {std::move(provider), nullptr};
}

void ProgressInPlayersJourneyObjectiveFactory::ResetTypeForTests() { Provided() = {}; }

void ProgressInPlayersJourneyObjectiveFactory::Reflect(
    Engine::TypeBuilder<ProgressInPlayersJourneyObjectiveFactory>& t) {
    t.Name("ProgressInPlayersJourneyObjectiveFactory")
        .Base<DailyGoalsObjectiveFactory>()
        .Method("InitializeType", &ProgressInPlayersJourneyObjectiveFactory::InitializeType);
}

} // namespace Vellgate::Economy
