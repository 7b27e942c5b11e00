#pragma once
// The base of the six in-run states (idle, intro, normal, pause, death,
// getaway drone) that the application's run state drives; each knows its
// machine. Init, OnUpdate and OnFixedUpdate do nothing unless a state
// overrides them.

#include "core/states/IState.h"
#include "core/states/IStateMachine.h"

namespace Vellgate::Run {

class InRunState : public Core::States::IState<InRunState> {
public:
    void Init() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}

protected:
    explicit InRunState(Core::States::IStateMachine<InRunState>& machine) : _machine(&machine) {}
    Core::States::IStateMachine<InRunState>& machine() const { return *_machine; }

private:
    Core::States::IStateMachine<InRunState>* _machine;
};

} // namespace Vellgate::Run
