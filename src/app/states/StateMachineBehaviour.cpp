/*
 * Owns the four application states and, in Start(), wires them into one machine whose transition
 * table refers to them by raw pointer.
 */
#include "app/states/StateMachineBehaviour.h"

#include "app/states/AppGameOverState.h"
#include "app/states/AppLoadingState.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::App::States {

// The constructor and destructor are defined here because the header only forward-declares the
// state classes, and unique_ptr needs the complete types to delete them.
StateMachineBehaviour::StateMachineBehaviour() = default;

StateMachineBehaviour::~StateMachineBehaviour() = default;

void StateMachineBehaviour::Start() {
    _loadingState = std::make_unique<AppLoadingState>(_stateMachine);
    _runState = std::make_unique<AppRunState>(_stateMachine);
    _menuState = std::make_unique<AppMenuState>(_stateMachine);
    _gameOverState = std::make_unique<AppGameOverState>(_stateMachine);
    // Needs all four states built, since it takes their addresses; a null entry would otherwise
    // end up in the table.
    _stateMachine.SetTransitions({
        {_loadingState.get(), {_menuState.get()}},
        {_menuState.get(), {_runState.get()}},
        {_runState.get(), {_gameOverState.get(), _menuState.get()}},
        {_gameOverState.get(), {_menuState.get()}},
    });
    _stateMachine.Start();
    _onInitialized.Publish();
}

void StateMachineBehaviour::Reflect(Engine::TypeBuilder<StateMachineBehaviour>& t) {
    t.Name("StateMachineBehaviour").Base<Engine::Behaviour>();
}

} // namespace Vellgate::App::States
