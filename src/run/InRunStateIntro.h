#pragma once
// While the run's intro plays (entering switches the main camera on). The run stands still unless the run state
// allows updates (the challenge intro, whose track moves under its
// countdown): then each frame updates the run without progress and each
// physics step with progress.

#include "run/InRunState.h"

namespace Vellgate::Run::Camera {
class IGameCameras;
}

namespace Vellgate::Run {

class IRunProvider;
class Run;

class InRunStateIntro final : public InRunState {
public:
    InRunStateIntro(Core::States::IStateMachine<InRunState>& machine, IRunProvider& runProvider,
                    Camera::IGameCameras* cameraMachineBehaviour = nullptr);
    void OnEnter(InRunState* oldState) override;
    void OnLeave(InRunState* newState) override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    bool canUpdateRun() const { return _canUpdateRun; }
    void SetCanUpdateRun(bool value) { _canUpdateRun = value; }
    Run* run() const { return _run; }

private:
    IRunProvider* _runProvider;
    Camera::IGameCameras* _cameraMachineBehaviour;
    Run* _run = nullptr;
    bool _canUpdateRun = false;
};

} // namespace Vellgate::Run
