#pragma once
// Bonus event: 1 for each distance milestone a run reaches.

#include "engine/base/Subscription.h"
#include "liveops/events/IReachMilestoneBonusEvent.h"
#include "liveops/services/events/BonusEvent.h"

#include <memory>

namespace Vellgate::Level {
class IMilestoneManager;
}

namespace Vellgate::LiveOps::Events {

class ReachMilestoneBonusEvent final : public BonusEvent, public IReachMilestoneBonusEvent {
public:
    // Without a milestone manager (content without milestones) it counts nothing.
    ReachMilestoneBonusEvent(Parts parts, std::shared_ptr<Level::IMilestoneManager> milestoneManager);

private:
    std::shared_ptr<Level::IMilestoneManager> _milestones;
    Engine::Subscription _reached;
};

} // namespace Vellgate::LiveOps::Events
