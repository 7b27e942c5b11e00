#pragma once
// The mission screen's footer, shown while an idle mission waits: a
// countdown to the next daily refresh (the mission service's next refresh
// time; left as it is while none is stored), the ticking watch hand, and a
// button that refreshes the missions at once for a rewarded video
// ("HideoutMissionsRefresh").
//
// When the countdown ends, a refresh the service makes calls the screen's
// refresh callback and sets the countdown to the next refresh time; one the
// service declines changes nothing. A watched video (once per request,
// only while this footer exists: MissionVideoRequest) forces a refresh and
// calls the callback; a failed or cancelled one changes nothing.
//
// Least form: the footer's crew character is a picture of the template.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "ui/core/LabelLocalization.h"
#include "ui/menu/missions/MissionVideoRequest.h"

#include <functional>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Hideout::Missions {
class MissionService;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class Countdown;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Missions {

class WatchArmMovement;

class RefreshMissionsFooter : public Engine::Behaviour {
public:
    using RefreshUI = std::function<void()>;
    static constexpr const char* Placement = "HideoutMissionsRefresh";

    RefreshMissionsFooter() = default;
    RefreshMissionsFooter(const RefreshMissionsFooter& other);

    // Designer data.
    std::vector<Core::LabelLocalization> _localizations;
    Core::Countdown* _countdown = nullptr;
    Core::BaseLayout* _timerLayout = nullptr;
    WatchArmMovement* _watchArmMovement = nullptr;
    Engine::Button* _refreshButton = nullptr;

    void Init(Hideout::Missions::MissionService* missionService, const Localization::IStrings* strings,
              RefreshUI missionScreenRefresh);
    void OnShowing();
    void OnGainedFocus() { OnShowing(); }
    void OnLostFocus() { OnHid(); }
    void OnHid();
    void SetActive(bool active);
    void SetupCountdown();
    void OnRefreshClicked();
    void ReRollMissions();
    void AlignText();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RefreshMissionsFooter>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCountdownFinished();

    Hideout::Missions::MissionService* _missionService = nullptr;
    RefreshUI _missionScreenRefresh;
    MissionVideoRequest _video;
    Engine::Subscription _countdownUpdated;
    Engine::Subscription _countdownFinished;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu::Missions
