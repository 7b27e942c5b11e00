#include "liveops/views/dailies/DailiesViewsTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/views/dailies/DailiesButton.h"
#include "liveops/views/dailies/DailiesPopup.h"
#include "liveops/views/dailies/DailyGiftCard.h"
#include "liveops/views/dailies/DailyGiftTab.h"

namespace Vellgate::LiveOps::Views::Dailies {

void RegisterDailiesViewsTypes(Engine::TypeRegistry& registry) {
    registry.Register<DailiesPopup>();
    registry.Register<DailyGiftTab>();
    registry.Register<DailyGiftCard>();
    registry.Register<DailiesButton>();
}

void RegisterDailiesViewsComponents(Engine::ComponentFactory& components) {
    components.Register<DailiesPopup>();
    components.Register<DailyGiftTab>();
    components.Register<DailyGiftCard>();
    components.Register<DailiesButton>();
}

} // namespace Vellgate::LiveOps::Views::Dailies
