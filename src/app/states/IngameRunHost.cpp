#include "app/states/IngameRunHost.h"

#include "app/states/AppRunState.h"
#include "core/states/IStateMachine.h"
#include "economy/IMicroMission.h"
#include "economy/IMicroMissions.h"
#include "run/IGameController.h"
#include "run/InRunStateDeath.h"
#include "run/InRunStateNormal.h"
#include "run/InRunStatePause.h"

namespace Vellgate::App::States {

IngameRunHost::IngameRunHost(std::shared_ptr<Core::States::IStateMachine<AppState>> machine,
                             Engine::Provider<Run::IGameController> controller)
    : _machine(std::move(machine)), _controller(std::move(controller)) {}

AppRunState* IngameRunHost::runState() const { return _machine ? _machine->GetState<AppRunState>() : nullptr; }

std::shared_ptr<Run::IGameController> IngameRunHost::controller() const {
    try {
        return _controller ? _controller() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool IngameRunHost::inDeathState() const {
    AppRunState* state = runState();
    return state && dynamic_cast<Run::InRunStateDeath*>(state->currentInRunState()) != nullptr;
}

bool IngameRunHost::inNormalOrPauseState() const {
    AppRunState* state = runState();
    Run::InRunState* inRun = state ? state->currentInRunState() : nullptr;
    return dynamic_cast<Run::InRunStateNormal*>(inRun) || dynamic_cast<Run::InRunStatePause*>(inRun);
}

void IngameRunHost::PauseRun() {
    if (auto held = controller()) held->PauseRun();
}

void IngameRunHost::ResumeRun() {
    if (auto held = controller()) held->ResumeRun();
}

void IngameRunHost::StopRun() {
    if (auto held = controller()) held->StopRun();
}

void IngameRunHost::SaveResumeRunData() {
    if (auto held = controller()) held->SaveResumeRunData();
}

std::optional<UI::Run::MicroMissionState> IngameRunHost::currentMicroMission() const {
    auto held = controller();
    Economy::IMicroMissions* missions = held ? held->microMissions() : nullptr;
    Economy::IMicroMission* current = missions ? missions->current() : nullptr;
    if (!current) return std::nullopt;
    return UI::Run::MicroMissionState{current->objective(), current->progress(), current->goal(),
                                      current->appliedBonus()};
}

Engine::Subscription IngameRunHost::SubscribeRunCompleted(std::function<void()> completed) {
    AppRunState* state = runState();
    if (!state) return {};
    return state->runCompleted().Subscribe(std::move(completed));
}

} // namespace Vellgate::App::States
