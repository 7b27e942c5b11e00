#pragma once
// The one card for the mission slots that later room levels bring:
// "MissionRequireRoomLevelFormat" with the level that brings the next slot.
// When no level brings one (the room answers −1) the text is hidden rather
// than showing the −1. A tap, while the current screen is a hideout room
// screen, toggles that room's upgrade popup.

#include "ui/menu/missions/MissionCard.h"

namespace Engine {
class Label;
}
namespace Vellgate::Hideout {
class MissionRoom;
}

namespace Vellgate::UI::Menu::Missions {

class MissionCardLocked : public MissionCard {
public:
    static constexpr const char* DescriptionKey = "MissionRequireRoomLevelFormat";

    MissionCardLocked() = default;
    MissionCardLocked(const MissionCardLocked& other);

    // Designer data.
    Engine::Label* _lockedDescription = nullptr;

    void Init(const Localization::IStrings* strings, Core::IUISystem* uiSystem,
              const Hideout::MissionRoom& missionRoom);
    void OnClicked() override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionCardLocked>& t);
};

} // namespace Vellgate::UI::Menu::Missions
