#pragma once
// Answers, for the reminder redirect, whether the application state
// machine's current state is the run state.

#include "online/services/IAppRunState.h"

#include <memory>

namespace Vellgate::Core::States {
template <class T>
class IStateMachine;
}

namespace Vellgate::App::States {

class AppState;

class AppRunStateQuery final : public Online::IAppRunState {
public:
    explicit AppRunStateQuery(std::shared_ptr<Core::States::IStateMachine<AppState>> machine)
        : _machine(std::move(machine)) {}

    bool isRunStateCurrent() const override;

private:
    std::shared_ptr<Core::States::IStateMachine<AppState>> _machine;
};

} // namespace Vellgate::App::States
