#pragma once
// The research room as daily goals listen to it. Least form: the research
// issue adds assignments and their claims.

#include "engine/base/Event.h"
#include "hideout/ResearchAssignmentClaimedEventArgs.h"

namespace Vellgate::Hideout {

class IResearchRoom {
public:
    virtual ~IResearchRoom() = default;
    // Raised when a finished research assignment is claimed.
    virtual Engine::EventView<const ResearchAssignmentClaimedEventArgs&> onAssignmentClaimed() = 0;
};

} // namespace Vellgate::Hideout
