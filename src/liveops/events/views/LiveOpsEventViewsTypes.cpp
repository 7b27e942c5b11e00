#include "liveops/events/views/LiveOpsEventViewsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "liveops/events/views/BonusXpWeekendPopup.h"

namespace Vellgate::LiveOps {

void RegisterLiveOpsEventViewsTypes(Engine::TypeRegistry& registry) {
    registry.Register<Events::Views::BonusXpWeekendPopup>();
}

} // namespace Vellgate::LiveOps
