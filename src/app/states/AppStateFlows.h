#pragma once
// The component of "Scenes/MainScene", beside the state-machine host, that
// gives the loading, menu and game-over states their work: once the
// application machine has started (the loading state is then current) it
// starts the loading routine (AppLoadingStateLoader), and after every
// change into the menu or game-over state it runs that state's entry flow
// (AppMenuStateFlow, AppGameOverStateFlow).
//
// Events: stateChanged(old, new) after each application state change,
// once that state's flow has run (nested changes first, as the machine
// reports them).
//
// Fails: without a StateMachineBehaviour in the loaded scenes it logs an
// error and does nothing.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::App::States {

class AppGameOverStateFlow;
class AppMenuStateFlow;
class AppState;
class StateMachineBehaviour;

class AppStateFlows : public Engine::Behaviour {
public:
    AppStateFlows();
    ~AppStateFlows() override;

    Engine::EventView<AppState*, AppState*> stateChanged() { return _stateChanged.view(); }
    AppMenuStateFlow& menuFlow() { return *_menuFlow; }

    static void Reflect(Engine::TypeBuilder<AppStateFlows>& t);

protected:
    void Start() override;

private:
    void Attach();
    void OnStateChanged(AppState* oldState, AppState* newState);

    StateMachineBehaviour* _host = nullptr;
    bool _attached = false;
    std::unique_ptr<AppMenuStateFlow> _menuFlow;
    std::unique_ptr<AppGameOverStateFlow> _gameOverFlow;
    Engine::Subscription _hostInitialized;
    Engine::Subscription _changed;
    Engine::Event<AppState*, AppState*> _stateChanged;
};

} // namespace Vellgate::App::States
