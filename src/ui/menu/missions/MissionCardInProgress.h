#pragma once
// The card of a running mission: its title, the mission type's colour and
// icon, a countdown to its end (the clock's local now + the time left), the
// ticking watch hand and a bar filled to 1 − time left ÷ base duration (so
// a mission with a time reduction starts part-filled), refreshed at every
// countdown update. A tap opens the in-progress popup
// (missionInProgressDetailsPopup).

#include "engine/base/Subscription.h"
#include "ui/menu/missions/MissionCard.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine
namespace Vellgate::UI::Core {
class BaseLayout;
class Countdown;
class SetGraphicColor;
class UISlider;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Missions {

class WatchArmMovement;

class MissionCardInProgress : public MissionCard {
public:
    static constexpr const char* InProgressPopup = "missionInProgressDetailsPopup";

    MissionCardInProgress() = default;
    MissionCardInProgress(const MissionCardInProgress& other);

    // Designer data.
    Core::Countdown* _timeRemainingCountdown = nullptr;
    Engine::Label* _titleText = nullptr;
    Engine::Label* _timerText = nullptr;
    WatchArmMovement* _watchMovement = nullptr;
    Core::UISlider* _slider = nullptr;
    Core::BaseLayout* _timerLayout = nullptr;
    Core::SetGraphicColor* _typeColor = nullptr;
    Engine::Image* _typeImage = nullptr;

    void Init(std::shared_ptr<Hideout::Missions::MissionAssignment> assignment, const Localization::IStrings* strings,
              Hideout::Missions::MissionService* missionService, Core::IUISystem* uiSystem) override;
    void OnClicked() override;
    void RefreshFlavors();
    void UpdateSlider();
    // The bar's fill for a time left and a base duration, in minutes.
    static float Fill(double minutesLeft, int baseDurationInMinutes);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionCardInProgress>& t);

private:
    Engine::Subscription _timerUpdated;
    std::size_t _timerCharCount = 0;
};

} // namespace Vellgate::UI::Menu::Missions
