#pragma once
// Between runs: nothing is updated.

#include "run/InRunState.h"

namespace Vellgate::Run {

class InRunStateIdle final : public InRunState {
public:
    explicit InRunStateIdle(Core::States::IStateMachine<InRunState>& machine) : InRunState(machine) {}
    void OnEnter(InRunState* oldState) override;
    void OnLeave(InRunState* newState) override;
};

} // namespace Vellgate::Run
