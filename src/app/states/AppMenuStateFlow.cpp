/*
 * Chooses the menu's work on entry from the type of the state being left. After loading it logs
 * the load time and passes the age gate, whose callback either resumes a saved run or brings up
 * the menu. After a game over or a stopped run it saves and has the game controller rebuild the
 * next normal run. Service handles are kept between calls and filled by Get on first use.
 */
#include "app/states/AppMenuStateFlow.h"

#include "analytics/IPerformanceAnalytics.h"
#include "app/root/Service.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppLoadingState.h"
#include "app/states/AppRunState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "crew/ICharacterDataService.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "level/LoadingBackgroundContainer.h"
#include "online/IAgeGate.h"
#include "online/RemindersRedirect.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "run/GameMode.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/NormalRunMode.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/LoadingScreen.h"
#include "ui/menu/MainScreen.h"

#include <cmath>

namespace Vellgate::App::States {

template <class T>
T& AppMenuStateFlow::Get(std::shared_ptr<T>& handle) {
    if (!handle) handle = Root::Service::Get<T>();
    return *handle;
}

void AppMenuStateFlow::OnEnter(AppState* oldState) {
    Get(_cameraMachineBehaviour).SetMainCameraActive(false);
    // Resolved before the branches because the methods below use _save directly, without Get.
    Get(_save);
    if (dynamic_cast<AppLoadingState*>(oldState))
        FromLoading();
    else if (dynamic_cast<AppGameOverState*>(oldState))
        SaveAndRebuild();
    else if (oldState && dynamic_cast<AppRunState*>(oldState))
        FromRun(*oldState);
    // Memory is released as objects go; there is no collector to ask.
}

// The start-up time is rounded to a whole number before logging, so 7.6 is logged as 8.
void AppMenuStateFlow::FromLoading() {
    // The currency-snapshot analytics arrive with the economy.
    Root::Service::Get<Analytics::IPerformanceAnalytics>()->LogLoadingCompleted(
        static_cast<int>(std::lround(Engine::Time::realtimeSinceStartupAsDouble())));
    Persistence::Save::ResumeRunSaveData& resumeData = _save->device().resumeRunData;
    const bool saveExists = resumeData.DoesSaveExists();
    if (!saveExists)
        if (auto* screen = Engine::SceneObject::FindObjectOfType<UI::Core::LoadingScreen>(true)) screen->FinishSecondStage();
    // The callback holds a copy of saveExists, so the choice made before the gate still applies
    // after it. It also holds this, so the object has to outlive the gate's flow.
    Get(_ageGate).StartAgeGateFlow([this, saveExists] { PostAgeGateAction(saveExists); });
}

void AppMenuStateFlow::PostAgeGateAction(bool saveExists) {
    if (saveExists) {
        _save->device().resumeRunData.ClearSave();
        Get(_gameController).ResumeRunFromSave();
        return;
    }
    Level::LoadingBackgroundContainer::Unload();
    // True means the reminder has taken over, so the main screen is not shown on top.
    if (Root::Service::Get<Online::RemindersRedirect>()->RedirectIfNeeded()) return;
    ShowMainScreen();
}

void AppMenuStateFlow::FromRun(AppState& state) {
    // The cast relies on OnEnter having tested the type.
    auto& runState = static_cast<AppRunState&>(state);
    // With no finished run the statistics are skipped, but the menu is still shown and the next
    // run built.
    if (Run::IRun* run = runState.finishedRun()) {
        if (Run::IRunData* data = run->runData()) {
            const bool normal = dynamic_cast<Run::NormalRunMode*>(run->gameMode()) != nullptr;
            data->SaveStatsStoppedRun(normal);
            data->LogEndOfRun(std::nullopt, Root::Service::Get<Crew::ICharacterDataService>()->selectedCharacterLevel());
            // Vault and currency payout join when the run data carries them.
        }
    }
    ShowMainScreen();
    SaveAndRebuild();
}

void AppMenuStateFlow::ShowMainScreen() {
    auto& ui = Get(_ui);
    if (auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(&ui)) internal->ShowScreen(&internal->mainScreen());
}

void AppMenuStateFlow::SaveAndRebuild() {
    _save->Save();
    // Counted after Save returns, so a save that throws is not counted.
    ++_saves;
    Get(_gameController).RebuildRun(Get(_normalRunMode));
}

} // namespace Vellgate::App::States
