#pragma once
// The workshop room's rewards over the economy and the onboarding steps
// (the room sits below both): an initial unlock is paid only while its
// unlockable is not unlocked (the unlock service's answer), with no loot
// and the source "WorkshopRoom"; the onboarding loot is paid in order
// with the source "WorkshopOnboardingPayout", and then, when the room's
// data asks for it, rebuildRun is called so that the prepared run spawns
// what the loot unlocked.
//
// Fails: a loot that fails stops the payout there and propagates (the
// loot before it stays paid); a null initial unlock or loot is skipped.

#include "hideout/IWorkshopRoomRewards.h"

#include <functional>

namespace Vellgate::Hideout::Services {

class WorkshopRoomRewards final : public IWorkshopRoomRewards {
public:
    static constexpr const char* UnlockSource = "WorkshopRoom";
    static constexpr const char* OnboardingSource = "WorkshopOnboardingPayout";

    // rebuildRun: the game controller's RebuildRun (none: nothing is rebuilt).
    explicit WorkshopRoomRewards(std::function<void()> rebuildRun = {});

    void PayoutUnlocks(const WorkshopRoomData& data) override;
    void PayoutOnboardingLoot(const WorkshopRoomData& data) override;
    Engine::Subscription OnCompleted(Onboarding::OnboardingSaveKey* step, std::function<void()> handler) override;
    bool IsCompleted(const Onboarding::OnboardingSaveKey* step) const override;

private:
    std::function<void()> _rebuildRun;
};

} // namespace Vellgate::Hideout::Services
