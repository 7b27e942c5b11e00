/*
 * Counts daily gift claims toward a goal. The gift system comes from a static lazy service shared
 * by all factories of this type, and the objective's constructor fetches it and subscribes to its
 * claim event. InitializeType has to run before an objective is created.
 */
#include "economy/ClaimDailyGiftObjectiveFactory.h"

#include "core/injection/LazyService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IDailyGiftSystem.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<LiveOps::Progression::IDailyGiftSystem>& Provided() {
    static Core::Injection::LazyService<LiveOps::Progression::IDailyGiftSystem> service;
    return service;
}
} // namespace

ClaimDailyGiftObjectiveFactory::ClaimDailyGiftObjective::ClaimDailyGiftObjective(DailyGoalsObjectiveFactory& factory,
                                                                                 DailyGoalsProgress& progress)
    : CountingObjective(factory, progress, StopWhen::Disposed) {
    auto& source = Provided().Get("ClaimDailyGiftObjectiveFactory has no service yet.");
    // The event carries no data to filter on, so each one raised adds one count.
    Listen(source.onCurrentDayClaimed().Subscribe([this] { Count(); }));
}

void ClaimDailyGiftObjectiveFactory::InitializeType(Engine::Provider<LiveOps::Progression::IDailyGiftSystem> provider) {
    // Provider and cached service are replaced together; otherwise a gift system resolved earlier
    // would stay in use.
    Provided() = {std::move(provider), nullptr};
}

void ClaimDailyGiftObjectiveFactory::ResetTypeForTests() { Provided() = {}; }

void ClaimDailyGiftObjectiveFactory::Reflect(Engine::TypeBuilder<ClaimDailyGiftObjectiveFactory>& t) {
    t.Name("ClaimDailyGiftObjectiveFactory")
        .Base<DailyGoalsObjectiveFactory>()
        .Method("InitializeType", &ClaimDailyGiftObjectiveFactory::InitializeType);
}

} // namespace Vellgate::Economy
