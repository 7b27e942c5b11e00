#include "app/root/RunFactoryBinding.h"

#include "analytics/SingleRunAnalytics.h"
#include "app/root/BonusEventsBinding.h"
#include "app/root/ChallengeModeBinding.h"
#include "core/injection/Resolver.h"
#include "crew/IBonusEffectService.h"
#include "crew/ICharacterDataService.h"
#include "economy/IMicroMissions.h"
#include "interactables/CoinPickup.h"
#include "interactables/CurrencyPickupReaction.h"
#include "interactables/DemolishableObstacleData.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/KeycardService.h"
#include "interactables/PowerupHandler.h"
#include "level/IMilestoneManager.h"
#include "level/generation/TutorialProvider.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/services/events/GoldRushChallengeEvent.h"
#include "liveops/services/events/GoldRushChallengeEventData.h"
#include "liveops/services/events/HackBallChallengeEvent.h"
#include "liveops/services/events/HackBallChallengeEventData.h"
#include "liveops/services/events/TimeTrialChallengeEvent.h"
#include "liveops/services/events/TimeTrialChallengeEventData.h"
#include "online/IDateTimeProvider.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "run/ChallengeGameMode.h"
#include "run/GameMode.h"
#include "run/IMultiplierService.h"
#include "run/Run.h"
#include "run/RunData.h"
#include "run/RunFactory.h"
#include "run/level/GameData.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/IGameTime.h"
#include "run/level/ILevel.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::App::Root {

namespace {

// The bound service, or null while its subsystem binds none.
template <class T>
std::shared_ptr<T> Optional(Core::Injection::Resolver& r) {
    return r.HasBinding<T>() ? r.Get<T>() : nullptr;
}

// The constant function of a challenge kind: a data asset of the kind to a
// new event, with the kind's mode factory over the same asset
// (ChallengeModeBinding). The container lives as long as the application,
// so the function may keep it; the services are resolved when an event is
// made.
template <class TEvent, class TModes>
void BindChallengeEventFactory(Core::Injection::Resolver& r, TModes modes) {
    typename TEvent::Factory factory = [&r, modes](auto data) {
        typename TEvent::GameModeFactory gameMode = modes(r, data);
        return std::make_shared<TEvent>(std::move(data), std::move(gameMode), r.Get<Persistence::Save::ISaveGame>(),
                                        r.Get<Online::IOnlineSettings<Online::SettingsData>>(),
                                        r.Get<Online::IDateTimeProvider>());
    };
    r.Constant<typename TEvent::Factory>(std::move(factory)).ResolvesOwnType();
}

} // namespace

void RunFactoryBinding::BindRunFactory(Core::Injection::Resolver& r) {
    // The container lives as long as the application, so the factory may
    // keep it; its parts are resolved when the first run is made.
    Run::RunFactory factory = [&r](std::shared_ptr<Run::Level::ILevel> level, std::shared_ptr<Run::GameMode> gameMode,
                                   std::shared_ptr<Run::Level::IGameSpeedProviderAdmin> gameSpeedProvider) {
        // A new run-data factory per run, with a new analytics collector made
        // from the resume record's analytics part.
        Run::Run::RunDataFactory runData = [&r](Run::IRun& run, const Persistence::Save::ResumeRunSaveData* resume) {
            const Persistence::Save::RunDataCollection* saved =
                resume && resume->savedRunData() ? &*resume->savedRunData() : nullptr;
            auto analytics = std::make_shared<Analytics::SingleRunAnalytics>(
                &run, resume ? resume->savedRunAnalyticsData() : std::nullopt,
                Optional<Interactables::PowerupHandler>(r), Optional<Online::IOnlineSettings<Online::SettingsData>>(r),
                Optional<Crew::IBonusEffectService>(r));
            return std::make_shared<Run::RunData>(
                saved, std::move(analytics), r.Get<Run::Level::GameData>(),
                Optional<Interactables::DemolishableObstacleData>(r), Optional<Crew::ICharacterDataService>(r),
                Optional<Persistence::Save::ISaveGame>(r), Optional<Interactables::IInfinitePowerupService>(r),
                Optional<LiveOps::Progression::ISeasonPassService>(r), Optional<Crew::IBonusEffectService>(r),
                Optional<Level::Generation::TutorialProvider>(r));
        };
        // The one currency reaction steps as the coin and as the five-coin
        // reaction: twice a frame.
        auto currency = Optional<Interactables::CurrencyPickupReaction>(r);
        return std::make_shared<Run::Run>(
            std::move(level), std::move(gameMode), std::move(gameSpeedProvider),
            Optional<Persistence::Save::ISaveGame>(r), currency, currency, r.Get<Run::Level::IGameTime>(),
            Optional<Interactables::PowerupHandler>(r), Optional<Economy::IMicroMissions>(r),
            Optional<Run::IMultiplierService>(r), Optional<Level::IMilestoneManager>(r),
            Optional<Interactables::KeycardService>(r), Optional<UI::Core::IUISystem>(r), runData);
    };
    r.Constant<Run::RunFactory>(std::move(factory)).ResolvesOwnType();
}

void RunFactoryBinding::BindEventServices(Core::Injection::Resolver& r) {
    BindTimeTrialFactory(r);
    BindGoldRushFactory(r);
    BindHackBallFactory(r);
    BonusEventsBinding::BindBonusXpWeekend(r);
    BonusEventsBinding::BindBonusEvents(r);
    BonusEventsBinding::BindEventHub(r);
}

void RunFactoryBinding::BindTimeTrialFactory(Core::Injection::Resolver& r) {
    BindChallengeEventFactory<LiveOps::Events::TimeTrialChallengeEvent>(r, &ChallengeModeBinding::TimeTrialModes);
}

void RunFactoryBinding::BindGoldRushFactory(Core::Injection::Resolver& r) {
    BindChallengeEventFactory<LiveOps::Events::GoldRushChallengeEvent>(r, &ChallengeModeBinding::GoldRushModes);
}

void RunFactoryBinding::BindHackBallFactory(Core::Injection::Resolver& r) {
    BindChallengeEventFactory<LiveOps::Events::HackBallChallengeEvent>(r, &ChallengeModeBinding::HackBallModes);
}

} // namespace Vellgate::App::Root
