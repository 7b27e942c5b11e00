/*
 * Answers false for a missing machine as well as for any state other than the run.
 */
#include "app/states/AppRunStateQuery.h"

#include "app/states/AppRunState.h"
#include "core/states/IStateMachine.h"

namespace Vellgate::App::States {

bool AppRunStateQuery::isRunStateCurrent() const {
    return _machine && dynamic_cast<AppRunState*>(_machine->currentState()) != nullptr;
}

} // namespace Vellgate::App::States
