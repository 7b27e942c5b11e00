/*
 * Registers the analytics services with the container, along with a few neighbours such as the
 * unlock and keycard services. Many rows bind a class by its type alone; the others use a factory
 * that passes in callbacks or injected services. Most callbacks hold the resolver by reference and
 * look up the run, the UI or the events only when a report asks, so services bound by later groups
 * can still be reached. The resolver must therefore outlive the objects made here. The helpers at
 * the top turn a missing run, screen or game mode into an empty value.
 */
#include "analytics/ABTestAnalytics.h"
#include "analytics/AdsTracker.h"
#include "analytics/AgeGateAnalytics.h"
#include "analytics/AppTerminationAnalytics.h"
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
#include "app/device/IPerformanceHelper.h"
#include "app/device/QualityService.h"
#include "app/root/BindingCatalogue.h"
#include "app/root/BindingContext.h"
#include "app/root/GameControllerRunCreation.h"
#include "app/root/StartupSettings.h"
#include "core/app/ApplicationState.h"
#include "core/app/IDeviceLocaleProvider.h"
#include "core/injection/Resolver.h"
#include "core/timing/IDispatcher.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyParameters.h"
#include "economy/IMicroMission.h"
#include "economy/IMicroMissions.h"
#include "economy/KeyParameters.h"
#include "economy/LootParameters.h"
#include "economy/TokenLootParameters.h"
#include "economy/UnlockService.h"
#include "economy/records/IPlayerCurrencySnapshotAnalytics.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/IClock.h"
#include "engine/scene/SceneObject.h"
#include "hideout/IRoomUpgradeAnalytics.h"
#include "hideout/upgrades/IUpgradeAnalytics.h"
#include "interactables/KeycardService.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupHandler.h"
#include "level/generation/LevelGenerationNames.h"
#include "level/generation/LevelTreeNode.h"
#include "level/generation/LevelWorld.h"
#include "liveops/events/IChallengeEvent.h"
#include "liveops/events/IEventHub.h"
#include "liveops/progression/ISeasonPassService.h"
#include "online/IAgeGate.h"
#include "online/IDateTimeProvider.h"
#include "online/IGameNotificationsPlatform.h"
#include "online/InAppUpdateBridgeUnsupported.h"
#include "online/InAppUpdateService.h"
#include "online/services/PromoCodeLootLookup.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "run/ChallengeGameMode.h"
#include "run/GameMode.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/Run.h"
#include "run/level/ILevel.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"

