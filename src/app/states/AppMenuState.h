#pragma once
// The application state while the menus are shown. What it does on entry
// depends on the state it comes from. From loading (once): resolve the
// start-up analytics and the reminder redirect, close the loading screen
// unless a saved run will be resumed, and run the age gate; after it,
// resume the saved run (once) or unload the city loading scene and show
// the reminder's screen or the main screen. From game over: save, then
// rebuild the next normal run. From a run the player stopped: store the
// run's statistics, pay its currencies out, show the main screen, save and
// rebuild.
//
// Services are resolved through Service on first use and then held.
// Fails: nothing is caught (errors reach the exception policy); a failed
// save is the save game's to report.

#include "app/states/AppState.h"

#include <memory>

namespace Vellgate::Economy {
class CurrencyParameters;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::Online {
class IAgeGate;
class RemindersRedirect;
} // namespace Vellgate::Online
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::Run {
class IGameController;
class NormalRunMode;
} // namespace Vellgate::Run
namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::App::States {

class CameraMachineBehaviour;

class AppMenuState final : public AppState {
public:
    static constexpr const char* StoppedRunEarnSource = "RunEndByPause";

    explicit AppMenuState(IStateMachine<AppState>& machine);
    ~AppMenuState() override;
    void OnEnter(AppState* oldState) override;
    void OnLeave(AppState* newState) override;
    // Until the main screen's play button exists, Enter or a press of the
    // mouse or a finger makes its call: a normal run through the game
    // controller (spending energy; refused without it). While the last
    // run's summary is up, the press only takes it away.
    void OnUpdate() override;

    // Pays one currency of a stopped run; amounts of 0 or less are not paid.
    void EarnCurrency(Economy::CurrencyParameters* type, int value);

private:
    void FromLoading();
    void PostAgeGateAction(bool saveExists);
    void FromRun(AppState& runState);
    void ShowMainScreen();
    void SaveAndRebuild();

    template <class T>
    T& Get(std::shared_ptr<T>& handle);

    std::shared_ptr<UI::Core::IUISystem> _ui;
    std::shared_ptr<Economy::Wallet> _wallet;
    std::shared_ptr<CameraMachineBehaviour> _cameraMachineBehaviour;
    std::shared_ptr<Run::NormalRunMode> _normalRunMode;
    std::shared_ptr<Run::IGameController> _gameController;
    std::shared_ptr<Online::IAgeGate> _ageGate;
    std::shared_ptr<Online::RemindersRedirect> _remindersRedirect;
    std::shared_ptr<Persistence::Save::ISaveGame> _save;
};

} // namespace Vellgate::App::States
