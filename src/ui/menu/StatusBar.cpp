/*
 * Runs the bar of status labels and buttons: it slides in and out by a tween, keeps the labels and
 * the room's name and level current, and answers three buttons. Start works out the hidden place,
 * subscribes to wallet changes and clicks and then deactivates the object; OnEnable puts the bar
 * in its opening place. Show and Hide go through Animate, which replaces a running Slide with a
 * new one, and StopAnimation ends routine and tween together. The sources from InitializeType are
 * shared by all bars.
 */
#include "ui/menu/StatusBar.h"

#include "analytics/IUIAnalytics.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "ui/core/HideoutRoomScreen.h"
#include "ui/core/IShopPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupBase.h"
#include "ui/core/PopupOf.h"
#include "ui/core/PopupResources.h"
#include "ui/core/View.h"
#include "ui/menu/PlayerInfoPopupPayload.h"
#include "ui/menu/StatusLabel.h"
#include "ui/menu/StatusLabelCurrency.h"
#include "ui/menu/StatusLabelEnergy.h"
#include "ui/menu/StatusLabelScoreTokens.h"
#include "ui/menu/StatusLabelTalentPoints.h"

#include <cmath>

namespace Vellgate::UI::Menu {

namespace {
// Each of the three may be empty and is checked before use: without them there are no wallet
// refreshes, a top inset of 0 and no button reports.
StatusBar::ChangeSubscriber s_walletChanged;
Core::SafeAreaUtility::InsetsProvider s_insets;
Engine::Provider<Analytics::IUIAnalytics> s_analytics;
} // namespace

// The wallet source and the insets are read in Start, so a bar already started keeps its
// subscription and hidden place; the analytics provider is asked on each press and changes at
// once.
void StatusBar::InitializeType(ChangeSubscriber walletChanged, Core::SafeAreaUtility::InsetsProvider insets,
                               Engine::Provider<Analytics::IUIAnalytics> analytics) {
    s_walletChanged = std::move(walletChanged);
    s_insets = std::move(insets);
    s_analytics = std::move(analytics);
}

void StatusBar::ResetForTests() {
    s_walletChanged = nullptr;
    s_insets = nullptr;
    s_analytics = nullptr;
}

// Copies the designer setup and disableInput only. The showing state, the routine, the tween, the
// subscriptions and what Start derives are left out, so that a copy never shares them with its
// source. A new designer field must be added here as well as in Reflect, and in OnCloned if it is
// a reference.
StatusBar::StatusBar(const StatusBar& other)
    : Engine::Behaviour(other), _labels(other._labels), _hideoutRoomNameLabel(other._hideoutRoomNameLabel),
      _roomUpgradeIcon(other._roomUpgradeIcon), _roomUpgradeHintBubbleAnchor(other._roomUpgradeHintBubbleAnchor),
      _barTransform(other._barTransform), _startsHidden(other._startsHidden),
      _animateInPosition(other._animateInPosition), _animateOutDistance(other._animateOutDistance),
      _animationTime(other._animationTime), _animationCurve(other._animationCurve),
      _characterProfileButton(other._characterProfileButton),
      _hideoutRoomUpgradeButton(other._hideoutRoomUpgradeButton), _hideoutRoomElement(other._hideoutRoomElement),
      _hideoutRoomLevelElement(other._hideoutRoomLevelElement), _scoreMultiplier(other._scoreMultiplier),
      _scoreToken(other._scoreToken), _baseCurrencies(other._baseCurrencies), _energyContainer(other._energyContainer),
      _talentPointsContainer(other._talentPointsContainer), _currencyButton(other._currencyButton),
      _currencyLabelCoinsNormal(other._currencyLabelCoinsNormal), _currencyLabelKeys(other._currencyLabelKeys),
      _scoreTokenLabel(other._scoreTokenLabel), _energyTokenLabel(other._energyTokenLabel),
      _talentPointsLabel(other._talentPointsLabel), disableInput(other.disableInput) {}

// The tween's callbacks capture this bar, so it must not outlive it: its next step would write
// through a dead pointer.
StatusBar::~StatusBar() {
    if (_tweener) _tweener->Kill();
}

// Measured on the bar's own object, whereas y and SetY work on _barTransform, which is a separate
// reference.
float StatusBar::statusBarHeight() const {
    const Engine::RectTransform* rect = Engine::RectTransform::Of(sceneObject());
    return rect ? rect->rect().height : 0.0f;
}

float StatusBar::y() const { return _barTransform ? _barTransform->anchoredPosition().y : 0.0f; }

void StatusBar::SetY(float value) {
    if (!_barTransform) return;
    Engine::Vector2 position = _barTransform->anchoredPosition();
    position.y = value;
    _barTransform->setAnchoredPosition(position);
}

void StatusBar::Start() {
    const int top = s_insets ? s_insets().top : 0;
    // The top inset lengthens the way out: a distance of 120 with an inset of 44 gives a hidden
    // place at 164.
    _animateOutPosition = _animateOutDistance + static_cast<float>(top);
    if (_hideoutRoomLevelElement)
        _hideoutLevelText = _hideoutRoomLevelElement->GetComponentInChildren<Engine::Label>(true);
    if (s_walletChanged) _walletChanged = s_walletChanged([this] { Refresh(); });
    BindButton(_characterProfileButton, &StatusBar::OnPlayerProfileButtonPressed);
    BindButton(_hideoutRoomUpgradeButton, &StatusBar::OnRoomUpgradeButtonPressed);
    BindButton(_currencyButton, &StatusBar::OnPurchaseCurrencyButtonPressed);
    Refresh();
    // Comes last, once everything is bound and filled, so the bar is out of sight until something
    // activates it.
    sceneObject()->SetActive(false);
}

// A missing object, or one without a Button, is skipped. The subscriptions are kept with the bar,
// as the handlers capture it.
void StatusBar::BindButton(Engine::SceneObject* button, void (StatusBar::*handler)()) {
    if (!button) return;
    if (auto* b = button->GetComponent<Engine::Button>())
        _buttonClicks.push_back(b->onClick().Subscribe([this, handler] { (this->*handler)(); }));
}

// Every enabling jumps to the opening place, whatever the bar was showing when it was disabled.
void StatusBar::OnEnable() { UpdatePositionInstant(!_startsHidden); }

// The labels are told on every call, even when Animate then finds the bar already showing and
// starts nothing.
Engine::RoutineHandle StatusBar::Show() {
    for (StatusLabel* label : _labels)
        if (label) label->Showing();
    return Animate(true);
}

Engine::RoutineHandle StatusBar::Hide() {
    for (StatusLabel* label : _labels)
        if (label) label->Hiding();
    return Animate(false);
}

// _isShowing changes when a slide starts, not when it ends. A second call for the same state
// therefore returns an empty handle, with nothing to wait for, even while the first slide is still
// running; a call for the other state turns the bar round from where it is.
Engine::RoutineHandle StatusBar::Animate(bool animateIn) {
    if (animateIn == _isShowing) return {};
    _isShowing = animateIn;
    StopAnimation();
    _animationRoutine = StartRoutine(Slide(animateIn ? _animateInPosition : _animateOutPosition));
    return _animationRoutine;
}

// The time shrinks with the way left, so a bar turned round halfway keeps its average speed. With
// places 0 and 164 and a time of 0.5, a bar at 41 going to 0 takes 0.5 * 41 / 164 = 0.125.
Engine::Routine StatusBar::Slide(float target) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    const float full = std::abs(_animateInPosition - _animateOutPosition);
    // Equal in and out places would divide by zero; they give a duration of 0 and so a jump.
    const float duration = full > 0.0f ? _animationTime * std::abs(y() - target) / full : 0.0f;
    // Without a tween manager, or with no way or time left, the bar is put on the target at once
    // and the routine ends.
    if (!tweens || !_barTransform || duration <= 0.0f) {
        SetY(target);
        co_return;
    }
    auto tween = tweens->To<float>([this] { return y(); }, [this](float value) { SetY(value); }, target, duration);
    tween->SetEase(_animationCurve);
    tween->SetTarget(_barTransform);
    // Held while the routine waits, so that StopAnimation and the destructor can kill the tween;
    // after a normal end it is let go.
    _tweener = tween;
    co_yield tween;
    _tweener.reset();
}

