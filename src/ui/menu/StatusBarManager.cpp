/*
 * Decides which of the two bars is in use and which of its elements can be seen, all from one
 * stored mode. A mode request stops any switch in progress and then takes one of three paths:
 * placed on the next frame, applied at once while the manager is inactive, or slid out and in by
 * the HideAndShow routine. All three end up in UpdateVisuals, which reads the stored mode and
 * takes no argument, so the mode has to be stored before it runs. The currency and label calls act
 * on whichever bar is current at that moment.
 */
#include "ui/menu/StatusBarManager.h"

#include "core/timing/Timer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/menu/StatusBar.h"
#include "ui/menu/StatusLabelCurrency.h"

#include <array>
#include <cstddef>

namespace Vellgate::UI::Menu {

namespace {

// ElementTable fills these fields by position. All of them are bool, so a changed order would
// still compile and switch the wrong elements.
struct Elements {
    bool profile, room, multiplier, shop, scoreToken, energy, talentPoints;
};

// By mode value; the base currencies are derived from the shop button.
constexpr std::array<Elements, 10> ElementTable{{
    {false, false, false, false, false, false, false}, // None
    {true, false, true, true, false, false, false},    // Default
    {false, true, false, true, false, false, false},   // HideoutRoom
    {false, false, false, false, false, false, false}, // PopupWithoutShopButton
    {true, false, false, false, true, false, false},   // ScoreToken
    {false, false, false, true, false, false, false},  // Popup
    {true, false, true, true, false, true, false},     // DefaultWithEnergy
    {false, false, false, true, false, true, false},   // PopupWithEnergy
    {true, false, true, true, false, false, true},     // DefaultWithTalentPoints
    {true, false, true, false, false, false, false},   // DefaultWithoutShopButton
}};

// A value outside the table gets the None row with everything off: 10 is past the last row, and -1
// becomes a huge unsigned index that fails the same test.
Elements ElementsOf(StatusBarMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    return index < ElementTable.size() ? ElementTable[index] : ElementTable[0];
}

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// Any value not listed here counts as a big-bar mode, so a switch to None makes the big bar
// current.
bool StatusBarManager::IsSmallBarMode(StatusBarMode mode) {
    return mode == StatusBarMode::PopupWithoutShopButton || mode == StatusBarMode::Popup ||
           mode == StatusBarMode::PopupWithEnergy;
}

// Answers for the mode asked about, not the current one, so the height for Popup can be read while
// Default is showing. None needs its own test, as it would otherwise get the big bar's height.
float StatusBarManager::GetStatusBarHeight(StatusBarMode mode) const {
    if (mode == StatusBarMode::None) return 0.0f;
    const StatusBar* bar = IsSmallBarMode(mode) ? _statusBarSmall : _statusBarBig;
    return bar ? bar->statusBarHeight() : 0.0f;
}

// Leaves the mode and the bars' active states alone. On a fresh manager the mode is None, so a
// first request for None returns early unless it is forced.
void StatusBarManager::Init() {
    _initialized = true;
    _currentStatusBar = _statusBarSmall;
}

void StatusBarManager::SetStatusBarMode(StatusBarMode mode, bool instant, bool forceUpdate) {
    if (mode == _currentStatusBarMode && !forceUpdate) return;
    if (_hideAndShowRoutine) StopRoutine(_hideAndShowRoutine);
    _hideAndShowRoutine = {};
    if (instant) {
        UpdateCurrentStatusBar(mode);
        if (_currentStatusBar) _currentStatusBar->StopAnimation();
        _currentStatusBarMode = mode;
        // The second half runs for whatever mode is current by then, but
        // places the bar by the mode asked for now.
        Engine::Handle<StatusBarManager> self = this;
        // The manager may be destroyed before the next frame, so the callback holds a handle and
        // ends when that answers null.
        Vellgate::Core::Timing::Timer::ExecuteNextFrame([self, mode]() mutable {
            StatusBarManager* manager = self.get();
            if (!manager) return;
            if (StatusBar* bar = manager->_currentStatusBar) bar->UpdatePositionInstant(mode != StatusBarMode::None);
            manager->UpdateVisuals();
            if (manager->_currentStatusBarMode == StatusBarMode::None && manager->_currentStatusBar)
                manager->_currentStatusBar->sceneObject()->SetActive(false);
        });
        return;
    }
    // This is still the old bar, since the switch comes later in UpdateVisuals. HideAndShow can
    // then slide it out from where it stopped.
    if (_currentStatusBar) _currentStatusBar->StopAnimation();
    _currentStatusBarMode = mode;
    if (!isActiveAndEnabled()) {
        // Without frames to slide in, the switch is applied at once.
        UpdateVisuals();
        // UpdateVisuals may have changed the current bar, so the placing comes after it and acts
        // on the new one.
        if (_currentStatusBar) {
            _currentStatusBar->UpdatePositionInstant(mode != StatusBarMode::None);
            if (mode == StatusBarMode::None) _currentStatusBar->sceneObject()->SetActive(false);
        }
        return;
    }
    _hideAndShowRoutine = StartRoutine(HideAndShow());
}

// The current bar is the old one up to UpdateVisuals and the new one after it, so the pointer is
// tested again before Show. An empty handle from Hide or Show means there is no slide to wait for,
// and the routine goes straight on.
Engine::Routine StatusBarManager::HideAndShow() {
    if (_currentStatusBar) {
        Engine::RoutineHandle hiding = _currentStatusBar->Hide();
        if (hiding) co_yield hiding;
    }
    UpdateVisuals();
    if (!_currentStatusBar) co_return;
    // For None, UpdateVisuals has just activated the big bar, so the deactivation must follow it;
    // done earlier, it would be undone.
    if (_currentStatusBarMode == StatusBarMode::None) {
        _currentStatusBar->sceneObject()->SetActive(false);
        co_return;
    }
    Engine::RoutineHandle showing = _currentStatusBar->Show();
    if (showing) co_yield showing;
}

// The current bar may end up null when the chosen one is not assigned, which is why callers test
// the pointer after this.
void StatusBarManager::UpdateCurrentStatusBar(StatusBarMode mode) {
    const bool small = IsSmallBarMode(mode);
    if (_statusBarBig) _statusBarBig->sceneObject()->SetActive(!small);
    if (_statusBarSmall) _statusBarSmall->sceneObject()->SetActive(small);
    _currentStatusBar = small ? _statusBarSmall : _statusBarBig;
}

void StatusBarManager::UpdateVisuals() {
    UpdateCurrentStatusBar(_currentStatusBarMode);
    StatusBar* bar = _currentStatusBar;
    if (!bar) return;
    const Elements e = ElementsOf(_currentStatusBarMode);
    SetActive(bar->characterProfileButton(), e.profile);
    SetActive(bar->hideoutRoomUpgradeButton(), e.room);
    SetActive(bar->hideoutRoomElement(), e.room);
    SetActive(bar->scoreMultiplier(), e.multiplier);
    SetActive(bar->currencyButton(), e.shop);
    SetActive(bar->scoreToken(), e.scoreToken);
    SetActive(bar->baseCurrencies(), e.shop || _currentStatusBarMode == StatusBarMode::PopupWithoutShopButton ||
                                         _currentStatusBarMode == StatusBarMode::DefaultWithoutShopButton);
    SetActive(bar->energyContainer(), e.energy);
    SetActive(bar->talentPointsContainer(), e.talentPoints);
    // Comes last, so the labels refresh with their containers already switched for the new mode.
    bar->Refresh();
}

void StatusBarManager::Refresh() {
    if (_currentStatusBar) _currentStatusBar->Refresh();
}

// Set on both bars, so the setting still holds after a mode change swaps them.
void StatusBarManager::SetManualUpdateMode(bool manualUpdate) {
    if (_statusBarSmall) _statusBarSmall->SetManualUpdateMode(manualUpdate);
    if (_statusBarBig) _statusBarBig->SetManualUpdateMode(manualUpdate);
}

// Null stands for no current bar, a currency other than coins or keys, or a bar without that
// label. The three currency methods below rely on this one answer to do nothing.
StatusLabelCurrency* StatusBarManager::GetCurrencyLabel(Economy::CurrencyParameters* type) const {
    if (!_currentStatusBar) return nullptr;
    if (StatusLabelCurrency::IsCoins(type)) return _currentStatusBar->currencyLabelCoinsNormal();
    if (StatusLabelCurrency::IsKeys(type)) return _currentStatusBar->currencyLabelKeys();
    return nullptr;
}

void StatusBarManager::SetCurrencyDisplayAmount(Economy::CurrencyParameters* type, int amount) {
    if (StatusLabelCurrency* label = GetCurrencyLabel(type)) label->DisplayAmount(amount);
}

void StatusBarManager::BounceCurrencyLabel(Economy::CurrencyParameters* type) {
    if (StatusLabelCurrency* label = GetCurrencyLabel(type)) label->Animate();
}

Engine::RectTransform* StatusBarManager::GetLabelTransform(Economy::CurrencyParameters* type) const {
    StatusLabelCurrency* label = GetCurrencyLabel(type);
    return label ? label->iconTransform() : nullptr;
}

StatusLabelScoreTokens* StatusBarManager::scoreTokenLabel() const {
    return _currentStatusBar ? _currentStatusBar->scoreTokenLabel() : nullptr;
}

StatusLabelEnergy* StatusBarManager::energyTokenLabel() const {
    return _currentStatusBar ? _currentStatusBar->energyTokenLabel() : nullptr;
}

// Goes to both bars, so a block on input outlasts a switch between them.
void StatusBarManager::ToggleAllowStatusBarInteraction(bool allowInteraction) {
    if (_statusBarSmall) _statusBarSmall->disableInput = !allowInteraction;
    if (_statusBarBig) _statusBarBig->disableInput = !allowInteraction;
}

// The copied pointers still name the template's bars; without the mapping the clone would switch
// those instead of its own.
void StatusBarManager::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _statusBarSmall = map.Map(_statusBarSmall);
    _statusBarBig = map.Map(_statusBarBig);
}

void StatusBarManager::Reflect(Engine::TypeBuilder<StatusBarManager>& t) {
    t.Name("StatusBarManager")
        .Base<Engine::Behaviour>()
        .Field("_statusBarSmall", &StatusBarManager::_statusBarSmall)
        .Field("_statusBarBig", &StatusBarManager::_statusBarBig);
}

} // namespace Vellgate::UI::Menu
