#pragma once
// Bonus event: 1 for each hideout mission claimed. It listens to the
// mission service's claim event, handed in as a view (the missions sit
// beside this module); the service lives as long as the application.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "liveops/events/IClaimHideoutMissionBonusEvent.h"
#include "liveops/services/events/BonusEvent.h"

#include <memory>

namespace Vellgate::LiveOps::Events {

class ClaimHideoutMissionBonusEvent final : public BonusEvent, public IClaimHideoutMissionBonusEvent {
public:
    ClaimHideoutMissionBonusEvent(Parts parts, Engine::EventView<> missionClaimed);

private:
    Engine::Subscription _claimed;
};

} // namespace Vellgate::LiveOps::Events
