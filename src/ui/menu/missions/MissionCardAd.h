#pragma once
// The alternative cooldown card (not placed by the mission screen): the
// countdown to the end of the cooldown and a rewarded video
// ("MissionCardAd") that ends it. Only a watched video ends the cooldown,
// once per request and only while this card still exists
// (MissionVideoRequest); the service refills the slot at its next tick.

#include "engine/base/Subscription.h"
#include "ui/menu/missions/MissionCard.h"
#include "ui/menu/missions/MissionVideoRequest.h"

namespace Vellgate::UI::Core {
class BaseLayout;
class Countdown;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Missions {

class MissionCardAd : public MissionCard {
public:
    static constexpr const char* Placement = "MissionCardAd";

    MissionCardAd() = default;
    MissionCardAd(const MissionCardAd& other);

    // Designer data.
    Core::Countdown* _timeRemainingCountdown = nullptr;
    Core::BaseLayout* _timerLayout = nullptr;

    void Init(std::shared_ptr<Hideout::Missions::MissionAssignment> assignment, const Localization::IStrings* strings,
              Hideout::Missions::MissionService* missionService, Core::IUISystem* uiSystem) override;
    void OnClicked() override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionCardAd>& t);

private:
    MissionVideoRequest _video;
    Engine::Subscription _timerUpdated;
};

} // namespace Vellgate::UI::Menu::Missions
