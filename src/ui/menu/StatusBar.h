#pragma once
// One status bar: the strip that slides down into view from above the
// screen and back up, with its labels, its profile, shop and room-upgrade
// buttons and, on a hideout room screen, the room's name and level.
// StatusBarManager owns the two bars (big for screens, small for popups),
// switches their elements by mode and asks them to show, hide and refresh.
//
// Placement: the bar's rectangle (_barTransform) stands at anchored y
// _animateInPosition when shown and _animateOutPosition when hidden; the
// hidden y is _animateOutDistance plus the safe area's top inset, set when
// the bar starts. A slide tweens y from where it stands over
// _animationTime x (distance left / full distance), eased by
// _animationCurve, so a slide stopped half-way takes half the time back.
// Animate answers no routine when the bar already is in the asked state.
// Enabling the bar's object places it at once (hidden when _startsHidden).
//
// At start the bar follows the wallet (every change refreshes it), refreshes
// and deactivates its own object: bars come into view only through a mode
// switch. Show and Hide tell every label Showing or Hiding first, even when
// the bar already is in that state.
//
// Buttons: each tap does nothing unless the bar is showing and input is
// allowed (allowButtonPresses); otherwise it reports
// IUIAnalytics::StatusBarButtonClicked with the button's identifier and
// opens the player info popup, the current room screen's upgrade, or the
// shop (closed again when it is the current popup).
//
// The wallet's change event, the safe-area insets and the analytics come
// from the class's providers (InitializeType); without them the bar does
// without.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "ui/core/SafeAreaUtility.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Label;
class RectTransform;
class Routine;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Analytics {
class IUIAnalytics;
}

namespace Vellgate::UI::Menu {

class StatusLabel;
class StatusLabelCurrency;
class StatusLabelEnergy;
class StatusLabelScoreTokens;
class StatusLabelTalentPoints;

class StatusBar : public Engine::Behaviour {
public:
    static constexpr const char* PlayerProfileButtonIdentifier = "Player Profile Button";
    static constexpr const char* RoomUpgradeButtonIdentifier = "Room Upgrade Button";
    static constexpr const char* ShopButtonIdentifier = "Shop Button";
    // Subscribes a handler to the wallet's change event.
    using ChangeSubscriber = std::function<Engine::Subscription(std::function<void()>)>;

    StatusBar() = default;
    // A copy (an instantiated template) takes the designer data only.
    StatusBar(const StatusBar& other);
    ~StatusBar() override;

    std::vector<StatusLabel*> _labels;
    Engine::Label* _hideoutRoomNameLabel = nullptr;
    Engine::Image* _roomUpgradeIcon = nullptr;
    Engine::RectTransform* _roomUpgradeHintBubbleAnchor = nullptr;
    Engine::RectTransform* _barTransform = nullptr;
    bool _startsHidden = true;
    float _animateInPosition = 0.0f;
    float _animateOutDistance = 96.0f;
    float _animationTime = 0.4f;
    Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::SceneObject* _characterProfileButton = nullptr;
    Engine::SceneObject* _hideoutRoomUpgradeButton = nullptr;
    Engine::SceneObject* _hideoutRoomElement = nullptr;
    Engine::SceneObject* _hideoutRoomLevelElement = nullptr;
    Engine::SceneObject* _scoreMultiplier = nullptr;
    Engine::SceneObject* _scoreToken = nullptr;
    Engine::SceneObject* _baseCurrencies = nullptr;
    Engine::SceneObject* _energyContainer = nullptr;
    Engine::SceneObject* _talentPointsContainer = nullptr;
    Engine::SceneObject* _currencyButton = nullptr;
    StatusLabelCurrency* _currencyLabelCoinsNormal = nullptr;
    StatusLabelCurrency* _currencyLabelKeys = nullptr;
    StatusLabelScoreTokens* _scoreTokenLabel = nullptr;
    StatusLabelEnergy* _energyTokenLabel = nullptr;
    StatusLabelTalentPoints* _talentPointsLabel = nullptr;

    Engine::RoutineHandle Show();
    Engine::RoutineHandle Hide();
    Engine::RoutineHandle Animate(bool animateIn);
    void UpdatePositionInstant(bool shouldShow);
    void StopAnimation();
    void Refresh();
    void SetManualUpdateMode(bool manualUpdate);

    void OnPlayerProfileButtonPressed();
    void OnRoomUpgradeButtonPressed();
    void OnPurchaseCurrencyButtonPressed();

    Engine::SceneObject* characterProfileButton() const { return _characterProfileButton; }
    Engine::SceneObject* hideoutRoomUpgradeButton() const { return _hideoutRoomUpgradeButton; }
    Engine::SceneObject* hideoutRoomElement() const { return _hideoutRoomElement; }
    Engine::SceneObject* hideoutRoomLevelElement() const { return _hideoutRoomLevelElement; }
    Engine::SceneObject* scoreMultiplier() const { return _scoreMultiplier; }
    Engine::SceneObject* scoreToken() const { return _scoreToken; }
    Engine::SceneObject* baseCurrencies() const { return _baseCurrencies; }
    Engine::SceneObject* energyContainer() const { return _energyContainer; }
    Engine::SceneObject* talentPointsContainer() const { return _talentPointsContainer; }
    Engine::SceneObject* currencyButton() const { return _currencyButton; }
    StatusLabelCurrency* currencyLabelCoinsNormal() const { return _currencyLabelCoinsNormal; }
    StatusLabelCurrency* currencyLabelKeys() const { return _currencyLabelKeys; }
    StatusLabelScoreTokens* scoreTokenLabel() const { return _scoreTokenLabel; }
    StatusLabelEnergy* energyTokenLabel() const { return _energyTokenLabel; }
    StatusLabelTalentPoints* talentPointsLabel() const { return _talentPointsLabel; }
    float animationTime() const { return _animationTime; }
    float animateOutPosition() const { return _animateOutPosition; }
    // The height of the bar's own rectangle.
    float statusBarHeight() const;
    bool isShowing() const { return _isShowing; }
    bool isSliding() const { return _animationRoutine.IsRunning(); }
    bool allowButtonPresses() const { return _isShowing && !disableInput; }

    bool disableInput = false;

    static void InitializeType(ChangeSubscriber walletChanged, Core::SafeAreaUtility::InsetsProvider insets,
                               Engine::Provider<Analytics::IUIAnalytics> analytics);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<StatusBar>& t);

protected:
    void Start() override;
    void OnEnable() override;

private:
    Engine::Routine Slide(float target);
    float y() const;
    void SetY(float value);
    void ReportButton(const char* identifier);
    void BindButton(Engine::SceneObject* button, void (StatusBar::*handler)());

    float _animateOutPosition = 50.0f;
    bool _isShowing = true;
    Engine::RoutineHandle _animationRoutine;
    std::shared_ptr<Engine::Tween> _tweener;
    Engine::Label* _hideoutLevelText = nullptr;
    Engine::Subscription _walletChanged;
    std::vector<Engine::Subscription> _buttonClicks;
};

} // namespace Vellgate::UI::Menu
