#pragma once
// Every binding of the game, made once at start-up before anything is
// resolved, in a fixed order: the common services, the platform services,
// the save migrations, the trusted clock, ads, reviews, weight
// adjustments, the run factory; then the catalogue itself, group by group
// (application frame and data holders, analytics, game services, the
// normal run mode, game data and camera, level generation, audio and UI,
// powerups and pickups, features); then the event services; last the
// checkpoint "BindServices". Each binding yields one object, made on its
// first request and kept for the life of the container.
//
// Rows whose service does not exist yet stay in the catalogue as comments
// in their place, so the order never changes when they arrive.
//
// Holders: the loading and game-over payloads (MainDataContainer of
// "Scenes/MainData"), the per-release data (UpdateSpecificDataContainer
// of the city data scene) and the state-machine host are looked up in the
// loaded scenes when first requested; before their scene is loaded the
// request fails with InvalidOperationError "Tried to use <type> before it
// has been loaded" inside the container's ResolveException, and the next
// request tries again.

#include "engine/input/KeyCode.h"

namespace Vellgate::Core::Injection {
class Resolver;
}

namespace Vellgate::UI::Core {
class UIResources;
}

namespace Vellgate::App::Root {

struct BindingContext;

class BindingCatalogue {
public:
    BindingCatalogue() = delete;

    static void BindServices(Core::Injection::Resolver& resolver, const BindingContext& context);

    static void BindApplicationFrame(Core::Injection::Resolver& resolver, const BindingContext& context);
    static void BindAnalytics(Core::Injection::Resolver& resolver, const BindingContext& context);
    static void BindGameServices(Core::Injection::Resolver& resolver, const BindingContext& context);
    static void BindNormalRunMode(Core::Injection::Resolver& resolver, const BindingContext& context);
    static void BindGameData(Core::Injection::Resolver& resolver, const BindingContext& context);
    static void BindLevelGeneration(Core::Injection::Resolver& resolver, const BindingContext& context);
    static void BindAudioAndUI(Core::Injection::Resolver& resolver, const BindingContext& context);
    static void BindPowerupsAndPickups(Core::Injection::Resolver& resolver, const BindingContext& context);
    static void BindFeatures(Core::Injection::Resolver& resolver, const BindingContext& context);
    // Development builds ("dev" and "qa") only: the input logger (and, with
    // the content track, the time controls' game clock and the level-data
    // wrapper; elsewhere the daily goals' debug operations and the powerup
    // spawners' developer keys).
    static bool InstallsDebugTools();
    static void BindDebugTools(Core::Injection::Resolver& resolver, const BindingContext& context);
    // Development builds only, before the views preload: the input drill
    // (InputTestScreen) as the screen registry's "inputTest" when the
    // registry has its template.
    static void BindDebugViews(UI::Core::UIResources& resources);
    // Development builds only, after the main scene: loads the development
    // tools' scene (the shortcuts' poller, the log console, the performance
    // monitor and its toggle) beside the game's scenes. Elsewhere nothing.
    static void PlaceDebugTools();
    static constexpr const char* DebugToolsScene = "Development/Scenes/DebugTools";
    // The development shortcut that opens and closes the debug menu.
    static constexpr Engine::KeyCode DebugMenuKey = Engine::KeyCode::F2;
};

} // namespace Vellgate::App::Root
