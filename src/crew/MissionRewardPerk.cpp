#include "crew/MissionRewardPerk.h"

#include "core/injection/LazyService.h"
#include "hideout/IMissionService.h"

namespace Vellgate::Crew {

namespace {

Core::Injection::LazyService<Hideout::IMissionService>& MissionService() {
    static Core::Injection::LazyService<Hideout::IMissionService> service;
    return service;
}

} // namespace

void MissionRewardPerk::Activate() {
    const bool wasActive = active();
    BonusEffectWrapperOf::Activate();
    RecalculateWhenChanged(wasActive);
}

void MissionRewardPerk::Deactivate() {
    const bool wasActive = active();
    BonusEffectWrapperOf::Deactivate();
    RecalculateWhenChanged(wasActive);
}

void MissionRewardPerk::RecalculateWhenChanged(bool wasActive) {
    if (active() == wasActive) return;
    MissionService().Get("The mission-reward perk has no mission service yet.").RecalculateMissionRewards();
}

void MissionRewardPerk::InitializeType(Engine::Provider<Hideout::IMissionService> missionService) {
    MissionService() = {std::move(missionService), nullptr};
}

void MissionRewardPerk::ResetTypeForTests() { MissionService() = {}; }

} // namespace Vellgate::Crew
