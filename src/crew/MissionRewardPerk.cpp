/*
 * Compares the perk's active state before and after the base class switches it, and has the
 * mission service rework its rewards only if the two differ. The service provider is held for the
 * whole type, so InitializeType must come before the first switch that changes the state.
 */
#include "crew/MissionRewardPerk.h"

#include "crew/TypeServiceOf.h"
#include "engine/base/Errors.h"
#include "hideout/IMissionService.h"

namespace Vellgate::Crew {

namespace {
using Missions = TypeServiceOf<MissionRewardPerk, Hideout::IMissionService>;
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
    Hideout::IMissionService* missions = Missions::Get();
    // The base switch has already run, so this throw leaves the perk in its new state.
    if (!missions) throw Engine::InvalidOperationError("The mission-reward perk has no mission service yet.");
    missions->RecalculateMissionRewards();
}

void MissionRewardPerk::InitializeType(Engine::Provider<Hideout::IMissionService> missionService) {
    Missions::Set(std::move(missionService));
}

void MissionRewardPerk::ResetTypeForTests() { Missions::Set({}); }

} // namespace Vellgate::Crew
