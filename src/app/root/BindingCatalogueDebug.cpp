#include "app/build/BuildInformation.h"
#include "app/root/BindingCatalogue.h"
#include "app/root/BindingContext.h"
#include "app/root/StartupSettings.h"
#include "core/injection/Resolver.h"
#include "debug/FpsBenchmarkManager.h"
#include "debug/TestDrivers.h"
#ifdef VG_DEVELOPMENT_BUILD
#include "app/build/ILoadingStats.h"
#include "core/app/IDeviceUtility.h"
#include "debug/menu/DebugMenu.h"
#include "economy/Wallet.h"
#include "engine/render/Screen.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/ISaveGame.h"
#include "run/level/GameData.h"
#endif
#include "debug/console/ConsoleBase.h"
#ifdef VG_DEVELOPMENT_BUILD
#include "debug/tools/DebugResources.h"
#include "debug/tools/FpsOverlayToggle.h"
#include "debug/tools/KeyboardShortcutBehaviour.h"
#include "debug/tools/KeyboardShortcutRegistry.h"
#include "debug/tools/PerformanceMonitor.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#endif
#include "engine/debug/Gui.h"
#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "run/input/IInputHandler.h"
#include "run/input/IInputSimulation.h"
#include "run/input/InputHandler.h"
#include "run/input/InputLogger.h"
#include "run/input/InputTestScreen.h"
#include "run/level/IGameTime.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/UIResources.h"

#include <memory>