// A routine stopped in its wait never reaches its own reset of _tweener, so the tween is killed
// here. Left alone, it would go on moving the bar against the next slide.
void StatusBar::StopAnimation() {
    if (_animationRoutine) StopRoutine(_animationRoutine);
    _animationRoutine = {};
    if (_tweener) {
        // Moved out first, so the member is already empty while Kill runs.
        auto running = std::move(_tweener);
        running->Kill();
    }
}

// Sets _isShowing along with the place, so the next Show or Hide compares against where the bar
// really is.
void StatusBar::UpdatePositionInstant(bool shouldShow) {
    _isShowing = shouldShow;
    SetY(shouldShow ? _animateInPosition : _animateOutPosition);
}

void StatusBar::SetManualUpdateMode(bool manualUpdate) {
    for (StatusLabel* label : _labels)
        if (label) label->SetManualUpdateMode(manualUpdate);
}

void StatusBar::Refresh() {
    if (_roomUpgradeIcon) _roomUpgradeIcon->sceneObject()->SetActive(false);
    for (StatusLabel* label : _labels)
        if (label) label->Refresh();
    Core::IUISystem& ui = Core::View::system();
    // The name and level are rewritten only while a room screen is current; on any other screen
    // they keep their last values.
    if (auto* room = dynamic_cast<Core::HideoutRoomScreen*>(ui.currentScreen())) {
        if (_hideoutRoomNameLabel) _hideoutRoomNameLabel->setText(room->hideOutRoomNameShort());
        const int level = room->roomCurrentLevel();
        // Level 0 writes no text and hides the level element. For other levels a missing format
        // leaves the old text in place, but the element is still shown.
        if (level != 0 && _hideoutLevelText) {
            if (std::optional<std::string> format = Core::View::strings().Get(Localization::StringID::RoomLevelFormat))
                _hideoutLevelText->setText(Engine::Format(*format, level));
        }
        if (_hideoutRoomLevelElement) _hideoutRoomLevelElement->SetActive(level != 0);
    }
    // Laid out last, so that the new texts and the elements switched on or off are all taken into
    // account.
    if (Engine::Canvas* canvas = ui.rootCanvas()) canvas->UpdateLayout();
}

