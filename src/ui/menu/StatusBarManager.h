#pragma once
// The one owner of the two status bars of the UI root: which of them is
// used (the small bar for the popup modes PopupWithoutShopButton, Popup and
// PopupWithEnergy, the big bar for every other mode, None included) and
// which of its elements are visible, by mode:
//
//   mode                     profile room multiplier shop token base energy talents
//   None                        -     -       -        -    -     -     -      -
//   Default                     x     -       x        x    -     x     -      -
//   HideoutRoom                 -     x       -        x    -     x     -      -
//   PopupWithoutShopButton      -     -       -        -    -     x     -      -
//   ScoreToken                  x     -       -        -    x     -     -      -
//   Popup                       -     -       -        x    -     x     -      -
//   DefaultWithEnergy           x     -       x        x    -     x     x      -
//   PopupWithEnergy             -     -       -        x    -     x     x      -
//   DefaultWithTalentPoints     x     -       x        x    -     x     -      x
//   DefaultWithoutShopButton    x     -       x        -    -     x     -      -
//
// (room is the upgrade button with the room element; the base currencies
// follow the shop button, and are also on in PopupWithoutShopButton and
// DefaultWithoutShopButton.)
//
// SetStatusBarMode(mode, instant, forceUpdate): the current mode again does
// nothing unless forced. Otherwise a running hide-then-show is stopped.
// Instant: the bars are switched, the new bar's slide stopped and the mode
// stored; on the next frame the bar is placed at once (shown, or hidden for
// None), the table for the mode current then is applied and, if that mode
// is None, the bar's object is deactivated. Animated: the old bar slides
// out, the table is applied (switching the bar), then the new bar slides in
// or, for None, its object is deactivated; isAnimating holds meanwhile.
//
// Views reach it through View::statusBarManager; the currency operations
// take coins or keys and do nothing (or answer null) for any other
// currency. Init makes the small bar current (the UI root's start).

#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "ui/menu/StatusBarMode.h"

namespace Engine {
class CloneMap;
class RectTransform;
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::UI::Menu {

class StatusBar;
class StatusLabelCurrency;
class StatusLabelEnergy;
class StatusLabelScoreTokens;

class StatusBarManager : public Engine::Behaviour {
public:
    StatusBarManager() = default;
    // A copy (an instantiated template) takes the designer data only.
    StatusBarManager(const StatusBarManager& other)
        : Engine::Behaviour(other), _statusBarSmall(other._statusBarSmall), _statusBarBig(other._statusBarBig) {}

    StatusBar* _statusBarSmall = nullptr;
    StatusBar* _statusBarBig = nullptr;

    virtual void SetStatusBarMode(StatusBarMode mode, bool instant, bool forceUpdate);
    StatusBarMode currentStatusBarMode() const { return _currentStatusBarMode; }
    bool isShowing() const { return _currentStatusBarMode != StatusBarMode::None; }
    bool isAnimating() const { return _hideAndShowRoutine.IsRunning(); }
    StatusBar* currentStatusBar() const { return _currentStatusBar; }
    // 0 for None, the small bar's height for the popup modes, the big
    // bar's otherwise (0 without that bar).
    float GetStatusBarHeight(StatusBarMode mode) const;
    static bool IsSmallBarMode(StatusBarMode mode);

    virtual void Init();
    bool initialized() const { return _initialized; }
    void Refresh();
    void SetManualUpdateMode(bool manualUpdate);
    void SetCurrencyDisplayAmount(Economy::CurrencyParameters* type, int amount);
    StatusLabelCurrency* GetCurrencyLabel(Economy::CurrencyParameters* type) const;
    void BounceCurrencyLabel(Economy::CurrencyParameters* type);
    Engine::RectTransform* GetLabelTransform(Economy::CurrencyParameters* type) const;
    StatusLabelScoreTokens* scoreTokenLabel() const;
    StatusLabelEnergy* energyTokenLabel() const;
    void ToggleAllowStatusBarInteraction(bool allowInteraction);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<StatusBarManager>& t);

private:
    Engine::Routine HideAndShow();
    void UpdateCurrentStatusBar(StatusBarMode mode);
    void UpdateVisuals();

    StatusBar* _currentStatusBar = nullptr;
    StatusBarMode _currentStatusBarMode = StatusBarMode::None;
    Engine::RoutineHandle _hideAndShowRoutine;
    bool _initialized = false;
};

} // namespace Vellgate::UI::Menu