namespace Vellgate::App::Root {

using Core::Injection::Resolver;

bool BindingCatalogue::InstallsDebugTools() { return Build::BuildInformation::isDevelopmentBuildType(); }

// The developers' tools; only development builds bind them (BindServices
// asks InstallsDebugTools), the release start-up never does.
void BindingCatalogue::BindDebugTools(Resolver& r, const BindingContext& context) {
    (void)context;
#ifdef VG_DEVELOPMENT_BUILD
    // The test scenes' swipe triggers swipe through the input simulation.
    Debug::MovementTrigger::InitializeType([&r]() -> Run::Input::IInputSimulation* {
        return r.HasBinding<Run::Input::IInputSimulation>() ? r.Get<Run::Input::IInputSimulation>().get() : nullptr;
    });
    // The stand-alone game clocks drive the run's game time.
    Debug::GameTimeUpdater::InitializeType([&r]() -> Run::Level::IGameTime* {
        return r.HasBinding<Run::Level::IGameTime>() ? r.Get<Run::Level::IGameTime>().get() : nullptr;
    });
    // The benchmark colliders ask the frame-rate benchmark.
    Debug::BenchmarkHelper::InitializeType([&r] {
        return r.HasBinding<Debug::FpsBenchmarkManager>() && r.Get<Debug::FpsBenchmarkManager>()->isInBenchmarkRun;
    });
    // DebugMenu -> own type: the debug menu's entries and model, the game's
    // entries registered once; its sub-popups fetch their services when
    // first opened.
    r.ResultOf([&r](std::shared_ptr<Economy::Wallet> wallet, std::shared_ptr<Persistence::Save::ISaveGame> save) {
         auto menu = std::make_shared<Debug::DebugMenu>();
         Debug::RegisterGameDebugEntries(menu->registry(), std::move(wallet), save);
         Debug::RegisterSubPopupEntries(*menu);
         auto find = [&r]<class T>(std::type_identity<T>) -> T* {
             return r.HasBinding<T>() ? r.Get<T>().get() : nullptr;
         };
         Debug::DebugSubPopupServices services;
         services.onlineSettings = [find] {
             return find(std::type_identity<Online::IOnlineSettings<Online::SettingsData>>());
         };
         services.save = [save] { return save.get(); };
         services.inputLogger = [find] { return find(std::type_identity<Run::Input::InputLogger>()); };
         services.gameData = [find] { return find(std::type_identity<Run::Level::GameData>()); };
         services.screenSize = [] {
             return Engine::Vector2(static_cast<float>(Engine::Screen::width()),
                                    static_cast<float>(Engine::Screen::height()));
         };
         services.formattedLoadingLog = [find] {
             Build::ILoadingStats* stats = find(std::type_identity<Build::ILoadingStats>());
             return stats ? stats->GetFormattedLog() : std::string();
         };
         services.deviceUtility = [find] { return find(std::type_identity<Core::App::IDeviceUtility>()); };
         menu->InstallSubPopups(std::move(services));
         if (r.HasBinding<Engine::Gui>()) menu->DrawOn(*r.Get<Engine::Gui>());
         return menu;
     }).ResolvesOwnType();
    // Engine::Gui -> own type: the debug overlays' GUI, one pass a frame,
    // drawn by the window's back end when there is one.
    Engine::IGuiBackend* guiBackend = context.settings ? context.settings->debugGui : nullptr;
    r.ResultOf([guiBackend] {
         auto gui = std::make_shared<Engine::Gui>();
         gui->setBackend(guiBackend);
         if (Engine::FrameLoop* loop = Engine::FrameLoop::active()) gui->Attach(*loop);
         return gui;
     }).ResolvesOwnType();
    const auto gui = [&r]() -> Engine::Gui* {
        return r.HasBinding<Engine::Gui>() ? r.Get<Engine::Gui>().get() : nullptr;
    };
    Debug::ConsoleBase::InitializeType(gui);
    Debug::PerformanceMonitor::InitializeType(gui);
    // The game in a window is played on a desktop: the monitor's toggle
    // listens to F1 there.
    Debug::FpsOverlayToggle::InitializeType([] { return false; });
    // KeyboardShortcutRegistry -> own type: the development shortcuts, polled
    // by the behaviour the development tools' scene places; F2 opens and
    // closes the debug menu.
    r.ResultOf([&r] {
         auto registry = std::make_shared<Debug::KeyboardShortcutRegistry>();
         registry->Register("DebugMenu.Toggle", [&r] { r.Get<Debug::DebugMenu>()->Toggle(); },
                            {Debug::KeyboardShortcutAttribute(DebugMenuKey, "Open or close the debug menu")});
         return registry;
     }).ResolvesOwnType();
    // DebugResources -> own type: the tools' ready-made rewards, from the
    // development content (null when the content has none).
    r.ResultOf([]() -> std::shared_ptr<Debug::DebugResources> {
         if (!Engine::Resources::installed()) return nullptr;
         return Engine::Resources::current().TryLoad<Debug::DebugResources>(Debug::DebugResources::AssetPath);
     }).ResolvesOwnType();
    Debug::KeyboardShortcutBehaviour::InitializeType([&r]() -> Debug::KeyboardShortcutRegistry* {
        return r.HasBinding<Debug::KeyboardShortcutRegistry>() ? r.Get<Debug::KeyboardShortcutRegistry>().get()
                                                               : nullptr;
    });
#endif
    // InputLogger -> own type: records the UI root's input handler's gestures for the input visualiser.
    r.ResultOf([](std::shared_ptr<Run::Input::IInputHandler> input) {
         auto* handler = dynamic_cast<Run::Input::InputHandler*>(input.get());
         // The logger hears the handler as long as the handler lives: it
         // keeps the handler's owner alive with it.
         return handler ? std::shared_ptr<Run::Input::InputLogger>(new Run::Input::InputLogger(*handler),
                                                                   [input](Run::Input::InputLogger* p) { delete p; })
                        : std::shared_ptr<Run::Input::InputLogger>();
     }).ResolvesOwnType();
}

void BindingCatalogue::PlaceDebugTools() {
#ifdef VG_DEVELOPMENT_BUILD
    if (!InstallsDebugTools()) return;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return;
    try {
        scenes->LoadScene(DebugToolsScene, Engine::LoadSceneMode::Additive);
    } catch (const std::exception& error) {
        // The game goes on without its tools.
        Engine::Console::LogException(error);
    }
#endif
}

void BindingCatalogue::BindDebugViews(UI::Core::UIResources& resources) {
    if (!InstallsDebugTools() || !resources.screens) return;
    UI::Core::ScreenResources& screens = *resources.screens;
    if (screens.templateOf("inputTest") && !screens.IsBound("inputTest"))
        screens.Bind<Run::Input::InputTestScreen>("inputTest");
}

} // namespace Vellgate::App::Root
