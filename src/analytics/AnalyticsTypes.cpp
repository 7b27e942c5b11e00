/*
 * Enters the analytics classes into the engine's type registry through one function that the
 * caller runs with its own registry. Register is a template instantiated once per class, which is
 * why each class's header is included above. The classes describe themselves in a static Reflect
 * function, so names, methods and interfaces are kept beside the class and this list holds nothing
 * but the types.
 */
#include "analytics/AnalyticsTypes.h"

#include "analytics/ABTestAnalytics.h"
#include "analytics/AdsTracker.h"
#include "analytics/AgeGateAnalytics.h"
#include "analytics/AnalyticsInitializer.h"
#include "analytics/AppTerminationAnalytics.h"
#include "analytics/ApplicationAnalytics.h"
#include "analytics/BenchmarkAnalytics.h"
#include "analytics/BonusEventAnalytics.h"
#include "analytics/CharacterAnalytics.h"
#include "analytics/CrewAnalytics.h"
#include "analytics/CurrencyConversionAnalytics.h"
#include "analytics/DailyMenuAnalytics.h"
#include "analytics/EventHubAnalytics.h"
#include "analytics/FeatureUnlockAnalytics.h"
#include "analytics/GameOverScreenAnalytics.h"
#include "analytics/GoldRushChallengeAnalytics.h"
#include "analytics/HackBallChallengeAnalytics.h"
#include "analytics/InAppAnalytics.h"
#include "analytics/InAppUpdatesAnalytics.h"
#include "analytics/LevelGenerationAnalytics.h"
#include "analytics/MissionAnalytics.h"
#include "analytics/MultiplierAnalytics.h"
#include "analytics/NarrativeAnalytics.h"
#include "analytics/NotificationAnalytics.h"
#include "analytics/PerformanceAnalytics.h"
#include "analytics/PlayerCurrencySnapshotAnalytics.h"
#include "analytics/PlayerInfoAnalytics.h"
#include "analytics/PlayersJourneyAnalytics.h"
#include "analytics/PromoCodeAnalytics.h"
#include "analytics/ResearchAnalytics.h"
#include "analytics/RevivalAnalytics.h"
#include "analytics/RobotAnalytics.h"
#include "analytics/SeasonPassAnalytics.h"
#include "analytics/SettingsAnalytics.h"
#include "analytics/SinglePlayerLeaderboardAnalytics.h"
#include "analytics/SkinAnalytics.h"
#include "analytics/SoftCurrencyAnalytics.h"
#include "analytics/TalentAnalytics.h"
#include "analytics/TimeTrialChallengeEventAnalytics.h"
#include "analytics/TutorialAnalytics.h"
#include "analytics/UIAnalytics.h"
#include "analytics/UpgradeAnalytics.h"
#include "analytics/VaultAnalytics.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

// A new analytics class needs both an include above and a line here; there are 43 of each now, one
// line per class, and no class appears twice. The includes are sorted by name while the calls are
// not, so compare the two lists by class and not by position. AttributionAnalytics has no line
// because it is a set of static functions with a deleted constructor and has no Reflect.
void RegisterAnalyticsTypes(Engine::TypeRegistry& registry) {
    // The analytics are empty least forms; one file registers them until
    // they gain code.
    registry.Register<AnalyticsInitializer>();
    // Reflect gives this type a name only. The call passes neither of the callables that the
    // constructor takes, and following the unfocused event begins with construction, not with
    // registration.
    registry.Register<ApplicationAnalytics>();
    registry.Register<SinglePlayerLeaderboardAnalytics>();
    registry.Register<RevivalAnalytics>();
    registry.Register<PerformanceAnalytics>();
    // Reflect names the interface IBenchmarkAnalytics as well as the type, so changing what the
    // class implements means changing its Reflect too.
    registry.Register<BenchmarkAnalytics>();
    registry.Register<UIAnalytics>();
    registry.Register<ABTestAnalytics>();
    registry.Register<SeasonPassAnalytics>();
    registry.Register<InAppAnalytics>();
    registry.Register<CharacterAnalytics>();
    registry.Register<GameOverScreenAnalytics>();
    registry.Register<UpgradeAnalytics>();
    registry.Register<SoftCurrencyAnalytics>();
    registry.Register<CrewAnalytics>();
    registry.Register<PlayerCurrencySnapshotAnalytics>();
    registry.Register<AdsTracker>();
    registry.Register<TutorialAnalytics>();
    registry.Register<LevelGenerationAnalytics>();
    registry.Register<InAppUpdatesAnalytics>();
    registry.Register<AgeGateAnalytics>();
    registry.Register<MultiplierAnalytics>();
    registry.Register<PlayersJourneyAnalytics>();
    registry.Register<NarrativeAnalytics>();
    registry.Register<SettingsAnalytics>();
    registry.Register<MissionAnalytics>();
    registry.Register<VaultAnalytics>();
    registry.Register<PlayerInfoAnalytics>();
    registry.Register<DailyMenuAnalytics>();
    // Reflect exposes Initialize under a text name given apart from the method pointer. Renaming
    // the C++ method therefore leaves the reflected name as it was.
    registry.Register<AppTerminationAnalytics>();
    registry.Register<CurrencyConversionAnalytics>();
    registry.Register<FeatureUnlockAnalytics>();
    registry.Register<NotificationAnalytics>();
    registry.Register<ResearchAnalytics>();
    registry.Register<PromoCodeAnalytics>();
    registry.Register<RobotAnalytics>();
    registry.Register<HackBallChallengeAnalytics>();
    registry.Register<TimeTrialChallengeEventAnalytics>();
    registry.Register<EventHubAnalytics>();
    registry.Register<GoldRushChallengeAnalytics>();
    registry.Register<BonusEventAnalytics>();
    registry.Register<SkinAnalytics>();
    registry.Register<TalentAnalytics>();
}

} // namespace Vellgate::Analytics
