/*
 * Enters the mission menu's views into two engine registries: one for reflected type descriptions,
 * one for components. The two functions are independent of each other here and share no state;
 * each goes through a fixed list and calls its registry once per type. The type list is the longer
 * one, since it also holds data structs and a card type that the component list leaves out. A new
 * view therefore needs a line in both functions, while a plain data struct needs one in the type
 * list alone.
 */
#include "ui/menu/missions/MissionsMenuTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/missions/AssigneeSelectionCell.h"
#include "ui/menu/missions/AssigneeSelectionCellNewStateController.h"
#include "ui/menu/missions/CrewBusyPopup.h"
#include "ui/menu/missions/FinishCost.h"
#include "ui/menu/missions/MissionAssigneeSelectionPopup.h"
#include "ui/menu/missions/MissionCard.h"
#include "ui/menu/missions/MissionCardAd.h"
#include "ui/menu/missions/MissionCardClaim.h"
#include "ui/menu/missions/MissionCardCooldown.h"
#include "ui/menu/missions/MissionCardInProgress.h"
#include "ui/menu/missions/MissionCardLocked.h"
#include "ui/menu/missions/MissionCardSelected.h"
#include "ui/menu/missions/MissionDetailsPopup.h"
#include "ui/menu/missions/MissionFinishButton.h"
#include "ui/menu/missions/MissionInProgressDetailsPopup.h"
#include "ui/menu/missions/MissionPowerBox.h"
#include "ui/menu/missions/MissionRewardBox.h"
#include "ui/menu/missions/MissionRewardSlider.h"
#include "ui/menu/missions/MissionScreen.h"
#include "ui/menu/missions/MissionStartButton.h"
#include "ui/menu/missions/MissionTeamCard.h"
#include "ui/menu/missions/RefreshMissionsFooter.h"
#include "ui/menu/missions/WatchArmMovement.h"

namespace Vellgate::UI::Menu::Missions {

// Fills the type registry. Entries without an argument rely on the registry's default way to
// describe a type; the few with a lambda hand it the describing function themselves. Each type
// here appears once.
void RegisterMissionsMenuTypes(Engine::TypeRegistry& registry) {
    registry.Register<AssigneeSelectionCell>();
    registry.Register<AssigneeSelectionCellNewStateController>();
    registry.Register<MissionAssigneeSelectionPopup>();
    // HeaderSet and the two CrewBusy setups are described by free functions, so a lambda has to
    // name the function to call. None of the three is in the component list below.
    registry.Register<HeaderSet>([](auto& t) { ReflectHeaderSet(t); });
    registry.Register<CrewBusyTemplateSetup>([](auto& t) { ReflectCrewBusyTemplateSetup(t); });
    registry.Register<CrewBusyHeaderSetup>([](auto& t) { ReflectCrewBusyHeaderSetup(t); });
    registry.Register<CrewBusyPopup>();
    registry.Register<MissionTeamCard>();
    registry.Register<MissionRewardBox>();
    registry.Register<MissionPowerBox>();
    registry.Register<MissionRewardSlider>();
    registry.Register<MissionStartButton>();
    registry.Register<MissionDetailsPopup>();
    // FinishCost is registered as a type but not as a component, like the setups above.
    registry.Register<FinishCost>();
    registry.Register<WatchArmMovement>();
    registry.Register<MissionFinishButton>();
    registry.Register<MissionInProgressDetailsPopup>();
    // Passes MissionCard's own static Reflect explicitly. MissionCard has no entry in the
    // component factory, whereas the Selected, InProgress, Claim, Cooldown, Ad and Locked cards
    // are in both lists.
    registry.Register<MissionCard>([](Engine::TypeBuilder<MissionCard>& t) { MissionCard::Reflect(t); });
    registry.Register<MissionCardSelected>();
    registry.Register<MissionCardInProgress>();
    registry.Register<MissionCardClaim>();
    registry.Register<MissionCardCooldown>();
    registry.Register<MissionCardAd>();
    registry.Register<MissionCardLocked>();
    registry.Register<RefreshMissionsFooter>();
    registry.Register<MissionScreen>();
}

// Fills the component factory with the types from the list above, less HeaderSet, the two CrewBusy
// setups, FinishCost and MissionCard: 26 types there, 21 components here.
void RegisterMissionsMenuComponents(Engine::ComponentFactory& components) {
    components.Register<AssigneeSelectionCell>();
    components.Register<AssigneeSelectionCellNewStateController>();
    components.Register<MissionAssigneeSelectionPopup>();
    components.Register<CrewBusyPopup>();
    components.Register<MissionTeamCard>();
    components.Register<MissionRewardBox>();
    components.Register<MissionPowerBox>();
    components.Register<MissionRewardSlider>();
    components.Register<MissionStartButton>();
    components.Register<MissionDetailsPopup>();
    components.Register<WatchArmMovement>();
    components.Register<MissionFinishButton>();
    components.Register<MissionInProgressDetailsPopup>();
    components.Register<MissionCardSelected>();
    components.Register<MissionCardInProgress>();
    components.Register<MissionCardClaim>();
    components.Register<MissionCardCooldown>();
    components.Register<MissionCardAd>();
    components.Register<MissionCardLocked>();
    components.Register<RefreshMissionsFooter>();
    components.Register<MissionScreen>();
}

} // namespace Vellgate::UI::Menu::Missions
