#pragma once
// The composition root: the component of the entry scene that starts the
// game once per process. Its start builds the container, installs the
// exception policy, initialises logging, makes every binding
// (BindingCatalogue), hands every scene-object type its providers, installs
// the service locator, and starts LoadGameRoutine on the global runner.
//
// LoadGameRoutine loads the save game (a failed load shows the loading
// screen's error view and ends start-up there: no city scene is
// requested), starts network-time synchronisation and the online-settings
// download, waits for the time answer at most timeSyncWaitLimitSeconds of
// real time (the source may never answer), then for the download at most
// 5 s of frame time, then (bounded the same way) for the synchronisation
// a download's new time servers started, releases the headless pacing of
// whatever is still in flight, chooses the city of this launch from the
// season schedules at the trusted time, and loads "Scenes/Cities/{0}Load",
// "Scenes/Cities/{0}Data", "Scenes/MainData" and "Scenes/MainScene", each
// added to the open scenes, one frame apart; the main scene's host takes
// over from there.
//
// Before the bindings it makes the analytics SDKs (AnalyticsPlatform),
// installed for the analytics until the root is reset.
//
// Process-wide state: a second start (another entry scene) does nothing.
// Checkpoints go to the recorder bound as ILoadingStats.
//
// Fails: nothing is caught; an exception reaches the engine's log and the
// exception policy ends the application. Types must have been registered
// (RegisterGameTypes) before the entry scene starts.

#include "engine/base/DateTime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "level/generation/City.h"

#include <future>
#include <memory>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::App::Build {
class LoadingStats;
}
namespace Vellgate::Core::Injection {
class Resolver;
}
namespace Vellgate::Online {
template <class T>
class IOnlineSettings;
struct SettingsData;
} // namespace Vellgate::Online
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::UI::Core {
class LoadingScreen;
}

namespace Vellgate::App::Root {

class AnalyticsPlatform;
struct StartupSettings;

class Bootstrapper : public Engine::Behaviour {
public:
    static constexpr const char* CityLoadScene = "Scenes/Cities/{0}Load";
    static constexpr const char* CityDataScene = "Scenes/Cities/{0}Data";
    static constexpr const char* MainDataScene = "Scenes/MainData";
    static constexpr const char* MainScene = "Scenes/MainScene";
    static constexpr const char* EntryScene = "Scenes/EntryScene";
    // Frame-time seconds the download is given after the time wait.
    static constexpr float OnlineSettingsWaitSeconds = 5.0f;

    // Replaces the start-up settings; only before the entry scene starts.
    static void SetStartupSettings(StartupSettings settings);
    static const StartupSettings& startupSettings();

    static void InitializeGame();
    static Engine::Routine LoadGameRoutine();
    // Waits for a network-time task at most timeSyncWaitLimitSeconds of
    // real time.
    static Engine::Routine WaitForNetworkTime(std::shared_future<bool> task);
    static std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>>
    DownloadOnlineSettings(Persistence::Save::ISaveGame& save);
    static Level::City GetActiveCity(Engine::DateTime now,
                                     const Online::IOnlineSettings<Online::SettingsData>& onlineSettings);
    static Level::City GetLoadedCity();
    static Engine::Routine LoadLoadingBackground(Level::City activeCity, UI::Core::LoadingScreen* loadingScreen);
    static void TryAddWatermark();
    static void SetupCalenders();
    // A scene name pattern with {0} replaced by the city's name.
    static std::string CityScene(const char* pattern, Level::City city);

    // The container; null before start-up.
    static Core::Injection::Resolver* resolver();
    // True once the start-up routine has requested the main scene.
    static bool mainSceneRequested();
    // The analytics SDKs of this start; null before it.
    static const AnalyticsPlatform* analyticsPlatform();

    // Forgets the analytics SDKs, the container, the recorder, the city and
    // the settings (the locator and the exception policy have their own);
    // tests, and the game as it ends.
    static void ResetForTests();

    static void Reflect(Engine::TypeBuilder<Bootstrapper>& t);

protected:
    void Start() override;
};

} // namespace Vellgate::App::Root
