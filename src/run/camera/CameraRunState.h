#pragma once
// Following the runner through the run.
//
// Entered from idle (a run starts): the area providers left in both camera
// selectors are cleared, the theme jumps to its target without a blend,
// a pending SkipTransition finishes the camera transition at once (and is
// consumed; only an entry from idle consumes it), and the follow-in-air
// counter starts at 0. Entered from death (a revive): the revive placement
// holds the override for its duration in game seconds (a paused game
// pauses the hold), then the registered or default providers decide again.
//
// While current, each state change of the double-jump or slow-fall powerup
// moves the controller's follow-in-air counter: +1 on Active, -1 otherwise
// (never below 0).

#include "core/values/IDataObjectSelector.h"
#include "engine/base/Subscription.h"
#include "run/camera/CameraState.h"

#include <functional>
#include <optional>

namespace Vellgate::Interactables {
class Powerup;
class PowerupHandler;
} // namespace Vellgate::Interactables

namespace Vellgate::Run::Level {
class IGameTime;
}

namespace Vellgate::Run::Camera {

struct CameraThemeData;

class CameraRunState final : public CameraState {
public:
    using ThemeSelector = Core::Values::IDataObjectSelector<const CameraThemeData*>;

    // Both lookups may answer null (no run yet): no powerup is counted, and
    // the revive hold ends at the next frame.
    CameraRunState(CameraController& controller, CameraThemeController& themeController,
                   TransformSelector* transformDataSelector, const CameraTransformData* transformData,
                   ThemeSelector* themeDataSelector, std::function<Interactables::PowerupHandler*()> powerupHandler,
                   std::function<Level::IGameTime*()> gameTime);

    static constexpr const char* DoubleJumpPowerupName = "DoubleJumpPowerup";
    static constexpr const char* SlowFallPowerupName = "SlowFallPowerup";

    void SkipTransition() { _forceSkipTransition = true; }
    bool transitionSkipPending() const { return _forceSkipTransition; }
    // Whether the last run start (entry from idle) jumped to the run placement.
    bool transitionSkipped() const { return _lastStartSkipped; }
    bool reviveHoldRunning() const { return _reviveHoldStart.has_value(); }

    void OnEnter(CameraState* oldState) override;
    void OnLeave(CameraState* newState) override;
    void OnUpdate() override;
    void OnFixedUpdate() override { StepController(true); }

private:
    void OnRelevantPowerupStateChanged(int newState);
    float GameSeconds() const;

    ThemeSelector* _themeDataObjectSelector;
    std::function<Interactables::PowerupHandler*()> _powerupHandler;
    std::function<Level::IGameTime*()> _gameTime;
    bool _forceSkipTransition = false;
    bool _lastStartSkipped = false;
    std::optional<float> _reviveHoldStart;
    Engine::Subscription _doubleJumpChanged;
    Engine::Subscription _slowFallChanged;
};

} // namespace Vellgate::Run::Camera
