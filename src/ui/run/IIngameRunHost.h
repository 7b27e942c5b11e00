#pragma once
// What the in-run screens need of the run, which lies above the UI: which
// in-run state the application's run state is in, the game controller's
// pause, resume, give-up and resume-record save, the run's current micro
// mission and the run's completion; and, for the HUD, the shown run's
// numbers with their change events (score, coins, distance, multiplier),
// the keycard, the two score-raising powerups, the vault flag, extra
// score and the micro
// missions' events. The HUD subscribes while it is shown and never polls.
// The app root answers it over the application state machine, the game
// controller and the run's services; without a run nothing is dead,
// paused or normal, the numbers are 0, the subscriptions are empty and the
// requests do nothing.

#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "ui/run/MicroMissionState.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::UI::Run {

// The two powerups that raise the score multiplier, and a powerup's state.
enum class ScoreBoostKind { ScoreBoost, SpeedSuit };
enum class BoostState { Inactive = 0, Active = 1, Paused = 2 };

struct ScoreBoostEvents {
    // A boost's state changed (kind, new state, old state).
    std::function<void(ScoreBoostKind, BoostState, BoostState)> stateChanged;
    // The score boost was picked up again while active.
    std::function<void()> scoreBoostRestarted;
    // The speed suit raised the score boost.
    std::function<void()> speedSuitScoreBoostIncreased;
};

struct MicroMissionEvents {
    std::function<void(const MicroMissionState&)> started;
    std::function<void(const MicroMissionState&)> updated;
    std::function<void(const MicroMissionState&)> succeeded;
    std::function<void()> stopped;
};

class IIngameRunHost {
public:
    virtual ~IIngameRunHost() = default;

    // The run state's current in-run state is the death state.
    virtual bool inDeathState() const = 0;
    // The current in-run state is the normal or the pause state.
    virtual bool inNormalOrPauseState() const = 0;

    virtual void PauseRun() = 0;
    virtual void ResumeRun() = 0;
    // Gives the run up: marked as quit, the application goes to the menu.
    virtual void StopRun() = 0;
    virtual void SaveResumeRunData() = 0;

    // The current run's running micro mission: none when the run has no
    // micro missions or none runs.
    virtual std::optional<MicroMissionState> currentMicroMission() const = 0;

    // The run state's runCompleted (the getaway finish starts).
    [[nodiscard]] virtual Engine::Subscription SubscribeRunCompleted(std::function<void()> completed) = 0;

    // The current in-run state is the pause or the death state.
    virtual bool inPauseOrDeathState() const = 0;

    // The current run's numbers and their changes (the new value).
    virtual int score() const = 0;
    virtual int coins() const = 0;
    virtual int distance() const = 0;
    [[nodiscard]] virtual Engine::Subscription SubscribeScore(std::function<void(int)> changed) = 0;
    [[nodiscard]] virtual Engine::Subscription SubscribeCoins(std::function<void(int)> changed) = 0;
    [[nodiscard]] virtual Engine::Subscription SubscribeDistance(std::function<void(int)> changed) = 0;
    virtual float baseScoreMultiplier() const = 0;
    virtual float scoreBoost() const = 0;
    [[nodiscard]] virtual Engine::Subscription SubscribeBaseScoreMultiplier(std::function<void(float)> changed) = 0;
    // The additive score-multiplier bonus of the bonus effects.
    virtual int additiveScoreMultiplierBonus() const = 0;

    // Whether the runner holds a keycard, and its changes.
    virtual bool hasKeycard() const = 0;
    [[nodiscard]] virtual Engine::Subscription SubscribeKeycard(std::function<void(bool)> changed) = 0;

    // The score boost and the speed suit.
    [[nodiscard]] virtual std::vector<Engine::Subscription> SubscribeScoreBoosts(ScoreBoostEvents events) = 0;
    // The larger of the two boosts' time left, in seconds.
    virtual float boostTimeRemaining() const = 0;
    virtual bool boostsInactive() const = 0;
    // The tier a fly-up shows: the score boost's upgrade tier, or the speed
    // suit's increase per delay.
    virtual int scoreBoostTier() const = 0;
    virtual int speedSuitBoostTier() const = 0;
    // The score boost's icon for a tier (empty when none).
    virtual std::string scoreBoostTierIcon(int tier) const = 0;

    // Hammer and token pickups (the run's new total of each).
    [[nodiscard]] virtual Engine::Subscription SubscribeHammerPickedUp(std::function<void(int)> picked) = 0;
    [[nodiscard]] virtual Engine::Subscription SubscribeTokenPickedUp(std::function<void(int)> picked) = 0;
    // The run's vault flag (a vault was picked up), its changes.
    [[nodiscard]] virtual Engine::Subscription SubscribeVaultPickedUp(std::function<void(bool)> changed) = 0;

    // Extra score for a demolished obstacle (points, a bonus raised it).
    [[nodiscard]] virtual Engine::Subscription SubscribeAdditionalScore(std::function<void(int, bool)> gained) = 0;
    // Where the runner raised by yOffset shows on screen, as a fraction of
    // the screen's size (0 to 1 from the bottom left); none without the
    // runner or the run camera.
    virtual std::optional<Engine::Vector2> runnerScreenFraction(float yOffset) const = 0;

    // The current run's micro missions.
    [[nodiscard]] virtual std::vector<Engine::Subscription> SubscribeMicroMissions(MicroMissionEvents events) = 0;
    // Records a pickup of the micro-mission powerup in the run.
    virtual void MicroMissionPowerupPickedUp() = 0;
};

} // namespace Vellgate::UI::Run
