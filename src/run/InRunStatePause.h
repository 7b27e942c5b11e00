#pragma once
// The run is paused: nothing is updated. Entering switches the main and
// parallax cameras off; leaving switches the parallax camera on again.

#include "run/InRunState.h"

namespace Vellgate::Run::Camera {
class IGameCameras;
}

namespace Vellgate::Run {

class InRunStatePause final : public InRunState {
public:
    InRunStatePause(Core::States::IStateMachine<InRunState>& machine, Camera::IGameCameras* cameraMachineBehaviour)
        : InRunState(machine), _cameraMachineBehaviour(cameraMachineBehaviour) {}
    void OnEnter(InRunState* oldState) override;
    void OnLeave(InRunState* newState) override;

private:
    Camera::IGameCameras* _cameraMachineBehaviour;
};

} // namespace Vellgate::Run
