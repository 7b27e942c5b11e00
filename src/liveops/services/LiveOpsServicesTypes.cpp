#include "liveops/services/LiveOpsServicesTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "liveops/services/events/EventData.h"

namespace Vellgate::LiveOps {

void RegisterLiveOpsServicesTypes(Engine::TypeRegistry& registry) { registry.Register<Events::EventData>(); }

} // namespace Vellgate::LiveOps
