#include "liveops/LiveOpsTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/Schedule.h"

namespace Vellgate::LiveOps {

void RegisterLiveOpsTypes(Engine::TypeRegistry& registry) {
    registry.Register<Events::Schedule>();
}

} // namespace Vellgate::LiveOps
