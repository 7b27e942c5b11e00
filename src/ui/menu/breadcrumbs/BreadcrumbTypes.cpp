/*
 * Adds the breadcrumb types of this folder to a type registry in a single call. The function keeps
 * no state of its own and creates no badges: it only makes the types known to the registry it is
 * given. The includes supply the full class definitions that the template calls are instantiated
 * with, which is why every registered type has its header here.
 */
#include "ui/menu/breadcrumbs/BreadcrumbTypes.h"

#include "economy/conditions/ICondition.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"
#include "ui/menu/breadcrumbs/CanClaimMissionBreadcrumb.h"
#include "ui/menu/breadcrumbs/CanStartMissionBreadcrumb.h"
#include "ui/menu/breadcrumbs/CanUpgradeMissionRoomBreadcrumb.h"
#include "ui/menu/breadcrumbs/CanUpgradeResearchRoomBreadcrumb.h"
#include "ui/menu/breadcrumbs/CanUpgradeRobotRoomBreadcrumb.h"
#include "ui/menu/breadcrumbs/CanUpgradeVaultRoomBreadcrumb.h"
#include "ui/menu/breadcrumbs/CanUpgradeWorkshopRoomBreadcrumb.h"
#include "ui/menu/breadcrumbs/CharacterCanBeImprovedBreadcrumb.h"
#include "ui/menu/breadcrumbs/CharacterOnboardingReadyBreadcrumb.h"
#include "ui/menu/breadcrumbs/ConditionalBreadcrumbAsset.h"
#include "ui/menu/breadcrumbs/HasNewPowerupBreadcrumb.h"
#include "ui/menu/breadcrumbs/HideoutRoomUnlockedBreadcrumb.h"
#include "ui/menu/breadcrumbs/HideoutUnlockedBreadcrumb.h"
#include "ui/menu/breadcrumbs/NewCharacterUnlockedBreadcrumb.h"
#include "ui/menu/breadcrumbs/NewUpdateBreadcrumb.h"
#include "ui/menu/breadcrumbs/NoShieldChargesBreadcrumb.h"
#include "ui/menu/breadcrumbs/OnboardingBreadcrumb.h"
#include "ui/menu/breadcrumbs/PurchasableOutfitBreadcrumb.h"
#include "ui/menu/breadcrumbs/RobotCanBeImprovedBreadcrumb.h"
#include "ui/menu/breadcrumbs/WorkshopUpgradePurchasableBreadcrumb.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

// A new badge kind needs both its include above and a Register line here; a class that is only
// included is not registered by this function. The caller owns the registry, which is used only
// during the call.
void RegisterBreadcrumbTypes(Engine::TypeRegistry& registry) {
    // Not a badge but the holder of the services that badge rules read. It is registered with them
    // because its Reflect publishes InitializeType, through which the providers arrive.
    // Registering it does not set any provider, so that call is still needed before the rules can
    // find their services.
    registry.Register<BreadcrumbServices>();
    registry.Register<ConditionalBreadcrumbAsset>();
    registry.Register<PurchasableOutfitBreadcrumb>();
    registry.Register<NoShieldChargesBreadcrumb>();
    registry.Register<OnboardingBreadcrumb>();
    registry.Register<CanClaimMissionBreadcrumb>();
    registry.Register<CanStartMissionBreadcrumb>();
    registry.Register<CanUpgradeMissionRoomBreadcrumb>();
    registry.Register<CanUpgradeResearchRoomBreadcrumb>();
    registry.Register<CanUpgradeRobotRoomBreadcrumb>();
    registry.Register<CanUpgradeVaultRoomBreadcrumb>();
    registry.Register<CanUpgradeWorkshopRoomBreadcrumb>();
    registry.Register<HideoutUnlockedBreadcrumb>();
    registry.Register<HideoutRoomUnlockedBreadcrumb>();
    registry.Register<NewCharacterUnlockedBreadcrumb>();
    registry.Register<CharacterCanBeImprovedBreadcrumb>();
    registry.Register<CharacterOnboardingReadyBreadcrumb>();
    registry.Register<RobotCanBeImprovedBreadcrumb>();
    registry.Register<WorkshopUpgradePurchasableBreadcrumb>();
    registry.Register<NewUpdateBreadcrumb>();
    registry.Register<HasNewPowerupBreadcrumb>();
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
