/*
 * Makes the assignee UI classes known to the engine through two parallel lists, one for the type
 * registry and one for the component factory. The lists are kept by hand and share one order, and
 * the second is the first without the three card sorting classes. Neither function checks for
 * repeats or returns a result, so a class left out of a list shows no sign of it here.
 */
#include "ui/presentation/assignees/AssigneeTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/presentation/assignees/AssigneeBusyPanel.h"
#include "ui/presentation/assignees/AssigneeEvolutionStatsFlow.h"
#include "ui/presentation/assignees/AssigneeSelectionCard.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanel.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanelSorting.h"
#include "ui/presentation/assignees/AssigneeSelectionNewStateController.h"
#include "ui/presentation/assignees/AssigneeStarDisplay.h"
#include "ui/presentation/assignees/AssigneeStat.h"
#include "ui/presentation/assignees/AssigneeStatsModule.h"
#include "ui/presentation/assignees/AssigneeStatsScoreTokenIndicator.h"
#include "ui/presentation/assignees/CharacterElements.h"
#include "ui/presentation/assignees/CrewPageParts.h"
#include "ui/presentation/assignees/DefaultUpgradeElement.h"
#include "ui/presentation/assignees/LevelUpElement.h"
#include "ui/presentation/assignees/LevelUpElementAssignee.h"
#include "ui/presentation/assignees/PowerElement.h"
#include "ui/presentation/assignees/RobotCelebrationFlow.h"
#include "ui/presentation/assignees/RobotPresentationModule.h"
#include "ui/presentation/assignees/RoomUpgradeLevelUpElement.h"
#include "ui/presentation/assignees/ScoreMultiplierContainer.h"
#include "ui/presentation/assignees/ScoreMultiplierNumbers.h"
#include "ui/presentation/assignees/SkinRotationDragArea.h"
#include "ui/presentation/assignees/SkinSelectionCard.h"
#include "ui/presentation/assignees/SkinSelectionElement.h"
#include "ui/presentation/assignees/TitleWithLevelElement.h"
#include "ui/presentation/assignees/UnlockSkinButtonElement.h"

namespace Vellgate::UI::Presentation {

// Takes in the classes whose Reflect functions describe their names and fields, such as
// CharacterElement and CharacterLockedOverlay. A new element class that designers place in a scene
// needs a line here and another in RegisterAssigneeComponents. CharacterPresentationModule is in
// neither list, because it is constructed in code with a payload, services and a host.
void RegisterAssigneeTypes(Engine::TypeRegistry& registry) {
    registry.Register<AssigneeStarDisplay>();
    registry.Register<ScoreMultiplierContainer>();
    registry.Register<AssigneeSelectionCard>();
    registry.Register<AssigneeSelectionCardsPanel>();
    // The three sorting classes are registered as types only and have no line in the component
    // list. Keep that difference in mind when comparing the two lists: 32 types against 29
    // components.
    registry.Register<AssigneeSelectionCardsPanelSorting>();
    registry.Register<RobotSelectionCardsPanelSorting>();
    registry.Register<CharacterSelectionCardsPanelSorting>();
    registry.Register<LevelUpElement>();
    registry.Register<TitleWithLevelElement>();
    registry.Register<PowerElement>();
    registry.Register<AssigneeSelectionNewStateController>();
    registry.Register<AssigneeStat>();
    registry.Register<AssigneeStatsScoreTokenIndicator>();
    registry.Register<AssigneeStatsModule>();
    registry.Register<AssigneeBusyPanel>();
    registry.Register<LevelUpElementAssignee>();
    registry.Register<RoomUpgradeLevelUpElement>();
    registry.Register<DefaultUpgradeElement>();
    // Several classes come from headers that hold more than one class, so the include list does
    // not match this list name for name. CharacterElement and CharacterLockedOverlay, for example,
    // both come from CharacterElements.h.
    registry.Register<ScoreTokenCelebrationModule>();
    registry.Register<SkinsButtonElement>();
    registry.Register<SkinSelectionElement>();
    registry.Register<SkinSelectionCard>();
    registry.Register<UnlockSkinButtonElement>();
    registry.Register<AbilityElement>();
    registry.Register<UpgradeRoomToLevelUpRobotPanel>();
    registry.Register<CharacterElement>();
    registry.Register<CharacterLockedOverlay>();
    registry.Register<MissionBanner>();
    registry.Register<SkinRotationDragArea>();
    registry.Register<AssigneeEvolutionStatsFlow>();
    registry.Register<RobotCelebrationFlow>();
    registry.Register<ScoreMultiplierNumbers>();
}

// Repeats the type list in the same order, minus the sorting classes, so the two can be compared
// side by side. Keeping new lines at the same place in both lists makes a forgotten one easy to
// spot.
void RegisterAssigneeComponents(Engine::ComponentFactory& components) {
    components.Register<AssigneeStarDisplay>();
    components.Register<ScoreMultiplierContainer>();
    components.Register<AssigneeSelectionCard>();
    components.Register<AssigneeSelectionCardsPanel>();
    components.Register<LevelUpElement>();
    components.Register<TitleWithLevelElement>();
    components.Register<PowerElement>();
    components.Register<AssigneeSelectionNewStateController>();
    components.Register<AssigneeStat>();
    components.Register<AssigneeStatsScoreTokenIndicator>();
    components.Register<AssigneeStatsModule>();
    components.Register<AssigneeBusyPanel>();
    components.Register<LevelUpElementAssignee>();
    components.Register<RoomUpgradeLevelUpElement>();
    components.Register<DefaultUpgradeElement>();
    components.Register<ScoreTokenCelebrationModule>();
    components.Register<SkinsButtonElement>();
    components.Register<SkinSelectionElement>();
    components.Register<SkinSelectionCard>();
    components.Register<UnlockSkinButtonElement>();
    components.Register<AbilityElement>();
    components.Register<UpgradeRoomToLevelUpRobotPanel>();
    components.Register<CharacterElement>();
    components.Register<CharacterLockedOverlay>();
    components.Register<MissionBanner>();
    components.Register<SkinRotationDragArea>();
    components.Register<AssigneeEvolutionStatsFlow>();
    components.Register<RobotCelebrationFlow>();
    components.Register<ScoreMultiplierNumbers>();
}

} // namespace Vellgate::UI::Presentation
