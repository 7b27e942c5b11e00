/*
 * Prepares the camera for a run according to the state it comes from, and listens to two powerups
 * while it is current. An entry from death starts a timed hold of the override, which OnUpdate
 * ends when its time is up or OnLeave cuts short. An entry from idle resets selectors, theme and
 * counter instead. Any other old state, null included, only gets the powerup subscriptions.
 */
#include "run/camera/CameraRunState.h"

#include "core/camera/CameraTransformData.h"
#include "core/values/IEventVariable.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupHandler.h"
#include "run/camera/CameraController.h"
#include "run/camera/CameraDeathState.h"
#include "run/camera/CameraIdleState.h"
#include "run/camera/CameraThemeController.h"
#include "run/level/IGameTime.h"

namespace Vellgate::Run::Camera {

CameraRunState::CameraRunState(CameraController& controller, CameraThemeController& themeController,
                               TransformSelector* transformDataSelector, const CameraTransformData* transformData,
                               ThemeSelector* themeDataSelector,
                               std::function<Interactables::PowerupHandler*()> powerupHandler,
                               std::function<Level::IGameTime*()> gameTime)
    : CameraState(controller, themeController, transformDataSelector, transformData),
      _themeDataObjectSelector(themeDataSelector), _powerupHandler(std::move(powerupHandler)),
      _gameTime(std::move(gameTime)) {}

float CameraRunState::GameSeconds() const {
    Level::IGameTime* gameTime = _gameTime ? _gameTime() : nullptr;
    return gameTime ? gameTime->time().value() : 0.0f;
}

void CameraRunState::OnEnter(CameraState* oldState) {
    if (dynamic_cast<CameraDeathState*>(oldState)) {
        TakeOverride();
        _reviveHoldStart = GameSeconds();
    } else if (dynamic_cast<CameraIdleState*>(oldState)) {
        if (TransformSelector* selector = cameraTransformDataSelector()) selector->ClearRegisteredDataProviders();
        if (_themeDataObjectSelector) _themeDataObjectSelector->ClearRegisteredDataProviders();
        // After the clearing, so that a theme change set off by it is landed on here rather than
        // blended.
        cameraThemeController().ForceSetToTargetSettings();
        // Recorded before the flag is consumed below, so transitionSkipped still tells how this
        // start went.
        _lastStartSkipped = _forceSkipTransition;
        if (_forceSkipTransition) {
            _forceSkipTransition = false;
            cameraController().ForceFinishTransition();
        }
        cameraController().setFollowInAirCounter(0);
    }
    Interactables::PowerupHandler* handler = _powerupHandler ? _powerupHandler() : nullptr;
    if (!handler) return;
    // A powerup the handler doesn't know leaves its subscription empty. The callback captures this
    // state, so OnLeave has to unsubscribe it.
    auto subscribe = [this, handler](const char* name, Engine::Subscription& into) {
        Interactables::Powerup* powerup = nullptr;
        if (!handler->TryGetPowerup(powerup, name) || !powerup) return;
        into = powerup->stateChanged().Subscribe(
            [this](Interactables::Powerup&, Interactables::Powerup::State newState, Interactables::Powerup::State,
                   Interactables::PowerupOrigin) { OnRelevantPowerupStateChanged(static_cast<int>(newState)); });
    };
    subscribe(DoubleJumpPowerupName, _doubleJumpChanged);
    subscribe(SlowFallPowerupName, _slowFallChanged);
}

void CameraRunState::OnLeave(CameraState* newState) {
    (void)newState;
    _doubleJumpChanged.Unsubscribe();
    _slowFallChanged.Unsubscribe();
    // A hold cut short by the next state: that state decides the placement.
    if (_reviveHoldStart) {
        _reviveHoldStart.reset();
        GiveOverrideBack();
    }
}

void CameraRunState::OnUpdate() {
    if (!_reviveHoldStart) return;
    const CameraTransformData* data = transformData();
    // Without transform data the duration is 0 and the hold ends at the first update. A hold begun
    // at 12.0 with a duration of 1.5 ends at the first update with game time 13.5 or later.
    const float duration = data ? data->duration : 0.0f;
    if (GameSeconds() - *_reviveHoldStart < duration) return;
    _reviveHoldStart.reset();
    GiveOverrideBack();
}

// Takes an int because the header only forward-declares Powerup and so cannot name its nested
// State.
void CameraRunState::OnRelevantPowerupStateChanged(int newState) {
    CameraController& controller = cameraController();
    const bool active = newState == static_cast<int>(Interactables::Powerup::State::Active);
    controller.setFollowInAirCounter(controller.followInAirCounter() + (active ? 1 : -1));
}

} // namespace Vellgate::Run::Camera
