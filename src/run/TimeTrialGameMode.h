#pragma once
// The time-trial challenge mode (ISpeedBoostGameMode): its payload's track
// run as fast as possible on the time trial's own speed (a
// TimeTrialGameSpeedProvider): speed boosts picked up push it up, every
// stumble of the run's runner (whatever the collision) cuts it down. No
// revive; rewards and analytics are booked under the event id; the area
// is the payload's; the in-run screen is the screen registry's
// "timeTrialInGame" (none while no class is bound to it). The intro shows
// the event's name and icon with the payload's intro description.
//
// Each prepared run has its runner's stumbles heard until the run ends
// (the game controller's runEnded) or the next run is prepared.
//
// Events: speedBoostActivated() after each boost the mode gives.
//
// The event owns the mode (it makes it once and keeps it), so the mode
// holds the event by reference; the payload is a designer asset.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "run/ChallengeGameMode.h"
#include "run/ISpeedBoostGameMode.h"

#include <memory>

namespace Vellgate::LiveOps::Events {
class ITimedChallengeEvent;
}

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Run::Level {
class TimeTrialGameSpeedProvider;
}

namespace Vellgate::Run {

class IGameController;
class TimeTrialGameModePayload;

class TimeTrialGameMode final : public ChallengeGameMode, public ISpeedBoostGameMode {
public:
    static constexpr const char* IngameScreenProperty = "timeTrialInGame";

    TimeTrialGameMode(LiveOps::Events::ITimedChallengeEvent& challengeEvent, const TimeTrialGameModePayload& payload,
                      std::shared_ptr<Level::TimeTrialGameSpeedProvider> gameSpeedProvider,
                      std::shared_ptr<UI::Core::IUISystem> uiSystem,
                      std::shared_ptr<Level::ILevelGeneratorFactory> levelGeneratorFactory,
                      std::shared_ptr<Level::ILevelFactory> levelFactory,
                      std::shared_ptr<GameOverSequence> gameOverSequence,
                      std::shared_ptr<IGameController> gameController, RunFactory runFactory);
    ~TimeTrialGameMode() override;

    UI::Run::IngameScreenBase* ingameScreen() const override;
    std::string analyticsAppendString() const override;
    GameModeAreas area() const override;

    using GameMode::PrepareRun;
    std::shared_ptr<Run> PrepareRun(const RulesProvider& rulesProvider) override;

    void ActivateSpeedBoost() override;
    Engine::EventView<> speedBoostActivated() { return _speedBoostActivated.view(); }

    Level::TimeTrialGameSpeedProvider& timeTrialSpeed() const { return *_timeTrialSpeed; }
    LiveOps::Events::ITimedChallengeEvent& challengeEvent() const { return _challengeEvent; }
    const TimeTrialGameModePayload& payload() const { return _payload; }

private:
    void OnRunEnded();

    LiveOps::Events::ITimedChallengeEvent& _challengeEvent;
    const TimeTrialGameModePayload& _payload;
    std::shared_ptr<Level::TimeTrialGameSpeedProvider> _timeTrialSpeed;
    std::shared_ptr<UI::Core::IUISystem> _uiSystem;
    std::shared_ptr<IGameController> _gameController;
    Engine::Event<> _speedBoostActivated;
    Engine::Subscription _stumbled;
    Engine::Subscription _runEnded;
};

} // namespace Vellgate::Run
