#pragma once
// The in-run screens' view of the run (IIngameRunHost): the in-run state
// of the application state machine's run state, and the game controller's
// pause, resume, give-up, resume-record save and micro missions. The
// controller is looked up on each call (it is made after the states);
// without a run state or a controller the questions answer false or none
// and the requests do nothing.

#include "engine/reflect/Provider.h"
#include "ui/run/IIngameRunHost.h"

#include <memory>

namespace Vellgate::Core::States {
template <class T>
class IStateMachine;
}
namespace Vellgate::Run {
class IGameController;
}

namespace Vellgate::App::States {

class AppState;
class AppRunState;

class IngameRunHost final : public UI::Run::IIngameRunHost {
public:
    IngameRunHost(std::shared_ptr<Core::States::IStateMachine<AppState>> machine,
                  Engine::Provider<Run::IGameController> controller);

    bool inDeathState() const override;
    bool inNormalOrPauseState() const override;
    void PauseRun() override;
    void ResumeRun() override;
    void StopRun() override;
    void SaveResumeRunData() override;
    std::optional<UI::Run::MicroMissionState> currentMicroMission() const override;
    [[nodiscard]] Engine::Subscription SubscribeRunCompleted(std::function<void()> completed) override;

private:
    AppRunState* runState() const;
    std::shared_ptr<Run::IGameController> controller() const;

    std::shared_ptr<Core::States::IStateMachine<AppState>> _machine;
    Engine::Provider<Run::IGameController> _controller;
};

} // namespace Vellgate::App::States