void StatusBar::ReportButton(const char* identifier) {
    if (std::shared_ptr<Analytics::IUIAnalytics> analytics = s_analytics ? s_analytics() : nullptr)
        analytics->StatusBarButtonClicked(identifier);
}

// A press that is not allowed is neither reported nor acted on; an allowed one is reported before
// the popup is looked up, so it counts even if none opens. If the lookup gives no popup that takes
// this payload, the registry's own reference is shown without choosing a page.
void StatusBar::OnPlayerProfileButtonPressed() {
    if (!allowButtonPresses()) return;
    ReportButton(PlayerProfileButtonIdentifier);
    Core::IUISystem& ui = Core::View::system();
    // The bound profile opens on its statistics page.
    if (auto* profile =
            dynamic_cast<Core::PopupOf<PlayerInfoPopupPayload>*>(ui.popups().TryGetBound("playerInfoPopup")))
        profile->Show({PlayerInfoPopupPayload::StatsTab});
    else if (Core::PopupBase* popup = ui.popups()._playerInfoPopup) ui.ShowPopup(*popup);
}

void StatusBar::OnRoomUpgradeButtonPressed() {
    if (!allowButtonPresses()) return;
    ReportButton(RoomUpgradeButtonIdentifier);
    // The upgrade itself is left to the room screen; on any other screen the press is reported and
    // does nothing more.
    if (auto* room = dynamic_cast<Core::HideoutRoomScreen*>(Core::View::system().currentScreen()))
        room->OnHideoutRoomUpgradeClicked();
}

void StatusBar::OnPurchaseCurrencyButtonPressed() {
    if (!allowButtonPresses()) return;
    ReportButton(ShopButtonIdentifier);
    Core::IUISystem& ui = Core::View::system();
    // The registry's lookup: the raw template field is empty once the game
    // runs, and the popup is made on first use.
    Core::PopupBase* shop = ui.popups().TryGetBound("shopPopup");
    if (!shop) return;
    // The button works as a toggle: pressed while the shop is the current popup, it closes it
    // instead of showing it again.
    if (ui.currentPopup() == shop) {
        ui.CloseCurrentPopup();
        return;
    }
    if (auto* shopPopup = dynamic_cast<Core::IShopPopup*>(shop)) shopPopup->ShowShop(false, false, false);
}

