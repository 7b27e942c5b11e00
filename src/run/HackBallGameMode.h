#pragma once
// The hack-ball challenge mode: the runner collects balls along its
// payload's fixed track and throws them at monitors, one throw at each
// monitor's trigger; the score is the sum of the throws' points (a count
// event). A normal speed provider over the event's speed settings, no
// revive, rewards and analytics under the event id, the payload's area,
// the in-run screen the screen registry's "hackBallIngameScreen".
//
// Balls: PickupHackBall takes the touched pickup's ball into the runner's
// left hand when an even number is held, else the right, pushes it on the
// stack of held balls, hides the pickup, counts it in the run data and
// raises the class-wide hackBallPickedUp. A runner without hand anchors
// logs "Missing hack ball anchor!" and leaves the pickup as it is.
//
// A throw (OnHackBallEventTriggered, true when one starts): with a ball
// held, the game slows down on real time from its time scale to the
// payload's slow-motion scale over its slow-down time, the physics step
// following as the nominal step times the scale at every tween step; the
// in-run screen's timing game runs; the arrow's offset picks the score
// table's row (the first that covers it), whose points count at once
// (sequence score and the monitor's points) with the verdict shown; then
// time speeds up again on real time over the speed-up time to scale 1 and
// the nominal step, the runner punches with the hand of the ball picked up
// last (ballThrown) and the ball flies on the run's game time into the
// monitor, which the screen's hit feedback and the monitor's OnHit follow.
// Without a ball the monitor records 0 points and the trigger answers
// false. While a throw runs a second trigger answers false and records
// nothing (logged). An offset no row covers logs "Incorrect setup of hack
// ball score data, no abs position found for: <x>", scores 0 without
// verdict and hit feedback, and still throws the ball and resumes time.
//
// The nominal step is the one given (1 / the target frame rate), else the
// step read when the run was prepared: a slowed step is never taken for
// the nominal one. The end of a run (runEnded) stops a running throw and
// its tweens, puts time scale 1 and the nominal step back, and despawns the
// balls held and in flight; the next run starts with none.
//
// The screen is the in-run screen when it implements IHackBallIngameScreen,
// unless one is set (setHackBallScreen: it then plays the timing games while
// the in-run screen is still given Init, the verdicts and the hits, without
// a second camera shake); without one the timing game is skipped and the
// throw scores as an untapped arrow at the arrow limit.
//
// The event owns the mode (it makes it once and keeps it), so the mode
// holds the event by reference; the payload is a designer asset.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "interactables/IHackBallMode.h"
#include "rendering/CharacterAnimation.h"
#include "run/ChallengeGameMode.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Tween;
}

namespace Vellgate::Analytics {
class IHackBallChallengeAnalytics;
}

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Interactables {
class HackBallSceneObject;
class IHackBallRunData;
} // namespace Vellgate::Interactables

namespace Vellgate::LiveOps::Events {
class ICountChallengeEvent;
}

