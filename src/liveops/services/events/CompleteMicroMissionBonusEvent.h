#pragma once
// Bonus event: 1 for each micro mission completed.

#include "engine/base/Subscription.h"
#include "liveops/events/ICompleteMicroMissionBonusEvent.h"
#include "liveops/services/events/BonusEvent.h"

#include <memory>

namespace Vellgate::Economy {
class IMicroMissions;
}

namespace Vellgate::LiveOps::Events {

class CompleteMicroMissionBonusEvent final : public BonusEvent, public ICompleteMicroMissionBonusEvent {
public:
    // Fails: without micro missions, ArgumentNullError("microMissions").
    CompleteMicroMissionBonusEvent(Parts parts, std::shared_ptr<Economy::IMicroMissions> microMissions);

private:
    std::shared_ptr<Economy::IMicroMissions> _microMissions;
    Engine::Subscription _succeeded;
};

} // namespace Vellgate::LiveOps::Events
