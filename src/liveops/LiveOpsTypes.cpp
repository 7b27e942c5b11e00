#include "liveops/LiveOpsTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/ChallengeEventSettings.h"
#include "liveops/events/EventSettings.h"
#include "liveops/events/Schedule.h"

namespace Vellgate::LiveOps {

void RegisterLiveOpsTypes(Engine::TypeRegistry& registry) {
    // With the names of its repetition units, which the remote
    // configuration gives as text.
    Events::Schedule::RegisterTypes(registry);
    registry.Register<Events::EventSettings>();
    registry.Register<Events::ChallengeEventSettings>();
}

} // namespace Vellgate::LiveOps
