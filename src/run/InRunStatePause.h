#pragma once
// The run is paused: nothing is updated. Least form: the run-core issue
// switches the game cameras off and on through the camera host.

#include "run/InRunState.h"

namespace Vellgate::App::States {
class CameraMachineBehaviour;
}

namespace Vellgate::Run {

class InRunStatePause final : public InRunState {
public:
    InRunStatePause(Core::States::IStateMachine<InRunState>& machine,
                    App::States::CameraMachineBehaviour* cameraMachineBehaviour)
        : InRunState(machine), _cameraMachineBehaviour(cameraMachineBehaviour) {}
    void OnEnter(InRunState* oldState) override;
    void OnLeave(InRunState* newState) override;

private:
    App::States::CameraMachineBehaviour* _cameraMachineBehaviour;
};

} // namespace Vellgate::Run
