/*
 * Holds what mission cards share: Init stores the mission and services, and the button's click is
 * passed to the derived card's OnClicked while the card is enabled. The assignment is shared,
 * while the services are plain pointers that must outlive their use here.
 */
#include "ui/menu/missions/MissionCard.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "hideout/missions/MissionAssignment.h"
#include "localization/IStrings.h"

namespace Vellgate::UI::Menu::Missions {

// Only the button is copied; a copy has no mission, services or click subscription until Init and
// OnEnable run on it.
MissionCard::MissionCard(const MissionCard& o) : Engine::Behaviour(o), _button(o._button) {}

void MissionCard::Init(std::shared_ptr<Hideout::Missions::MissionAssignment> assignment,
                       const Localization::IStrings* strings, Hideout::Missions::MissionService* missionService,
                       Core::IUISystem* uiSystem) {
    _assignment = std::move(assignment);
    _strings = strings;
    _missionService = missionService;
    _uiSystem = uiSystem;
}

bool MissionCard::claimable() const { return _assignment && _assignment->timeRemaining().totalSeconds() <= 0.0; }

// Gives an empty string for an empty key, a missing text service or a key without text.
std::string MissionCard::Text(const std::string& key) const {
    return _strings && !key.empty() ? _strings->Get(key).value_or(std::string()) : std::string();
}

void MissionCard::OnEnable() {
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnClicked(); });
}

void MissionCard::OnDisable() { _clicked = {}; }

void MissionCard::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
}

void MissionCard::Reflect(Engine::TypeBuilder<MissionCard>& t) {
    t.Name("MissionCard").Base<Engine::Behaviour>().Field("_button", &MissionCard::_button);
}

} // namespace Vellgate::UI::Menu::Missions