namespace Vellgate::App::Root {

namespace {

// The area of a challenge's game mode by name; the event hands its mode out only as a mutable service.
std::string ChallengeAreaName(const LiveOps::Events::IChallengeEvent& challengeEvent) {
    // The cast only makes the non-const getter callable: the mode is asked for its area and
    // nothing is set on it. The shared pointer keeps the mode alive until the name has been built.
    std::shared_ptr<Run::ChallengeGameMode> mode =
        const_cast<LiveOps::Events::IChallengeEvent&>(challengeEvent).gameMode();
    // An event without a game mode gives an empty area name. The four challenge services bound
    // further down take this function as it is, so a change here reaches all of their reports.
    return mode ? Run::GameModeAreaName(mode->area()) : std::string();
}

} // namespace

using Core::Injection::Resolver;

namespace {

// The run being played, else the one that just ended; none between runs.
Run::IRun* RunOfTheMoment(Resolver& r) {
    // While the game controller has no binding the answer is the same null as between runs, so
    // callers need a single check for both cases.
    if (!r.HasBinding<Run::IGameController>()) return nullptr;
    const auto controller = r.Get<Run::IGameController>();
    Run::IRun* run = controller->currentRun();
    // The current run wins over the finished one; the fallback lets a report made after the end
    // still describe the run it belongs to. The pointer is borrowed, not owned: use it within the
    // report and look it up again next time instead of storing it.
    return run ? run : controller->finishedRun();
}

// That run's mode suffix: empty for the normal run and between runs.
std::string RunSuffix(Resolver& r) {
    Run::IRun* run = RunOfTheMoment(r);
    // The mode is tested as well as the run, so a run without a game mode also gives the empty
    // suffix.
    return run && run->gameMode() ? run->gameMode()->analyticsAppendString() : std::string();
}

// The current screen's and the top popup's object names, empty for none.
std::string ViewName(Resolver& r, bool popup) {
    if (!r.HasBinding<UI::Core::IUISystem>()) return {};
    const auto ui = r.Get<UI::Core::IUISystem>();
    // The flag chooses which of the two views is asked for, and either can be null when nothing of
    // that kind is showing.
    const UI::Core::View* view = popup ? ui->currentPopup() : ui->currentScreen();
    // The name is returned as a string of its own, so it stays usable after the view has gone.
    return view ? view->sceneObject()->name() : std::string();
}

// Builds the callbacks that RevivalAnalytics asks at a report. Nothing is read while they are
// being built, and those about the run find it anew through RunOfTheMoment on each call, so one
// analytics object can serve one run after another.
Analytics::RevivalAnalytics::Sources RevivalSources(Resolver& r) {
    Analytics::RevivalAnalytics::Sources sources;
    // Capturing the reference parameter refers to the resolver itself and not to this function's
    // frame, so the callbacks remain valid after the return for as long as the resolver lives.
    sources.runSuffix = [&r] { return RunSuffix(r); };
    // Lists only what is active at the moment of the call, in the handler's order: of three
    // powerups with the second inactive, the names of the first and third are returned.
    sources.activePowerups = [&r] {
        std::vector<std::string> names;
        // The powerup handler is reached through the concrete Run class, not through IRun. The
        // cast gives null both for no run and for another implementation of the interface, and the
        // list then stays empty.
        if (const auto* run = dynamic_cast<Run::Run*>(RunOfTheMoment(r)); run && run->powerupHandler())
            for (const Interactables::Powerup* powerup : run->powerupHandler()->powerups())
                if (powerup->isActive()) names.push_back(powerup->lowerCaseName());
        return names;
    };
    sources.currentLevelChunk = [&r] {
        const Run::IRun* run = RunOfTheMoment(r);
        // Run, level and node are tested in turn, because a run may have no level and a level may
        // have no current node; each of these cases ends in the empty text below.
        const auto* node = run && run->level() ? run->level()->currentNode() : nullptr;
        if (!node) return std::string();
        // Joins world, zone and node id with semicolons, in that order. A node with id 12 gives a
        // text ending in ";12"; whoever splits the text depends on the order and the separator.
        return Level::LevelWorldName(node->world) + ";" + Level::Generation::LevelZoneText(node->zone) + ";" +
               std::to_string(node->id);
    };
    sources.microMission = [&r]() -> std::optional<Analytics::RevivalAnalytics::MicroMission> {
        const Run::IRun* run = RunOfTheMoment(r);
        const Economy::IMicroMission* current = run && run->microMissions() ? run->microMissions()->current() : nullptr;
        // No run, no micro missions and no current mission all give an absent value, which stays
        // distinct from a mission whose progress is still 0.
        if (!current) return std::nullopt;
        // Id, progress and goal are read from the same mission in one go, so the three belong
        // together in the report.
        return Analytics::RevivalAnalytics::MicroMission{current->GetAnalyticsId(), current->progress(),
                                                         current->goal()};
    };
    // Unlike the run, the clock is fetched without a test for its binding, so it must be bound by
    // the time a report asks for the time.
    sources.utcNow = [&r] { return r.Get<Online::IDateTimeProvider>()->utcNow(); };
    return sources;
}

// Builds the callbacks for the part of a performance report that can change while the game runs.
// The fixed device figures are passed separately by the factory of row 13.
Analytics::PerformanceAnalytics::Sources PerformanceSources(Resolver& r) {
    Analytics::PerformanceAnalytics::Sources sources;
    sources.trackingStatus = [&r] {
        // With no age gate bound, the report carries the analytics class's own Na text in place of
        // a status, so the field is never left out.
        return r.HasBinding<Online::IAgeGate>() ? r.Get<Online::IAgeGate>()->appTrackingTransparencyStatus()
                                                : std::string(Analytics::PerformanceAnalytics::Na);
    };
    // The locale provider is required here: there is no fallback value if it has no binding.
    sources.locale = [&r] { return r.Get<Core::App::IDeviceLocaleProvider>()->GetLocale(); };
    sources.seasonId = [&r]() -> std::optional<std::string> {
        // Without a season pass service the season is absent, which a report can tell apart from
        // an id with empty text.
        if (!r.HasBinding<LiveOps::Progression::ISeasonPassService>()) return std::nullopt;
        return r.Get<LiveOps::Progression::ISeasonPassService>()->GetCurrentSeasonId();
    };
    // Screen and popup come from the same helper and differ only in the flag. With a popup open
    // over a screen both names are filled; with no popup the second is empty.
    sources.screenName = [&r] { return ViewName(r, false); };
    sources.popupName = [&r] { return ViewName(r, true); };
    return sources;
}

} // namespace

// Analytics services, with the in-app updates, unlock and keycard services among them.
void BindingCatalogue::BindAnalytics(Resolver& r, const BindingContext& context) {
    // 11. SinglePlayerLeaderboardAnalytics -> ISinglePlayerLeaderboardAnalytics
    r.InstanceOf<Analytics::SinglePlayerLeaderboardAnalytics>()
        .Resolves<Analytics::ISinglePlayerLeaderboardAnalytics>();
    // 12. RevivalAnalytics -> IRevivalAnalytics
    //   The run, its level, powerups and micro missions are read at each report.
    r.ResultOf([&r] {
         // Only the resolver is handed over here, so making this object does not itself request
         // the game controller or the clock. They are first needed when a callback runs.
         return std::make_shared<Analytics::RevivalAnalytics>(RevivalSources(r));
     }).Resolves<Analytics::IRevivalAnalytics>();
    // 13. PerformanceAnalytics -> IPerformanceAnalytics
    //   The device's figures once; the rest at each report.
    r.ResultOf([&r] {
         // Read when the factory runs, that is at the first request for the service, and not while
         // the bindings are being made.
         const Engine::DeviceInfo device = Engine::DeviceInfo::FromSystem();
         // The system facts are filled by position: operating system, graphics device, graphics
         // interface, memory size. Keep them in the order SystemInfo expects.
         return std::make_shared<Analytics::PerformanceAnalytics>(
             Analytics::PerformanceAnalytics::SystemInfo{device.operatingSystemDescription(), device.graphicsDeviceName,
                                                         device.graphicsApi, device.systemMemorySize},
             PerformanceSources(r));
     }).Resolves<Analytics::IPerformanceAnalytics>();
    // 14. UIAnalytics -> IUIAnalytics
    r.InstanceOf<Analytics::UIAnalytics>().Resolves<Analytics::IUIAnalytics>();
    // 15. ABTestAnalytics -> IABTestAnalytics
    r.InstanceOf<Analytics::ABTestAnalytics>().Resolves<Analytics::IABTestAnalytics>();
    // 16. SeasonPassAnalytics -> ISeasonPassAnalytics
    r.InstanceOf<Analytics::SeasonPassAnalytics>().Resolves<Analytics::ISeasonPassAnalytics>();
    // 17. InAppAnalytics -> IInAppAnalytics
    r.InstanceOf<Analytics::InAppAnalytics>().Resolves<Analytics::IInAppAnalytics>();
    // 18. InAppUpdateService -> IInAppUpdates; this platform has no store check (the Unsupported bridge).
    r.ResultOf([](std::shared_ptr<Core::Timing::IDispatcher> dispatcher) {
         // The container supplies the dispatcher as the factory's argument. The bridge is created
         // inline and has no binding of its own, so it can be reached only through this service.
         return std::make_shared<Online::InAppUpdateService>(std::make_shared<Online::InAppUpdateBridgeUnsupported>(),
                                                             std::move(dispatcher));
     }).Resolves<Online::IInAppUpdates>();
    // 19. CharacterAnalytics -> ICharacterAnalytics
    //   The frame statistics and graphics settings are read at each death.
    r.ResultOf([&r] {
         // Takes two callbacks: the first returns the run's suffix, the second fills a record that
         // the analytics class passes in by reference.
         return std::make_shared<Analytics::CharacterAnalytics>(
             [&r] { return RunSuffix(r); },
             [&r](Analytics::CharacterAnalytics::TechnicalFacts& facts) {
                 // The two blocks are independent. If a service has no binding, its fields are
                 // left untouched and keep the values the record arrived with, so a missing helper
                 // does not stop the quality settings from being filled in, or the other way
                 // round.
                 if (r.HasBinding<Device::IPerformanceHelper>()) {
                     const auto frames = r.Get<Device::IPerformanceHelper>();
                     facts.lagSpikeCount = frames->lagSpikesSinceRevive();
                     facts.secondsSinceLagSpike = frames->timeSinceLagSpike();
                     facts.framePercentageOver17ms = frames->framePercentOver17MS();
                     facts.framePercentageOver23ms = frames->framePercentOver23MS();
                     facts.framePercentageOver34ms = frames->framePercentOver34MS();
                     facts.frameCountsRaw = frames->rawFrameCounts();
                 }
                 if (r.HasBinding<Device::QualityService>()) {
                     const auto quality = r.Get<Device::QualityService>();
                     facts.highQuality = quality->highQualityGraphics();
                     facts.highFrameRate = quality->highFrameRate();
                     // The render scale is a holder and not a plain number; the input handler is
                     // given the address of the same holder. Calling value() takes the number that
                     // applies at this report.
                     facts.renderScale = quality->renderScale().value();
                 }
             });
     }).Resolves<Analytics::ICharacterAnalytics>();
    // 20. GameOverScreenAnalytics -> IGameOverScreenAnalytics
    //   The run count comes from the save's statistics.
    //   The run count comes from the save's statistics, the run type from the run that ended.
    r.ResultOf([&r](std::shared_ptr<Persistence::Save::ISaveGame> save) {
         // The callback holds its own shared pointer to the save and reads the count on each call:
         // if the statistics say 7 at one report and 8 at the next, it returns 7 and then 8.
         // Without a save it returns 0.
         return std::make_shared<Analytics::GameOverScreenAnalytics>(
             [save] { return save ? save->stats().totalRuns() : 0; }, [&r] { return RunSuffix(r); });
     }).Resolves<Analytics::IGameOverScreenAnalytics>();
    // 21. UpgradeAnalytics -> IUpgradeAnalytics; also as the hideout rooms report their upgrades. A price's
    //   kinds are named by their asset names.
    r.ResultOf([] {
         // Both interfaces resolve to this one object, so upgrades reported by the hideout rooms
         // and by other callers meet in the same place. A currency item without a type is named by
         // an empty string.
         return std::make_shared<Analytics::UpgradeAnalytics>(
             [](const Economy::CurrencyItem& item) { return item.type() ? item.type()->name() : std::string(); });
     })
        .Resolves<Hideout::Upgrades::IUpgradeAnalytics>()
        .And<Hideout::IRoomUpgradeAnalytics>();
    // 22. SoftCurrencyAnalytics -> ISoftCurrencyAnalytics; kinds by their asset names, coins and keys
    //   as the game analytics resources.
    r.ResultOf([] {
         // The first callback names a currency and the second decides whether it counts as a game
         // analytics resource. Both must cope with an item that has no type.
         return std::make_shared<Analytics::SoftCurrencyAnalytics>(
             [](const Economy::CurrencyItem& item) { return item.type() ? item.type()->name() : std::string(); },
             [](const Economy::CurrencyItem& item) {
                 // A cast of a null type gives null, so an item without a type answers false, as
                 // does any kind other than coins and keys. A further resource kind needs its own
                 // cast here.
                 return dynamic_cast<const Economy::CoinParameters*>(item.type()) ||
                        dynamic_cast<const Economy::KeyParameters*>(item.type());
             });
     }).Resolves<Analytics::ISoftCurrencyAnalytics>();
    // 23. CrewAnalytics -> ICrewAnalytics
    r.InstanceOf<Analytics::CrewAnalytics>().Resolves<Crew::ICrewAnalytics>();
    // 24. AdsTracker -> IAdAnalytics
    r.InstanceOf<Analytics::AdsTracker>().Resolves<Analytics::IAdAnalytics>();
    // 25. TutorialAnalytics -> ITutorialAnalytics
    r.InstanceOf<Analytics::TutorialAnalytics>().Resolves<Analytics::ITutorialAnalytics>();
    // 26. LevelGenerationAnalytics -> ILevelGenerationAnalytics
    r.InstanceOf<Analytics::LevelGenerationAnalytics>().Resolves<Level::Generation::ILevelGenerationAnalytics>();
    // 27. InAppUpdatesAnalytics -> IInAppUpdatesAnalytics
    r.InstanceOf<Analytics::InAppUpdatesAnalytics>().Resolves<Analytics::IInAppUpdatesAnalytics>();
    // 28. AgeGateAnalytics -> IAgeGateAnalytics
    r.InstanceOf<Analytics::AgeGateAnalytics>().Resolves<Analytics::IAgeGateAnalytics>();
    // 29. MultiplierAnalytics -> IMultiplierAnalytics
    //   Every character's level, 0 while locked, in the character service's order.
    r.ResultOf([&r] {
         // The levels are collected afresh at each call, so a character unlocked or upgraded since
         // the last report is included with its new level.
         return std::make_shared<Analytics::MultiplierAnalytics>([&r] {
             std::vector<int> levels;
             // Locked characters keep their place in the list instead of being skipped, so an
             // index means the same character before and after an unlock. Levels 4, locked and 2
             // give 4, 0, 2; after the middle one is unlocked at level 1 the list is 4, 1, 2.
             for (const Crew::CharacterData* character : r.Get<Crew::ICharacterDataService>()->GetCharacters())
                 levels.push_back(character->isUnlocked() ? character->level() : 0);
             return levels;
         });
     }).Resolves<Analytics::IMultiplierAnalytics>();
    // 30. PlayersJourneyAnalytics -> IPlayersJourneyAnalytics
    r.InstanceOf<Analytics::PlayersJourneyAnalytics>().Resolves<Analytics::IPlayersJourneyAnalytics>();
    // 31. NarrativeAnalytics -> INarrativeAnalytics
    r.InstanceOf<Analytics::NarrativeAnalytics>().Resolves<Analytics::INarrativeAnalytics>();
    // 32. SettingsAnalytics -> ISettingsAnalytics
    r.InstanceOf<Analytics::SettingsAnalytics>().Resolves<Analytics::ISettingsAnalytics>();
    // 33. MissionAnalytics -> IMissionAnalytics
    r.InstanceOf<Analytics::MissionAnalytics>().Resolves<Analytics::IMissionAnalytics>();
    // 34. VaultAnalytics -> IVaultAnalytics
    r.InstanceOf<Analytics::VaultAnalytics>().Resolves<Analytics::IVaultAnalytics>();
    // 35. PlayerInfoAnalytics -> IPlayerInfoAnalytics
    r.InstanceOf<Analytics::PlayerInfoAnalytics>().Resolves<Analytics::IPlayerInfoAnalytics>();
    // 36. DailyMenuAnalytics -> IDailyMenuAnalytics
    r.InstanceOf<Analytics::DailyMenuAnalytics>().Resolves<Analytics::IDailyMenuAnalytics>();
    // 37. BenchmarkAnalytics -> IBenchmarkAnalytics
    r.InstanceOf<Analytics::BenchmarkAnalytics>().Resolves<Analytics::IBenchmarkAnalytics>();
    // 38. AppTerminationAnalytics -> own type; its marker lives in the persistent data folder.
    r.ResultOf([folder = context.settings ? context.settings->dataFolder : std::filesystem::path()] {
         // The folder was copied into the factory when the row was bound, so the context and its
         // settings are not needed at the first request. Without settings the path is empty.
         return std::make_shared<Analytics::AppTerminationAnalytics>(folder);
     }).ResolvesOwnType();
    // 39. CurrencyConversionAnalytics -> ICurrencyConversionAnalytics
    r.InstanceOf<Analytics::CurrencyConversionAnalytics>().Resolves<Analytics::ICurrencyConversionAnalytics>();
    // 40. FeatureUnlockAnalytics -> IFeatureUnlockAnalytics
    r.InstanceOf<Analytics::FeatureUnlockAnalytics>().Resolves<Analytics::IFeatureUnlockAnalytics>();
    // 41. NotificationAnalytics -> INotificationAnalytics; it follows the application's focus gains.
    r.ResultOf([](std::shared_ptr<Online::IGameNotificationsPlatform> platform, std::shared_ptr<Engine::IClock> clock) {
         // The clock is kept alive by the callback's own shared pointer and is read in local time,
         // unlike the UTC time of the revival report.
         return std::make_shared<Analytics::NotificationAnalytics>(
             std::move(platform), [clock] { return clock->localNow(); }, Core::App::ApplicationState::focused());
     }).Resolves<Analytics::INotificationAnalytics>();
    // 42. ResearchAnalytics -> IResearchAnalytics
    //   Each research is followed by a balance snapshot (row 206, found when a research ends).
    r.ResultOf([&r] {
         // ResearchAnalytics takes a snapshot service as an object, not as a callback. This small
         // forwarder fills that place at once and puts off the search for the real service until a
         // snapshot is logged.
         struct LateSnapshots final : Economy::IPlayerCurrencySnapshotAnalytics {
             explicit LateSnapshots(Resolver& resolver) : resolver(resolver) {}
             void LogSnapshot(Economy::PlayerCurrencySnapshotTrigger trigger) override {
                 // With no snapshot service bound the call does nothing. The forwarder itself must
                 // not be bound under this interface: the lookup would then find it again, and
                 // LogSnapshot would call itself without end.
                 if (resolver.HasBinding<Economy::IPlayerCurrencySnapshotAnalytics>())
                     resolver.Get<Economy::IPlayerCurrencySnapshotAnalytics>()->LogSnapshot(trigger);
             }
             // Held by reference and not owned, so the forwarder may only be used while the
             // resolver lives.
             Resolver& resolver;
         };
         // The forwarder is shared with the analytics object alone and lives as long as that
         // object keeps it.
         return std::make_shared<Analytics::ResearchAnalytics>(std::make_shared<LateSnapshots>(r));
     }).Resolves<Analytics::IResearchAnalytics>();
    // 43. UnlockService -> IUnlockService
    r.InstanceOf<Economy::UnlockService>().Resolves<Economy::IUnlockService>();
    // 44. KeycardService -> own type
    r.InstanceOf<Interactables::KeycardService>().ResolvesOwnType();
    // 45. PromoCodeAnalytics -> IPromoCodeAnalytics
    //   A content id is read through the promo codes' loot lookup (found at the claim: it is made later).
    r.ResultOf([&r] {
         // Translates a content id into the name of its reward and a flag for token loot, so the
         // analytics class needs no knowledge of the loot types.
         return std::make_shared<Analytics::PromoCodeAnalytics>(
             [&r](std::string_view contentId) -> std::optional<Analytics::PromoCodeAnalytics::RewardKind> {
                 if (!r.HasBinding<Online::PromoCodeLootLookup>()) return std::nullopt;
                 // The result points into data reached through the lookup service; it is borrowed
                 // and used only within this call.
                 const Online::LootReference* reference = r.Get<Online::PromoCodeLootLookup>()->Find(contentId);
                 // An unknown id and an entry without a loot parameter give the same absent value
                 // as a lookup that is not bound, so the caller has one case to handle for all
                 // three.
                 if (!reference || !reference->lootParameter) return std::nullopt;
                 // The flag comes from the parameter's class and not from its name: token loot
                 // gives its name with true, any other loot its name with false.
                 return Analytics::PromoCodeAnalytics::RewardKind{
                     reference->lootParameter->name(),
                     dynamic_cast<const Economy::TokenLootParameters*>(reference->lootParameter) != nullptr};
             });
     }).Resolves<Analytics::IPromoCodeAnalytics>();
    // 46. RobotAnalytics -> IRobotAnalytics
    r.InstanceOf<Analytics::RobotAnalytics>().Resolves<Analytics::IRobotAnalytics>();
    // 47. HackBallChallengeAnalytics -> IHackBallChallengeAnalytics; the challenge classes read the
    //   trusted clock and name the area of the event's game mode. Its run record is made new as
    //   each run is created (the game controller's run events).
    r.ResultOf([&r](std::shared_ptr<Online::IDateTimeProvider> clock) {
         std::shared_ptr<Analytics::IRunCreation> runCreation;
         // Here the controller is looked up when the service is made, not at each report. It must
         // be bound by the first request for this service; otherwise the run creation stays null
         // for the life of the object.
         if (r.HasBinding<Run::IGameController>())
             runCreation = std::make_shared<GameControllerRunCreation>(r.Get<Run::IGameController>());
         // The arguments go in as clock, area naming and run events; the last may be null.
         return std::make_shared<Analytics::HackBallChallengeAnalytics>(std::move(clock), ChallengeAreaName,
                                                                        std::move(runCreation));
     }).Resolves<Analytics::IHackBallChallengeAnalytics>();
    // 48. TimeTrialChallengeEventAnalytics -> ITimeTrialChallengeEventAnalytics
    r.ResultOf([](std::shared_ptr<Online::IDateTimeProvider> clock) {
         // Needs only the injected clock and the shared area naming, and no run events.
         return std::make_shared<Analytics::TimeTrialChallengeEventAnalytics>(std::move(clock), ChallengeAreaName);
     }).Resolves<Analytics::ITimeTrialChallengeEventAnalytics>();
    // 49. EventHubAnalytics -> IEventHubAnalytics
    //   The bought attempt's event is found among the hub's events by its id (the hub is made later).
    r.ResultOf([&r](std::shared_ptr<Online::IDateTimeProvider> clock) {
         // The third argument finds an event by id at the moment it is needed, so the hub need not
         // exist when this object is made.
         return std::make_shared<Analytics::EventHubAnalytics>(
             std::move(clock), ChallengeAreaName, [&r](std::string_view id) -> const LiveOps::Events::IChallengeEvent* {
                 if (!r.HasBinding<LiveOps::Events::IEventHub>()) return nullptr;
                 // The hub lists events of several kinds, and the cast passes over those that are
                 // not challenges, even if the id matches. With a bonus event "a" and a challenge
                 // "b", asking for "b" returns the challenge, while "a" returns null. If two
                 // challenges shared an id, the first in the hub's order would be returned.
                 for (LiveOps::Events::IEvent* event : r.Get<LiveOps::Events::IEventHub>()->GetAllEvents())
                     if (auto* challenge = dynamic_cast<LiveOps::Events::IChallengeEvent*>(event);
                         challenge && challenge->id() == id)
                         return challenge;
                 // Null stands for an id that no challenge has, just as it does above for a hub
                 // that is not bound. A pointer that is found belongs to the hub's side and is
                 // only borrowed.
                 return nullptr;
             });
     }).Resolves<Analytics::IEventHubAnalytics>();
    // 50. GoldRushChallengeAnalytics -> IGoldRushChallengeAnalytics
    r.ResultOf([](std::shared_ptr<Online::IDateTimeProvider> clock) {
         // Built like the time trial row: the clock is injected and the area is named by the
         // shared function.
         return std::make_shared<Analytics::GoldRushChallengeAnalytics>(std::move(clock), ChallengeAreaName);
     }).Resolves<Analytics::IGoldRushChallengeAnalytics>();
    // 51. BonusEventAnalytics -> IBonusEventAnalytics
    r.InstanceOf<Analytics::BonusEventAnalytics>().Resolves<Analytics::IBonusEventAnalytics>();
    // 52. SkinAnalytics -> ISkinAnalytics
    r.InstanceOf<Analytics::SkinAnalytics>().Resolves<Crew::ISkinAnalytics>();
    // 53. TalentAnalytics -> ITalentAnalytics
    r.InstanceOf<Analytics::TalentAnalytics>().Resolves<Crew::ITalentAnalytics>();
}

} // namespace Vellgate::App::Root
