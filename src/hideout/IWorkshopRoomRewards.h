#pragma once
// What the workshop room pays through the layers above it: its initial
// unlocks (the unlock service), its onboarding loot (the wallet and the
// rewards), the run rebuilt after that loot, and the onboarding steps its
// data names. The composition root hands the room one; a room without it
// pays nothing and reads no step as completed.

#include "engine/base/Subscription.h"

#include <functional>

namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::Hideout {

class WorkshopRoomData;

class IWorkshopRoomRewards {
public:
    virtual ~IWorkshopRoomRewards() = default;

    // Each of the data's initial unlocks that the unlock service does not
    // report unlocked, in order, paid with no loot and the source
    // "WorkshopRoom".
    virtual void PayoutUnlocks(const WorkshopRoomData& data) = 0;
    // Every loot of the data's onboarding loot, in order, with the source
    // "WorkshopOnboardingPayout"; then the prepared run is rebuilt when the
    // data asks for it.
    virtual void PayoutOnboardingLoot(const WorkshopRoomData& data) = 0;
    // Calls handler each time the step becomes completed, while the
    // subscription is held; an empty subscription for a null step.
    [[nodiscard]] virtual Engine::Subscription OnCompleted(Onboarding::OnboardingSaveKey* step,
                                                           std::function<void()> handler) = 0;
    // False for a null step.
    virtual bool IsCompleted(const Onboarding::OnboardingSaveKey* step) const = 0;
};

} // namespace Vellgate::Hideout
