/*
 * Pays what the room's data lists and forwards questions about onboarding steps, treating an
 * absent step as one that never completes.
 */
#include "hideout/services/WorkshopRoomRewards.h"

#include "economy/Loot.h"
#include "economy/UnlockableLootParameters.h"
#include "hideout/WorkshopRoomData.h"
#include "onboarding/OnboardingSaveKey.h"

namespace Vellgate::Hideout::Services {

WorkshopRoomRewards::WorkshopRoomRewards(std::function<void()> rebuildRun) : _rebuildRun(std::move(rebuildRun)) {}

void WorkshopRoomRewards::PayoutUnlocks(const WorkshopRoomData& data) {
    // Each unlock is asked just before its own payout, so calling this again skips whatever is
    // unlocked by then.
    for (Economy::UnlockableLootParameters* unlock : data._initialUnlocks)
        if (unlock && !unlock->IsUnlocked()) unlock->Payout(Economy::Loot(), UnlockSource);
}

void WorkshopRoomRewards::PayoutOnboardingLoot(const WorkshopRoomData& data) {
    for (const std::shared_ptr<Economy::Loot>& loot : data._lootToUnlockAfterOnboarding)
        if (loot) loot->Payout(OnboardingSource);
    // Comes after the loop because the rebuild needs the loot already paid; a throw above skips
    // it.
    if (data._rebuildLevelAfterOnboarding && _rebuildRun) _rebuildRun();
}

Engine::Subscription WorkshopRoomRewards::OnCompleted(Onboarding::OnboardingSaveKey* step,
                                                      std::function<void()> handler) {
    // The empty subscription is tied to no event, so the handler will not run.
    if (!step) return {};
    return step->onCompleted().Subscribe(std::move(handler));
}

bool WorkshopRoomRewards::IsCompleted(const Onboarding::OnboardingSaveKey* step) const {
    return step && step->completed();
}

} // namespace Vellgate::Hideout::Services
