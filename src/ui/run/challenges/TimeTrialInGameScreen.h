#pragma once
// The HUD of a time-trial run (the screen registry's timeTrialInGame, the
// mode's in-run screen, shown when the challenge intro ends): the time
// spent in the level ("m:ss.ff"), the speed gauge over the time trial's own
// speed, the goal panel with the event's time goals and the mini map of
// the track. Pause button, notifications and the back key are the base's.
//
// While the intro runs (before the run starts) the goal panel and the
// gauge are hidden. From the run's start on, every change of the elapsed
// time updates the timer and the panel. At the end of the track the gauge
// hides and the panel celebrates the time; on a fatal hit the gauge hides
// (it reads speed 0 from then on), the panel hides with its animation and
// the timer keeps the time of death. Every subscription made for a showing
// (the run's start, its end, the runner's death, the elapsed time) is
// removed when the screen hides, so later runs hear each change once.
//
// Init (the mode's, each prepared run) takes the event; a null event
// throws ArgumentNullError("challengeEvent"). The screen shows without Init
// too (no goals then). The game controller comes from the class's provider.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "run/ITimeTrialIngameScreen.h"
#include "ui/run/IngameScreenBase.h"

#include <memory>

namespace Vellgate::Run {
class IGameController;
class IRun;
} // namespace Vellgate::Run

namespace Vellgate::UI::Run {
class GameTimer;
class SpeedGauge;
} // namespace Vellgate::UI::Run

namespace Vellgate::UI::Run::Challenges {

class InGameTimedChallengeGoalPanel;
class MiniMapElement;

class TimeTrialInGameScreen final : public IngameScreenBase, public Vellgate::Run::ITimeTrialIngameScreen {
public:
    GameTimer* _timer = nullptr;
    InGameTimedChallengeGoalPanel* _inGameChallengeGoalPanel = nullptr;
    SpeedGauge* _speedGauge = nullptr;
    MiniMapElement* _miniMapElement = nullptr;

    TimeTrialInGameScreen() = default;
    TimeTrialInGameScreen(const TimeTrialInGameScreen& other);

    static void InitializeType(Engine::Provider<Vellgate::Run::IGameController> gameControllerResolver);
    static void ResetForTests();

    void Init(LiveOps::Events::ITimedChallengeEvent* challengeEvent) override;
    bool isDead() const { return _isDead; }
    // The elapsed-time changes heard since the screen was made.
    int valueUpdates() const { return _valueUpdates; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<TimeTrialInGameScreen>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;

private:
    void OnRunStarted(Vellgate::Run::IRun& run);
    void UpdateTimer();
    void UpdateGoalPanel(bool animate);
    void OnRunCompleted();
    void OnDeath();
    void FinishRun();
    float SecondsSpent() const;

    std::shared_ptr<Vellgate::Run::IGameController> _gameController;
    LiveOps::Events::ITimedChallengeEvent* _challengeEvent = nullptr;
    Vellgate::Run::IRun* _run = nullptr;
    bool _isDead = false;
    int _valueUpdates = 0;
    Engine::Subscription _runStarted;
    Engine::Subscription _runCompleted;
    Engine::Subscription _death;
    Engine::Subscription _secondsSpent;
};

} // namespace Vellgate::UI::Run::Challenges
