#pragma once
// What the menu state (AppMenuState) does on entry, by the state it comes
// from. From loading (once): resolve the start-up analytics, close the
// loading screen unless a saved run will be resumed, and run the age gate;
// after it, resume the saved run (once) or unload the city loading scene
// and show the main screen. From game over: save, then rebuild the next
// normal run. From a run the player stopped: store the run's statistics,
// show the main screen, save and rebuild.
//
// Services are resolved through Service on first use and then held.
// Fails: nothing is caught (errors reach the exception policy); a
// failed save is the save game's to report.

#include <memory>

namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::Run {
class IGameController;
class NormalRunMode;
}
namespace Vellgate::UI::Core {
class IUISystem;
}
namespace Vellgate::Online {
class IAgeGate;
}

namespace Vellgate::App::States {

class AppState;
class CameraMachineBehaviour;

class AppMenuStateFlow {
public:
    void OnEnter(AppState* oldState);

    int saves() const { return _saves; }

private:
    void FromLoading();
    void PostAgeGateAction(bool saveExists);
    void FromRun(AppState& runState);
    void ShowMainScreen();
    void SaveAndRebuild();

    template <class T>
    T& Get(std::shared_ptr<T>& handle);

    std::shared_ptr<UI::Core::IUISystem> _ui;
    std::shared_ptr<CameraMachineBehaviour> _cameraMachineBehaviour;
    std::shared_ptr<Run::NormalRunMode> _normalRunMode;
    std::shared_ptr<Run::IGameController> _gameController;
    std::shared_ptr<Online::IAgeGate> _ageGate;
    std::shared_ptr<Persistence::Save::ISaveGame> _save;
    int _saves = 0;
};

} // namespace Vellgate::App::States
