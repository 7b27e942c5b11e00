#pragma once
// The play button of a challenge's popup. Clickable (the enough-energy
// colours) when the event has not expired, a free attempt is left today and
// energy is off or above 0; else the not-enough colours. It stays
// interactable unless expired, so a press without an attempt or energy
// opens the offer.
//
// A press clears the review prompt's condition, then (unless expired)
// rebuilds the run with the event's mode. With a free attempt left and a
// start with the challenge intro that succeeds (it spends the run's
// energy) it closes all popups, counts the attempt once and hides the
// status bar at once. Otherwise it rebuilds the normal run and opens the
// buy-energy-or-attempt popup with the event. A press while a run is under
// way (a double tap) does nothing.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "ui/core/LabelLocalization.h"

#include <memory>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class IEnergyService;
}
namespace Vellgate::LiveOps::Events {
class IChallengeEvent;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Online {
class IReviewAppService;
}
namespace Vellgate::Run {
class IGameController;
class NormalRunMode;
} // namespace Vellgate::Run
namespace Vellgate::UI::Core {
class BaseLayout;
class ButtonColors;
class ButtonEffect;
class IUISystem;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Menu {
class StatusBarManager;
}

namespace Vellgate::UI::Menu::Challenges {

class ChallengeEventPlayButton : public Engine::Behaviour {
public:
    ChallengeEventPlayButton() = default;
    // A copy (an instantiated template) takes the designer data only.
    ChallengeEventPlayButton(const ChallengeEventPlayButton& other);

    // Designer data.
    Core::ButtonEffect* _buttonEffect = nullptr;
    Core::BaseLayout* _buttonLayout = nullptr;
    Core::ButtonColors* _enoughEnergyButtonColors = nullptr;
    Core::ButtonColors* _notEnoughEnergyButtonColors = nullptr;
    Core::LabelLocalization _playLabel;

    void Init(const Localization::IStrings& strings);
    void SetExpired(bool expired) { _isExpired = expired; }
    bool isExpired() const { return _isExpired; }
    void UpdatePlayButton(std::shared_ptr<LiveOps::Events::IChallengeEvent> challengeEvent);
    bool clickable() const;
    void OnPlayClicked();

    static void InitializeType(Engine::Provider<::Vellgate::Run::IGameController> gameController,
                               Engine::Provider<Economy::IEnergyService> energyService,
                               Engine::Provider<Core::IUISystem> uiSystem,
                               Engine::Provider<StatusBarManager> statusBarManager,
                               Engine::Provider<::Vellgate::Run::NormalRunMode> normalRunMode,
                               Engine::Provider<Online::IReviewAppService> reviewService);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ChallengeEventPlayButton>& t);

private:
    bool _isExpired = false;
    std::shared_ptr<LiveOps::Events::IChallengeEvent> _challengeEvent;
    std::shared_ptr<::Vellgate::Run::IGameController> _gameController;
    std::shared_ptr<Economy::IEnergyService> _energyService;
    std::shared_ptr<Core::IUISystem> _uiSystem;
    std::shared_ptr<StatusBarManager> _statusBarManager;
    std::shared_ptr<::Vellgate::Run::NormalRunMode> _normalRunMode;
    std::shared_ptr<Online::IReviewAppService> _reviewService;
    Engine::Subscription _clicked;
    bool _clickSubscribed = false;
};

} // namespace Vellgate::UI::Menu::Challenges
