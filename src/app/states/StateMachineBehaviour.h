#pragma once
// The component that owns the application's state machine (loading, menu,
// run, game over). When it starts it builds the four states (loading, run,
// menu, game over: their constructors already use services) and the table
// loading → menu, menu → run, run → game over or menu, game over → menu,
// and starts the machine in loading; then it forwards every frame and
// physics step to the current state.
//
// Events: onInitialized() once the machine has started (after the
// machine's own onInitialized; the loading state is entered before both).
//
// Fails: what the states' constructors throw (an unresolvable service)
// leaves Start, and the machine stays unstarted.

#include "app/states/AppState.h"
#include "core/states/StateMachine.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::App::States {

using Core::States::StateMachine;

class AppGameOverState;
class AppLoadingState;
class AppMenuState;
class AppRunState;

class StateMachineBehaviour : public Engine::Behaviour {
public:
    StateMachineBehaviour();
    ~StateMachineBehaviour() override;

    StateMachine<AppState>& stateMachine() { return _stateMachine; }
    Engine::EventView<> onInitialized() { return _onInitialized.view(); }

    static void Reflect(Engine::TypeBuilder<StateMachineBehaviour>& t);

protected:
    void Start() override;
    void Update() override { _stateMachine.Update(); }
    void FixedUpdate() override { _stateMachine.FixedUpdate(); }

private:
    StateMachine<AppState> _stateMachine;
    std::unique_ptr<AppLoadingState> _loadingState;
    std::unique_ptr<AppRunState> _runState;
    std::unique_ptr<AppMenuState> _menuState;
    std::unique_ptr<AppGameOverState> _gameOverState;
    Engine::Event<> _onInitialized;
};

} // namespace Vellgate::App::States
