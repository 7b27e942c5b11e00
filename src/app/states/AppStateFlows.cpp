/*
 * Gives the application states their work from outside the state classes. Start finds the
 * machine's host, and Attach, run once the machine has initialized, listens for state changes and
 * starts the loading routine; from then on each change goes to the matching flow before observers
 * hear of it.
 */
#include "app/states/AppStateFlows.h"

#include "app/states/AppGameOverState.h"
#include "app/states/AppGameOverStateFlow.h"
#include "app/states/AppLoadingState.h"
#include "app/states/AppLoadingStateLoader.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppMenuStateFlow.h"
#include "app/states/StateMachineBehaviour.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::App::States {

namespace {
const std::shared_ptr<Core::Logging::Log>& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("AppStateFlows");
    return log;
}
} // namespace

AppStateFlows::AppStateFlows()
    : _menuFlow(std::make_unique<AppMenuStateFlow>()), _gameOverFlow(std::make_unique<AppGameOverStateFlow>()) {}

AppStateFlows::~AppStateFlows() = default;

void AppStateFlows::Start() {
    _host = sceneObject()->GetComponent<StateMachineBehaviour>();
    if (!_host) _host = Engine::SceneObject::FindObjectOfType<StateMachineBehaviour>(true);
    if (!_host) {
        ClassLog()->Error("No application state machine host is loaded; the application states get no work.");
        return;
    }
    // The host may have initialized before this component starts, so waiting for the event alone
    // could leave the flows unattached.
    if (_host->stateMachine().hasInitialized())
        Attach();
    else
        _hostInitialized = _host->onInitialized().Subscribe([this] { Attach(); });
}

void AppStateFlows::Attach() {
    // A second call would subscribe again and could start a second loading routine.
    if (_attached) return;
    _attached = true;
    auto& machine = _host->stateMachine();
    // Subscribed before the loader starts, so a change the loader makes is already heard.
    _changed = machine.onStateChanged().Subscribe([this](AppState* oldState, AppState* newState) {
        OnStateChanged(oldState, newState);
    });
    if (auto* loading = dynamic_cast<AppLoadingState*>(machine.currentState())) {
        auto loader = std::make_shared<AppLoadingStateLoader>(*loading, machine);
        Core::App::RoutineUtil::StartRoutine(AppLoadingStateLoader::Load(std::move(loader)));
    }
}

void AppStateFlows::OnStateChanged(AppState* oldState, AppState* newState) {
    if (dynamic_cast<AppMenuState*>(newState))
        _menuFlow->OnEnter(oldState);
    else if (dynamic_cast<AppGameOverState*>(newState))
        _gameOverFlow->OnEnter(oldState);
    // Published after the flow, so observers find its entry work begun; states without a flow are
    // published too.
    _stateChanged.Publish(oldState, newState);
}

void AppStateFlows::Reflect(Engine::TypeBuilder<AppStateFlows>& t) { t.Name("AppStateFlows").Base<Engine::Behaviour>(); }

} // namespace Vellgate::App::States
