#pragma once
// The base of the four application states (loading, menu, run, game over);
// each knows the machine that owns it. Init, OnUpdate and OnFixedUpdate do
// nothing unless a state overrides them.

#include "core/states/IState.h"
#include "core/states/IStateMachine.h"

namespace Vellgate::App::States {

using Core::States::IState;
using Core::States::IStateMachine;

class AppState : public IState<AppState> {
public:
    void Init() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}

    IStateMachine<AppState>& machine() const { return *_machine; }

protected:
    explicit AppState(IStateMachine<AppState>& machine) : _machine(&machine) {}

private:
    IStateMachine<AppState>* _machine;
};

} // namespace Vellgate::App::States
