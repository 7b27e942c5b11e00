/*
 * Tells the player which room level brings the next mission slot and turns a tap into the room's
 * upgrade click; the level is read once in Init, the current screen anew at every tap.
 */
#include "ui/menu/missions/MissionCardLocked.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "hideout/MissionRoom.h"
#include "ui/core/HideoutRoomScreen.h"
#include "ui/core/IUISystem.h"
#include "ui/presentation/assignees/AssigneeParts.h"

namespace Vellgate::UI::Menu::Missions {

MissionCardLocked::MissionCardLocked(const MissionCardLocked& o)
    : MissionCard(o), _lockedDescription(o._lockedDescription) {}

void MissionCardLocked::Init(const Localization::IStrings* strings, Core::IUISystem* uiSystem,
                             const Hideout::MissionRoom& missionRoom) {
    // This Init has its own parameters and gives the base card no assignment and no mission
    // service, since a locked slot has no mission to show.
    MissionCard::Init(nullptr, strings, nullptr, uiSystem);
    if (!_lockedDescription) return;
    const int level = missionRoom.GetLevelForNextSlotIncrease();
    // Level 0 still counts as a level; only a negative answer hides the text, and then the format
    // string is not used.
    Presentation::AssigneeParts::SetActive(_lockedDescription->sceneObject(), level >= 0);
    if (level >= 0) _lockedDescription->setText(Engine::Format(Text(DescriptionKey), level));
}

void MissionCardLocked::OnClicked() {
    if (!_uiSystem) return;
    if (auto* room = dynamic_cast<Core::HideoutRoomScreen*>(_uiSystem->currentScreen()))
        room->OnHideoutRoomUpgradeClicked();
}

void MissionCardLocked::OnCloned(const Engine::CloneMap& map) {
    MissionCard::OnCloned(map);
    _lockedDescription = map.Map(_lockedDescription);
}

void MissionCardLocked::Reflect(Engine::TypeBuilder<MissionCardLocked>& t) {
    t.Name("MissionCardLocked").Base<MissionCard>().Field("_lockedDescription", &MissionCardLocked::_lockedDescription);
}

} // namespace Vellgate::UI::Menu::Missions
