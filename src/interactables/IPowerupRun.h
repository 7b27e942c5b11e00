#pragma once
// The current run as the powerup kinds drive it, seen from below the run:
// its score boost, the game speed and its overrides, the runner's ground
// contact, the kind of level and mode, whether the player quit, the feature
// unlock report, whether micro missions are unlocked, and coins credited
// through the run's payout ledger. The run answers it (run/PowerupRunContext);
// outside a run every question answers "no" (but the runner counts as on
// the ground) and every order does nothing.

#include <functional>
#include <string_view>

namespace Vellgate::Interactables {

class IPowerupRun {
public:
    virtual ~IPowerupRun() = default;

    virtual void IncreaseScoreBoost(float amount) = 0;
    // The run clamps the boost at 0.
    virtual void DecreaseScoreBoost(float amount) = 0;

    // The schedule's speed, before any override.
    virtual float preOverrideGameSpeed() const = 0;
    virtual float gameSpeed() const = 0;
    // Eases to speed over transitionTime and holds it there.
    virtual void OverrideGameSpeed(float speed, float transitionTime) = 0;
    virtual void OverrideGameSpeedContinuously(float speed) = 0;
    virtual void EndGameSpeedOverride(float transitionTime) = 0;

    // True without a runner.
    virtual bool isRunnerGrounded() const = 0;
    // The run's level is the tutorial level (or derived from it).
    virtual bool isTutorialLevel() const = 0;
    // The run's mode is the endless mode (or derived from it).
    virtual bool isNormalRunMode() const = 0;
    virtual bool runQuit() const = 0;
    // The run's total distance so far; 0 outside a run.
    virtual int totalDistance() const = 0;
    virtual bool areMicroMissionsUnlocked() const = 0;
    // The quality setting's high-quality graphics.
    virtual bool highQualityGraphics() const = 0;
    virtual void LogFeatureUnlock(std::string_view analyticsName) = 0;

    // Records a coin payout as waiting in the run's payout ledger. When it
    // runs (the returned action, or the run settling the ledger, whichever
    // comes first; once), it credits amountDue() coins to the run. Outside
    // a run the action does nothing.
    virtual std::function<void()> CreditCoins(std::function<int()> amountDue) = 0;
};

} // namespace Vellgate::Interactables
