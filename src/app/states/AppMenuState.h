#pragma once
// The application state while the menus are shown. What it does on entry
// depends on the state it comes from. From loading (once): resolve the
// start-up analytics and the reminder redirect, close the loading screen
// unless a saved run will be resumed, and run the age gate; after it,
// resume the saved run (once) or unload the city loading scene and show
// the reminder's screen or the main screen. From game over: save, then
// rebuild the next normal run. From a run the player stopped: store the
// run's statistics, pay its currencies out, show the main screen (one
// still in front, the run stopped before it hid, is set back for the menu),
// save and rebuild.
//
// While it is current it answers the menu's views: the main screen's play
// button starts a run (Play), the challenge game-over screen's main menu
// shows the main screen (the game-over screen acts on its own buttons). No
// run starts before the age
// gate's flow has ended; the tutorial run costs no energy; a start refused
// for want of energy shows the energy offer.
//
// Services are resolved through Service on first use and then held.
// Fails: nothing is caught (errors reach the exception policy); a failed
// save is the save game's to report.

#include "app/states/AppState.h"
#include "engine/base/Subscription.h"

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
    // The play button's call: a normal run started through the main screen
    // (StartNewRun), spending energy unless it is the tutorial run. False,
    // and nothing started, before the age gate's flow has ended or without
    // the energy (the main screen shows the energy offer then).
    bool Play();
    bool ageGateFlowEnded() const { return _ageGateFlowEnded; }

    // Pays one currency of a stopped run; amounts of 0 or less are not paid.
    void EarnCurrency(Economy::CurrencyParameters* type, int value);

private:
    void FromLoading();
    void PostAgeGateAction(bool saveExists);
    void FromRun(AppState& runState);
    void ShowMainScreen();
    void SaveAndRebuild();
    void ListenToViews();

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
    bool _ageGateFlowEnded = false;
    Engine::Subscription _playPressed;
    Engine::Subscription _challengeMainMenuPressed;
};

} // namespace Vellgate::App::States
