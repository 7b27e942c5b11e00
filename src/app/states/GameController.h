#pragma once
// The game controller: the menus start, resume, end and quit runs through
// it, and it drives the application state machine and the run state.
// While the machine has not started it waits for its onInitialized before
// hooking the run state's events; then eventsHooked() fires once.
//
// On each created run it puts the camera machine into its idle state
// (unless already there) and has the camera follow the run's runner.
//
// TryStartNewRun reads the energy before spending it, spends it when asked
// (false, and nothing else, when there is not enough), prepares the intro,
// enters the run state and logs the run start on the run's analytics with
// the energy from before the run and whether it is the tutorial run (its
// level the tutorial level, IsTutorialRun), which the menu starts without
// spending energy.
//
// Fails: null parts throw ArgumentNullError naming them. Requests before
// the machine has started (no run state yet) are logged and ignored.

#include "engine/base/Subscription.h"
#include "run/IGameController.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::App::States {
class AppState;
class AppRunState;
class CameraMachineBehaviour;
} // namespace Vellgate::App::States

namespace Vellgate::Core::States {
template <class T>
class IStateMachine;
}

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Economy {
class IEnergyService;
}

namespace Vellgate::Run {

class GameController final : public IGameController {
public:
    GameController(std::shared_ptr<Core::States::IStateMachine<App::States::AppState>> stateMachine,
                   std::shared_ptr<App::States::CameraMachineBehaviour> cameraMachineBehaviour,
                   std::shared_ptr<Economy::IEnergyService> energyService);
    ~GameController() override;

    IRunEvents* runEvents() const override;
    Engine::EventView<> eventsHooked() override { return _eventsHooked.view(); }
    IRun* currentRun() const override;
    IRun* finishedRun() const override;
    IRunData* runData() const override;
    Economy::IMicroMissions* microMissions() const override;
    bool isInRun() const override;

    bool TryStartNewRun(RunIntro intro, bool consumeEnergy) override;
    void ResumeRunFromSave() override;
    void RebuildRun() override;
    void RebuildRun(GameMode& gameMode) override;
    void EndRun() override;
    void StopRun() override;
    void PauseRun() override;
    void ResumeRun() override;
    void Revive() override;
    void SaveResumeRunData() override;
    void StartGetawayDrone() override;

    // Whether run is the tutorial run: its level is the tutorial level.
    static bool IsTutorialRun(const IRun* run);

    static void Reflect(Engine::TypeBuilder<GameController>& t);

private:
    App::States::AppRunState* RunState(const char* request) const;
    void HookEvents();
    void OnRunCreated(IRun& run);

    static const std::shared_ptr<Core::Logging::Log> _log;

    std::shared_ptr<Core::States::IStateMachine<App::States::AppState>> _stateMachine;
    std::shared_ptr<App::States::CameraMachineBehaviour> _camera;
    std::shared_ptr<Economy::IEnergyService> _energy;
    App::States::AppRunState* _runState = nullptr;
    Engine::Subscription _initialized;
    Engine::Subscription _runCreated;
    Engine::Event<> _eventsHooked;
};

} // namespace Vellgate::Run
