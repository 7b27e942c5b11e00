#pragma once
// The card of a mission cooling down after its claim: a countdown to the
// end of the cooldown (utcNow + the cooldown left). Taps do nothing.

#include "ui/menu/missions/MissionCard.h"

namespace Vellgate::UI::Core {
class Countdown;
}

namespace Vellgate::UI::Menu::Missions {

class MissionCardCooldown : public MissionCard {
public:
    MissionCardCooldown() = default;
    MissionCardCooldown(const MissionCardCooldown& other);

    // Designer data.
    Core::Countdown* _timeRemainingCountdown = nullptr;

    void Init(std::shared_ptr<Hideout::Missions::MissionAssignment> assignment, const Localization::IStrings* strings,
              Hideout::Missions::MissionService* missionService, Core::IUISystem* uiSystem) override;
    void OnClicked() override {}

    // The countdown to the end of the mission's cooldown.
    static void SetCooldownEnd(Core::Countdown& countdown, const Hideout::Missions::MissionAssignment& assignment);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionCardCooldown>& t);
};

} // namespace Vellgate::UI::Menu::Missions
