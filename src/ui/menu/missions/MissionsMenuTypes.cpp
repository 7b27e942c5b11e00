#include "ui/menu/missions/MissionsMenuTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/missions/AssigneeSelectionCell.h"
#include "ui/menu/missions/AssigneeSelectionCellNewStateController.h"
#include "ui/menu/missions/CrewBusyPopup.h"
#include "ui/menu/missions/MissionAssigneeSelectionPopup.h"
#include "ui/menu/missions/MissionDetailsPopup.h"
#include "ui/menu/missions/MissionPowerBox.h"
#include "ui/menu/missions/MissionRewardBox.h"
#include "ui/menu/missions/MissionRewardSlider.h"
#include "ui/menu/missions/MissionStartButton.h"
#include "ui/menu/missions/MissionTeamCard.h"

namespace Vellgate::UI::Menu::Missions {

void RegisterMissionsMenuTypes(Engine::TypeRegistry& registry) {
    registry.Register<AssigneeSelectionCell>();
    registry.Register<AssigneeSelectionCellNewStateController>();
    registry.Register<MissionAssigneeSelectionPopup>();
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
}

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
}

} // namespace Vellgate::UI::Menu::Missions
