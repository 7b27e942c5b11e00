/*
 * Lists the online services' types for the engine's type registry and, separately, the scene
 * components for the component factory. The two functions do not call each other, so a caller that
 * needs both kinds of registration has to call both.
 */
#include "online/services/OnlineServicesTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/services/AgeGateManager.h"
#include "online/services/ItemsRestoredPopup.h"
#include "online/services/NewUpdateService.h"
#include "online/services/PromoCodeLootLookup.h"
#include "online/services/PromoCodeService.h"
#include "online/services/Reminders.h"
#include "online/services/RemindersRedirect.h"
#include "online/services/RestoreCodeField.h"
#include "online/services/ReviewAppService.h"
#include "online/services/UserFeedbackData.h"
#include "online/services/UserFeedbackDataStore.h"
#include "online/services/UserFeedbackService.h"

namespace Vellgate::Online {

// Holds services, plain data and components alike. A new reflected type of this group needs its
// own line here, since nothing collects the types by itself.
void RegisterOnlineServicesTypes(Engine::TypeRegistry& registry) {
    registry.Register<LootReference>();
    registry.Register<PromoCodeLootLookup>();
    // A nested type gets its own entry; registering PromoCodeService does not mention it, because
    // that class's Reflect gives nothing but a name.
    registry.Register<PromoCodeService::PromoCodeData>();
    registry.Register<PromoCodeService>();
    registry.Register<ReviewAppService>();
    registry.Register<NewUpdateService>();
    registry.Register<UserFeedbackData>();
    registry.Register<RunUserFeedbackData>();
    registry.Register<PowerupUserFeedbackData>();
    registry.Register<WorldUserFeedbackData>();
    registry.Register<ZoneUserFeedbackData>();
    registry.Register<UserFeedbackDataStore>();
    registry.Register<UserFeedbackService>();
    registry.Register<AgeGateManager>();
    registry.Register<Reminders>();
    registry.Register<RemindersRedirect>();
    registry.Register<RestoreCodeField>();
    registry.Register<ItemsRestoredPopup>();
}

} // namespace Vellgate::Online

namespace Vellgate::Online {

// Both components also stand in the type list above; a new component of this group belongs in both
// functions.
void RegisterOnlineServicesComponents(Engine::ComponentFactory& components) {
    components.Register<RestoreCodeField>();
    components.Register<ItemsRestoredPopup>();
}

} // namespace Vellgate::Online