// The copy constructor took the raw pointers as they were, so each one must be mapped, or the copy
// would move and refresh the source's parts. _hideoutLevelText is not mapped because Start looks
// it up from the mapped level element.
void StatusBar::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Taken by reference to the pointer, so the mapped label replaces the entry in the list
    // itself.
    for (StatusLabel*& label : _labels)
        label = map.Map(label);
    _hideoutRoomNameLabel = map.Map(_hideoutRoomNameLabel);
    _roomUpgradeIcon = map.Map(_roomUpgradeIcon);
    _roomUpgradeHintBubbleAnchor = map.Map(_roomUpgradeHintBubbleAnchor);
    _barTransform = map.Map(_barTransform);
    _characterProfileButton = map.Map(_characterProfileButton);
    _hideoutRoomUpgradeButton = map.Map(_hideoutRoomUpgradeButton);
    _hideoutRoomElement = map.Map(_hideoutRoomElement);
    _hideoutRoomLevelElement = map.Map(_hideoutRoomLevelElement);
    _scoreMultiplier = map.Map(_scoreMultiplier);
    _scoreToken = map.Map(_scoreToken);
    _baseCurrencies = map.Map(_baseCurrencies);
    _energyContainer = map.Map(_energyContainer);
    _talentPointsContainer = map.Map(_talentPointsContainer);
    _currencyButton = map.Map(_currencyButton);
    _currencyLabelCoinsNormal = map.Map(_currencyLabelCoinsNormal);
    _currencyLabelKeys = map.Map(_currencyLabelKeys);
    _scoreTokenLabel = map.Map(_scoreTokenLabel);
    _energyTokenLabel = map.Map(_energyTokenLabel);
    _talentPointsLabel = map.Map(_talentPointsLabel);
}

// disableInput is copied by the constructor but not listed here, so it is not among the reflected
// fields.
void StatusBar::Reflect(Engine::TypeBuilder<StatusBar>& t) {
    t.Name("StatusBar")
        .Base<Engine::Behaviour>()
        .Field("_labels", &StatusBar::_labels)
        .Field("_hideoutRoomNameLabel", &StatusBar::_hideoutRoomNameLabel)
        .Field("_roomUpgradeIcon", &StatusBar::_roomUpgradeIcon)
        .Field("_roomUpgradeHintBubbleAnchor", &StatusBar::_roomUpgradeHintBubbleAnchor)
        .Field("_barTransform", &StatusBar::_barTransform)
        .Field("_startsHidden", &StatusBar::_startsHidden)
        .Field("_animateInPosition", &StatusBar::_animateInPosition)
        .Field("_animateOutDistance", &StatusBar::_animateOutDistance)
        .Field("_animationTime", &StatusBar::_animationTime)
        .Field("_animationCurve", &StatusBar::_animationCurve)
        .Field("_characterProfileButton", &StatusBar::_characterProfileButton)
        .Field("_hideoutRoomUpgradeButton", &StatusBar::_hideoutRoomUpgradeButton)
        .Field("_hideoutRoomElement", &StatusBar::_hideoutRoomElement)
        .Field("_hideoutRoomLevelElement", &StatusBar::_hideoutRoomLevelElement)
        .Field("_scoreMultiplier", &StatusBar::_scoreMultiplier)
        .Field("_scoreToken", &StatusBar::_scoreToken)
        .Field("_baseCurrencies", &StatusBar::_baseCurrencies)
        .Field("_energyContainer", &StatusBar::_energyContainer)
        .Field("_talentPointsContainer", &StatusBar::_talentPointsContainer)
        .Field("_currencyButton", &StatusBar::_currencyButton)
        .Field("_currencyLabelCoinsNormal", &StatusBar::_currencyLabelCoinsNormal)
        .Field("_currencyLabelKeys", &StatusBar::_currencyLabelKeys)
        .Field("_scoreTokenLabel", &StatusBar::_scoreTokenLabel)
        .Field("_energyTokenLabel", &StatusBar::_energyTokenLabel)
        .Field("_talentPointsLabel", &StatusBar::_talentPointsLabel);
}

} // namespace Vellgate::UI::Menu
