/*
 * Adds the bonus XP weekend popup to the type registry and, by a separate call, to the component
 * factory; neither registration implies the other.
 */
#include "liveops/events/views/LiveOpsEventViewsTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/views/BonusXpWeekendPopup.h"

namespace Vellgate::LiveOps {

void RegisterLiveOpsEventViewsTypes(Engine::TypeRegistry& registry) {
    registry.Register<Events::Views::BonusXpWeekendPopup>();
}

void RegisterLiveOpsEventViewsComponents(Engine::ComponentFactory& components) {
    components.Register<Events::Views::BonusXpWeekendPopup>();
}

} // namespace Vellgate::LiveOps
