/*
 * Makes the vault menu's classes known to the engine in two places: the type registry and the
 * component factory. Both functions list the same twelve classes in the same order, and neither
 * calls the other, so the caller has to run both. A new vault view class belongs in both lists.
 */
#include "ui/menu/vaults/VaultsMenuTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/vaults/UnlockSlotPopup.h"
#include "ui/menu/vaults/VaultAssigneeSelectionPopup.h"
#include "ui/menu/vaults/VaultOpenNowButton.h"
#include "ui/menu/vaults/VaultPurchaseConfirmationPopup.h"
#include "ui/menu/vaults/VaultRoomModel.h"
#include "ui/menu/vaults/VaultScreen.h"
#include "ui/menu/vaults/VaultScreenAssigneeDisplay.h"
#include "ui/menu/vaults/VaultScreenAssigneeDisplayCell.h"
#include "ui/menu/vaults/VaultScreenClickHackText.h"
#include "ui/menu/vaults/VaultScreenOnboarding.h"
#include "ui/menu/vaults/VaultSelectionButton.h"
#include "ui/menu/vaults/VaultSelectionButtonPanel.h"

namespace Vellgate::UI::Menu::Vaults {

// Covers only the type registry. Classes that are parts of others, such as the assignee display
// cell and the selection button, need their own entries as well, because each call names exactly
// one class.
void RegisterVaultsMenuTypes(Engine::TypeRegistry& registry) {
    registry.Register<VaultOpenNowButton>();
    registry.Register<VaultPurchaseConfirmationPopup>();
    registry.Register<VaultRoomModel>();
    registry.Register<VaultScreenClickHackText>();
    registry.Register<VaultSelectionButton>();
    registry.Register<VaultSelectionButtonPanel>();
    registry.Register<VaultScreen>();
    registry.Register<VaultAssigneeSelectionPopup>();
    registry.Register<UnlockSlotPopup>();
    registry.Register<VaultScreenAssigneeDisplayCell>();
    registry.Register<VaultScreenAssigneeDisplay>();
    registry.Register<VaultScreenOnboarding>();
}

// Keep this list in step with the one above: a class added to just one of them is known to the
// registry or to the factory, but not to both.
void RegisterVaultsMenuComponents(Engine::ComponentFactory& components) {
    components.Register<VaultOpenNowButton>();
    components.Register<VaultPurchaseConfirmationPopup>();
    components.Register<VaultRoomModel>();
    components.Register<VaultScreenClickHackText>();
    components.Register<VaultSelectionButton>();
    components.Register<VaultSelectionButtonPanel>();
    components.Register<VaultScreen>();
    components.Register<VaultAssigneeSelectionPopup>();
    components.Register<UnlockSlotPopup>();
    components.Register<VaultScreenAssigneeDisplayCell>();
    components.Register<VaultScreenAssigneeDisplay>();
    components.Register<VaultScreenOnboarding>();
}

} // namespace Vellgate::UI::Menu::Vaults
