#include "app/states/Autopilot.h"

#include "app/root/Service.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "app/states/StateMachineBehaviour.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/level/Level.h"

namespace Vellgate::App::States {

namespace {

App::States::AppState* CurrentAppState() {
    auto* host = Engine::SceneObject::FindObjectOfType<App::States::StateMachineBehaviour>(true);
    if (!host || !host->stateMachine().hasInitialized()) return nullptr;
    return host->stateMachine().currentState();
}

// The level of the current run when it has a track to steer on.
Run::Level::Level* SteerableLevel(App::States::AppRunState* runState) {
    if (!runState || !runState->currentRun()) return nullptr;
    auto* level = dynamic_cast<Run::Level::Level*>(runState->currentRun()->level());
    return level && level->currentPath() ? level : nullptr;
}

} // namespace

void Autopilot::Act(const char* action) {
    _phaseStart = Engine::Time::realtimeSinceStartupAsDouble();
    _acted.Publish(std::string(action));
}

void Autopilot::Update() {
    if (_phase == Phase::Done) return;
    App::States::AppState* state = CurrentAppState();
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    const bool inMenu = dynamic_cast<App::States::AppMenuState*>(state) != nullptr;
    auto* runState = dynamic_cast<App::States::AppRunState*>(state);

    switch (_phase) {
    case Phase::Waiting:
    case Phase::Dead:
        if (inMenu) {
            _phase = Phase::Menu;
            _phaseStart = now;
            return;
        }
        if (_phase == Phase::Dead && runState && now - _phaseStart >= deathSeconds) {
            App::Root::Service::Get<Run::IGameController>()->EndRun();
            Act("end run");
        }
        return;
    case Phase::Menu:
        if (!inMenu || now - _phaseStart < menuSeconds) return;
        if (_runsStarted >= runs) {
            _phase = Phase::Done;
            _quitRequested = true;
            Act("quit");
            Engine::Application::Quit(0);
            return;
        }
        if (App::Root::Service::Get<Run::IGameController>()->TryStartNewRun(Run::RunIntro::Normal, true)) {
            ++_runsStarted;
            _phase = Phase::Running;
            Act("start run");
        }
        return;
    case Phase::Running:
        if (inMenu) {
            _phase = Phase::Menu;
            _phaseStart = now;
            return;
        }
        if (steeringInput) {
            if (Run::Level::Level* level = SteerableLevel(runState)) {
                if (!level->runner().alive()) {
                    _phase = Phase::Dead;
                    Act("runner died");
                }
                return;
            }
        }
        if (!runState || now - _phaseStart < runSeconds) return;
        if (auto* level = dynamic_cast<Run::Level::Level*>(runState->currentRun() ? runState->currentRun()->level() : nullptr))
            level->runner().Kill(Run::Character::CollisionType::None);
        _phase = Phase::Dead;
        Act("kill runner");
        return;
    case Phase::Done:
        return;
    }
}

void Autopilot::FixedUpdate() {
    if (_phase != Phase::Running || !steeringInput) return;
    Run::Level::Level* level = SteerableLevel(dynamic_cast<App::States::AppRunState*>(CurrentAppState()));
    if (!level) return;
    const int frame = Engine::Time::frameCount() + 1;
    if (frame < _lastPressFrame + 2) return;
    const AutopilotSteering::Action action = steering.Decide(level->runner());
    if (action == AutopilotSteering::Action::None) return;
    AutopilotSteering::Press(action, *steeringInput, frame);
    _lastPressFrame = frame;
}

} // namespace Vellgate::App::States
