#include "app/states/AppMenuState.h"

#include "analytics/IPerformanceAnalytics.h"
#include "app/root/Service.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppLoadingState.h"
#include "app/states/AppRunState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "app/states/GameController.h"
#include "crew/ICharacterDataService.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "economy/records/IPlayerCurrencySnapshotAnalytics.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "level/art/LoadingBackgroundContainer.h"
#include "online/IAgeGate.h"
#include "online/services/RemindersRedirect.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "run/GameMode.h"
#include "run/GoldRushMode.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/NormalRunMode.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/LoadingScreen.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/MainScreen.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/challenges/ChallengeGameOverScreen.h"

#include <cmath>

namespace Vellgate::App::States {

template <class T>
T& AppMenuState::Get(std::shared_ptr<T>& handle) {
    if (!handle) handle = Root::Service::Get<T>();
    return *handle;
}

AppMenuState::AppMenuState(IStateMachine<AppState>& machine) : AppState(machine) {}

AppMenuState::~AppMenuState() = default;

void AppMenuState::OnLeave(AppState* newState) {
    (void)newState;
    Get(_cameraMachineBehaviour).SetMenuCameraActive(false);
    _playPressed.Unsubscribe();
    _challengeMainMenuPressed.Unsubscribe();
}

bool AppMenuState::Play() {
    if (!_ageGateFlowEnded) return false;
    const bool tutorial = Run::GameController::IsTutorialRun(Get(_gameController).currentRun());
    auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(&Get(_ui));
    return internal && internal->mainScreen().StartNewRun(tutorial);
}

// The views the menu answers while it is current (the views live on; the
// subscriptions go with the state).
void AppMenuState::ListenToViews() {
    auto& ui = Get(_ui);
    auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(&ui);
    if (!internal) return;
    _playPressed = internal->mainScreen().playPressed().Subscribe([this] { Play(); });
    if (ui.screens().IsBound("challengeGameOver"))
        _challengeMainMenuPressed = ui.screens()
                                        .Get<UI::Run::Challenges::ChallengeGameOverScreen>("challengeGameOver")
                                        .mainMenuPressed()
                                        .Subscribe([this] { ShowMainScreen(); });
}

void AppMenuState::OnEnter(AppState* oldState) {
    Get(_cameraMachineBehaviour).SetMainCameraActive(false);
    // The world camera is off here: the menu is seen through its own, which
    // wears the world camera's look.
    Get(_cameraMachineBehaviour).SetMenuCameraActive(true);
    Get(_save);
    ListenToViews();
    if (dynamic_cast<AppLoadingState*>(oldState)) FromLoading();
    else if (dynamic_cast<AppGameOverState*>(oldState)) SaveAndRebuild();
    else if (oldState && dynamic_cast<AppRunState*>(oldState)) FromRun(*oldState);
    // Memory is released as objects go; there is no collector to ask.
}

void AppMenuState::FromLoading() {
    auto performance = Root::Service::Get<Analytics::IPerformanceAnalytics>();
    Get(_remindersRedirect);
    performance->LogLoadingCompleted(static_cast<int>(std::lround(Engine::Time::realtimeSinceStartupAsDouble())));
    // The balances at each start of the app, before the age gate.
    Root::Service::Get<Economy::IPlayerCurrencySnapshotAnalytics>()->LogSnapshot(
        Economy::PlayerCurrencySnapshotTrigger::AppStarted);
    Persistence::Save::ResumeRunSaveData& resumeData = _save->device().resumeRunData;
    // A record of a run that was paid out already (the device data was not
    // written after the payout) is no run to go back to.
    const bool saveExists = resumeData.IsResumable(_save->stats().lastPaidRunId());
    if (!saveExists && resumeData.DoesSaveExists()) resumeData.ClearSave();
    if (!saveExists)
        if (auto* screen = Engine::SceneObject::FindObjectOfType<UI::Core::LoadingScreen>(true))
            screen->FinishSecondStage();
    (void)Get(_ageGate).StartAgeGateFlow([this, saveExists] { PostAgeGateAction(saveExists); });
}

void AppMenuState::PostAgeGateAction(bool saveExists) {
    _ageGateFlowEnded = true;
    if (saveExists) {
        _save->device().resumeRunData.ClearSave();
        Get(_gameController).ResumeRunFromSave();
        return;
    }
    Level::Art::LoadingBackgroundContainer::Unload();
    if (_remindersRedirect->RedirectIfNeeded()) return;
    ShowMainScreen();
}

void AppMenuState::FromRun(AppState& state) {
    auto& runState = static_cast<AppRunState&>(state);
    if (Run::IRun* run = runState.finishedRun()) {
        if (Run::IRunData* data = run->runData()) {
            const bool normal = dynamic_cast<Run::NormalRunMode*>(run->gameMode()) != nullptr;
            data->SaveStatsStoppedRun(normal);
            data->LogEndOfRun(std::nullopt,
                              Root::Service::Get<Crew::ICharacterDataService>()->selectedCharacterLevel());
            // The vault payout joins with the vault service. A gold-rush
            // run pays its coins only when completed, at its game over:
            // given up, it pays nothing here.
            data->SettlePendingPayouts();
            if (!dynamic_cast<Run::GoldRushMode*>(run->gameMode())) {
                for (const auto& [currency, amount] : data->currencyAmount())
                    EarnCurrency(currency, amount);
                for (const auto& [id, amount] : data->unknownCurrencyAmounts())
                    Get(_wallet).EarnUnderStoredId(StoppedRunEarnSource, id, amount);
            }
        }
    }
    ShowMainScreen();
    SaveAndRebuild();
}

void AppMenuState::ShowMainScreen() {
    auto& ui = Get(_ui);
    auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(&ui);
    if (!internal) return;
    // A run stopped before the main screen hid leaves it in front, set
    // for that run: it is brought back rather than shown again.
    if (ui.currentScreen() == &internal->mainScreen()) internal->mainScreen().RunStartAbandoned();
    else internal->ShowScreen(&internal->mainScreen());
}

void AppMenuState::EarnCurrency(Economy::CurrencyParameters* type, int value) {
    if (value <= 0) return;
    Get(_wallet).Earn(StoppedRunEarnSource, {Economy::CurrencyItem(type, value)});
}

void AppMenuState::SaveAndRebuild() {
    _save->Save();
    Get(_gameController).RebuildRun(Get(_normalRunMode));
}

} // namespace Vellgate::App::States
