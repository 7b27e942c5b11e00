/*
 * Lists the debug types for the two registries: one describes types for reflection, the other
 * registers the components content templates hold. A type in the component list also stands in the
 * type list, under the same build condition, so a new view needs a line in both functions. The
 * services, the records and the resource assets stand in the type list alone. Types inside
 * VG_DEVELOPMENT_BUILD are unknown to other builds, so content meant for those must not name them.
 */
#include "debug/DebugTypes.h"

#include "debug/BonusEffectStatsElements.h"
#include "debug/BonusEffectStatsPopup.h"
#include "debug/DesignCalculator.h"
#include "debug/FpsBenchmarkManager.h"
#include "debug/FpsTracker.h"
#include "debug/NewUpdatePopup.h"
#include "debug/OutfitCollectionCard.h"
#include "debug/OutfitCollectionTab.h"
#include "debug/OutfitStatsButton.h"
#include "debug/OverlayPopup.h"
#include "debug/PlayerInfoPopup.h"
#include "debug/PlayerProfileTab.h"
#include "debug/SecretCells.h"
#include "debug/SecretPopup.h"
#include "debug/SettingsContent.h"
#include "debug/SettingsEntry.h"
#include "debug/SettingsPopup.h"
#include "debug/SettingsTab.h"
#include "debug/SpreadsheetUploader.h"
#include "debug/Spreadsheets.h"
#include "debug/SupportPopup.h"
#include "debug/TestDrivers.h"
#include "debug/UserFeedbackPopup.h"
#include "debug/console/DiagnosticsConsole.h"
#include "debug/console/UtilityConsole.h"
#include "debug/tools/CardsDebugResources.h"
#include "debug/tools/CelebrationDebugResources.h"
#include "debug/tools/DebugResources.h"
#include "debug/tools/FpsOverlayToggle.h"
#include "debug/tools/KeyboardShortcutBehaviour.h"
#include "debug/tools/PerformanceMonitor.h"
#include "debug/tools/UnlockLootDebugResources.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "run/input/SwipeDirection.h"

namespace Vellgate::Debug {

// The lines before the build switch apply to every build; the designers' and testers' types follow
// after it.
void RegisterDebugTypes(Engine::TypeRegistry& registry) {
    // The first four are plain objects and not views, so RegisterDebugComponents leaves them out.
    // FpsBenchmarkManager is built from two of the others, Spreadsheets and FpsTracker.
    registry.Register<SpreadsheetUploader>();
    registry.Register<Spreadsheets>();
    registry.Register<FpsBenchmarkManager>();
    registry.Register<FpsTracker>();
    registry.Register<OverlayPopup>();
    registry.Register<SettingsPopup>();
    registry.Register<SettingsContent>();
    registry.Register<SettingsEntry>();
    registry.Register<SecretPopup>();
    registry.Register<SecretSingleCell>();
    registry.Register<SecretDoubleCell>();
    registry.Register<PlayerInfoPopup>();
    // A record nested in PlayerProfileTab. It has a type entry of its own but is no component, so
    // only the tab appears in the second list.
    registry.Register<PlayerProfileTab::RunStat>();
    registry.Register<PlayerProfileTab>();
    registry.Register<SettingsTab>();
    registry.Register<SupportPopup>();
    registry.Register<UserFeedbackPopup>();
    registry.Register<NewUpdatePopup>();
    // Registered as a type only; the component list has the popup but not this opener.
    registry.Register<UserFeedbackPopupOpener>();
    // The popup needs its two row elements registered as well, as its templates are fields of
    // those types.
    registry.Register<BonusEffectStatsPopup>();
    registry.Register<BonusEffectHeaderElement>();
    registry.Register<BonusEffectItemElement>();
    registry.Register<OutfitStatsButton>();
    registry.Register<OutfitCollectionCard>();
    registry.Register<OutfitCollectionTab>();
#ifdef VG_DEVELOPMENT_BUILD
    // The designers' tools exist only in a development build.
    registry.Register<DesignCalculator>();
    // The test scenes name the swipe triggers' directions.
    registry.Register<Run::Input::SwipeDirection>([](Engine::TypeBuilder<Run::Input::SwipeDirection>& t) {
        using D = Run::Input::SwipeDirection;
        // An enum cannot carry a static Reflect method as the classes do, so its names are given
        // in a function here. Each string is the name a scene uses: "Left" stands for D::Left.
        // Changing a string would break scenes that hold the old one.
        t.Name("SwipeDirection")
            .Value("Up", D::Up)
            .Value("Down", D::Down)
            .Value("Left", D::Left)
            .Value("Right", D::Right)
            .Value("None", D::None);
    });
    // From here to PerformanceMonitor the types recur in the development part of
    // RegisterDebugComponents.
    registry.Register<MovementTrigger>();
    registry.Register<RandomInputTester>();
    registry.Register<PathChangeStressTester>();
    registry.Register<GameTimeUpdater>();
    registry.Register<InGameAdTest>();
    registry.Register<MainMenuTestPageTestButtons>();
    registry.Register<BenchmarkHelper>();
    registry.Register<RenderTestButton>();
    // Two different classes are both called Console, so the namespace has to stay in the line to
    // tell them apart.
    registry.Register<Utility::Console>();
    registry.Register<Diagnostics::Console>();
    registry.Register<KeyboardShortcutBehaviour>();
    registry.Register<FpsOverlayToggle>();
    registry.Register<PerformanceMonitor>();
    // The last four are resource types and have no line in the component list.
    registry.Register<CelebrationDebugResources>();
    registry.Register<CardsDebugResources>();
    registry.Register<UnlockLootDebugResources>();
    registry.Register<DebugResources>();
#endif
}

// Covers only what can sit on a scene object. Each type here is described by RegisterDebugTypes
// too.
void RegisterDebugComponents(Engine::ComponentFactory& components) {
    components.Register<OverlayPopup>();
    components.Register<SettingsPopup>();
    components.Register<SettingsContent>();
    components.Register<SettingsEntry>();
    components.Register<SecretPopup>();
    components.Register<SecretSingleCell>();
    components.Register<SecretDoubleCell>();
    components.Register<PlayerInfoPopup>();
    components.Register<PlayerProfileTab>();
    components.Register<SettingsTab>();
    components.Register<SupportPopup>();
    components.Register<UserFeedbackPopup>();
    components.Register<NewUpdatePopup>();
    components.Register<BonusEffectStatsPopup>();
    components.Register<BonusEffectHeaderElement>();
    components.Register<BonusEffectItemElement>();
    components.Register<OutfitStatsButton>();
    components.Register<OutfitCollectionCard>();
    components.Register<OutfitCollectionTab>();
#ifdef VG_DEVELOPMENT_BUILD
    // Must stay under the same condition as in RegisterDebugTypes; otherwise a build would have
    // components without a type description.
    components.Register<MovementTrigger>();
    components.Register<RandomInputTester>();
    components.Register<PathChangeStressTester>();
    components.Register<GameTimeUpdater>();
    components.Register<InGameAdTest>();
    components.Register<MainMenuTestPageTestButtons>();
    components.Register<BenchmarkHelper>();
    components.Register<RenderTestButton>();
    components.Register<Utility::Console>();
    components.Register<Diagnostics::Console>();
    components.Register<KeyboardShortcutBehaviour>();
    components.Register<FpsOverlayToggle>();
    components.Register<PerformanceMonitor>();
#endif
}

} // namespace Vellgate::Debug