namespace Vellgate::Rendering {
class HackBallCharacterAnimation;
}

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Run {

class HackBallGameModePayload;
class HackBallGameOverSequence;
class HackBallScoreData;
class IGameController;
class IHackBallIngameScreen;

class HackBallGameMode : public ChallengeGameMode, public Interactables::IHackBallMode {
public:
    static constexpr const char* IngameScreenProperty = "hackBallIngameScreen";
    static constexpr const char* MissingAnchorMessage = "Missing hack ball anchor!";
    static constexpr const char* MissingScoreRowMessage =
        "Incorrect setup of hack ball score data, no abs position found for: ";
    using Side = Rendering::CharacterAnimation::Side;
    using NominalStep = std::function<float()>;

    HackBallGameMode(LiveOps::Events::ICountChallengeEvent& challengeEvent, const HackBallGameModePayload& payload,
                     std::shared_ptr<Level::ILevelGeneratorFactory> levelGeneratorFactory,
                     std::shared_ptr<Level::ILevelFactory> levelFactory,
                     std::shared_ptr<HackBallGameOverSequence> gameOverSequence,
                     std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider,
                     std::shared_ptr<UI::Core::IUISystem> uiSystem, std::shared_ptr<IGameController> gameController,
                     std::shared_ptr<Analytics::IHackBallChallengeAnalytics> hackBallAnalytics, RunFactory runFactory,
                     NominalStep nominalFixedDeltaTime = {});
    ~HackBallGameMode() override;

    static Engine::EventView<> hackBallPickedUp() { return HackBallPickedUpEvent().view(); }
    static void RaiseHackBallPickedUp() { HackBallPickedUpEvent().Publish(); }
    // Tests only: drops every listener of hackBallPickedUp.
    static void ResetHackBallPickedUpForTests() { HackBallPickedUpEventSlot() = std::make_unique<Engine::Event<>>(); }
    Engine::EventView<> ballThrown() { return _ballThrown.view(); }

    UI::Run::IngameScreenBase* ingameScreen() const override;
    std::string analyticsAppendString() const override;
    GameModeAreas area() const override;

    using GameMode::PrepareRun;
    std::shared_ptr<Run> PrepareRun(const RulesProvider& rulesProvider) override;

    void PickupHackBall(Interactables::HackBallPickup& hackBallPickup, Engine::Transform* player) override;
    bool OnHackBallEventTriggered(const Interactables::ThrowHackBallData& data,
                                  Interactables::HackBallMonitorTarget& target) override;
    // The first row covering the offset, or null (logged).
    const HackBallScoreData* GetHackBallScoreData(float absPosition) const;
    void ResumeTimeScale();

    int availableHackBalls() const { return static_cast<int>(_hackBalls.size()); }
    int score() const;
    HackBallGameOverSequence& hackBallGameOverSequence() const { return *_sequence; }
    bool throwRunning() const { return _throwRunning; }
    // The step time returns to: the one given, else the one of the run's
    // preparation.
    float nominalFixedDeltaTime() const;

    IHackBallIngameScreen* hackBallScreen() const;
    // The bound in-run screen when it is not the one playing the throws
    // (a screen set in its place); it still shows the verdicts and hits.
    IHackBallIngameScreen* BoundScreenBeside(IHackBallIngameScreen* playing) const;
    void setHackBallScreen(IHackBallIngameScreen* screen) { _screenOverride = screen; }
    // The runner's animation of the current run (found on the runner when
    // not set).
    void setCharacterAnimation(Rendering::HackBallCharacterAnimation* animation) { _characterAnimation = animation; }

    LiveOps::Events::ICountChallengeEvent& challengeEvent() const { return _challengeEvent; }
    const HackBallGameModePayload& payload() const { return _payload; }

private:
    static std::unique_ptr<Engine::Event<>>& HackBallPickedUpEventSlot() {
        static std::unique_ptr<Engine::Event<>> event = std::make_unique<Engine::Event<>>();
        return event;
    }
    static Engine::Event<>& HackBallPickedUpEvent() { return *HackBallPickedUpEventSlot(); }
    static const std::shared_ptr<Core::Logging::Log>& Log();
    Interactables::IHackBallRunData* runData() const;
    Engine::Routine QuickTimeEvent(const Interactables::ThrowHackBallData* data,
                                   Engine::Handle<Interactables::HackBallMonitorTarget> target);
    void ThrowBall(Interactables::HackBallMonitorTarget& target, std::function<void()> onHitCallBack);
    void StartSlowDown();
    void SetTime(float scale);
    void StopTimeTweens();
    // Follows the runs' ends from the first moment the run events exist.
    void HookRunEvents();
    void OnRunEnded();
    Rendering::HackBallCharacterAnimation* characterAnimation() const;
    std::function<float()> GameClock() const;

    LiveOps::Events::ICountChallengeEvent& _challengeEvent;
    const HackBallGameModePayload& _payload;
    std::shared_ptr<HackBallGameOverSequence> _sequence;
    std::shared_ptr<UI::Core::IUISystem> _uiSystem;
    std::shared_ptr<IGameController> _gameController;
    std::shared_ptr<Analytics::IHackBallChallengeAnalytics> _hackBallAnalytics;
    NominalStep _nominalStep;
    float _preparedStep;
    Engine::Event<> _ballThrown;
    std::vector<std::pair<Engine::Handle<Interactables::HackBallSceneObject>, Side>> _hackBalls;
    std::vector<Engine::Handle<Interactables::HackBallSceneObject>> _ballsInFlight;
    std::shared_ptr<Engine::Tween> _slowDownTween;
    std::shared_ptr<Engine::Tween> _speedUpTween;
    Engine::RoutineHandle _throwRoutine;
    bool _throwRunning = false;
    std::weak_ptr<Run> _run;
    IHackBallIngameScreen* _screenOverride = nullptr;
    Rendering::HackBallCharacterAnimation* _characterAnimation = nullptr;
    Engine::Subscription _runEnded;
};

} // namespace Vellgate::Run
