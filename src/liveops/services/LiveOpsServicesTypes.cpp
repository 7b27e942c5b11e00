/*
 * Describes the live features' data, services and service interfaces to the type registry in one
 * straight run, one Register call per type. The short form takes no argument; the form with a
 * lambda serves types that need a name passed in, have only a name to give, or are described by a
 * free function. The function keeps no state of its own, so what it leaves behind is entirely in
 * the registry handed to it.
 */
#include "liveops/services/LiveOpsServicesTypes.h"

#include "economy/CurrencyParameters.h"
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/PlayersJourneyParameterSetData.h"
#include "liveops/progression/PlayersJourneyParameters.h"
#include "liveops/services/events/BonusEventData.h"
#include "liveops/services/events/BonusXpWeekend.h"
#include "liveops/services/events/CountChallengeEventData.h"
#include "liveops/services/events/EventData.h"
#include "liveops/services/events/EventHubData.h"
#include "liveops/services/events/Medal.h"
#include "liveops/services/events/TimedChallengeEventData.h"
#include "liveops/services/progression/DailyGiftLootTable.h"
#include "liveops/services/progression/DailyGiftParameters.h"
#include "liveops/services/progression/DailyGiftSystem.h"
#include "liveops/services/progression/DailySurpriseData.h"
#include "liveops/services/progression/DailySurpriseReward.h"
#include "liveops/services/progression/DailySurpriseService.h"
#include "liveops/services/progression/DroneDeliveryData.h"
#include "liveops/services/progression/DroneDeliveryManager.h"
#include "liveops/services/progression/PiggyBankData.h"
#include "liveops/services/progression/PiggyBankService.h"
#include "liveops/services/progression/PlayersJourneyService.h"
#include "liveops/services/progression/SeasonPassParameters.h"
#include "liveops/services/progression/SeasonPassService.h"
#include "liveops/services/progression/SinglePlayerLeaderboardData.h"
#include "liveops/services/progression/SinglePlayerLeaderboardService.h"

namespace Vellgate::LiveOps {

void RegisterLiveOpsServicesTypes(Engine::TypeRegistry& registry) {
    using namespace Events;
    registry.Register<EventData>();
    registry.Register<Medal>();
    // The score kinds' goals and data are template instances, each
    // registered under its own name.
    registry.Register<ChallengeEventGoal<int>>(
        [](auto& t) { ChallengeEventGoal<int>::Reflect(t, "ChallengeEventGoalInt32"); });
    // The two instances share one Reflect template, so the name is the caller's to give: int is
    // registered as ChallengeEventGoalInt32, float as ChallengeEventGoalSingle.
    registry.Register<ChallengeEventGoal<float>>(
        [](auto& t) { ChallengeEventGoal<float>::Reflect(t, "ChallengeEventGoalSingle"); });
    registry.Register<CountChallengeEventGoal>();
    registry.Register<TimedChallengeEventGoal>();
    // This Reflect also takes the name as its second argument, which the short form of Register
    // has no place for.
    registry.Register<CountChallengeEventData>(
        [](auto& t) { CountChallengeEventData::Reflect(t, "CountChallengeEventData"); });
    registry.Register<TimedChallengeEventData>(
        [](auto& t) { TimedChallengeEventData::Reflect(t, "TimedChallengeEventData"); });
    // The time-trial and gold-rush assets name the run's payloads: the
    // run's registration describes them.
    registry.Register<Progression::SeasonPassStrings>();
    registry.Register<Progression::SeasonTrackEntry>();
    registry.Register<Progression::SeasonPassTrack>();
    registry.Register<Progression::SeasonParameters>();
    registry.Register<Progression::SeasonPassParameters>();
    registry.Register<Progression::SeasonPassService>();
    registry.Register<Progression::PiggyBankData>();
    registry.Register<Progression::PiggyBankService>();
    // The journey's road names loot kinds, so it is described here, above
    // the economy.
    registry.Register<Progression::PlayersJourneyLoot>();
    registry.Register<Progression::PlayersJourneyChapter>();
    registry.Register<Progression::PlayersJourneyParameters>();
    registry.Register<Progression::PlayersJourneyParameterSetData>();
    // An interface is registered by name alone, with no base or fields, so the lambda does all the
    // describing. The same pattern serves the leaderboard, drone delivery and daily surprise
    // interfaces, each directly followed by the class registered for its service.
    registry.Register<Progression::IPlayersJourneyService>([](auto& t) { t.Name("IPlayersJourneyService"); });
    registry.Register<Progression::PlayersJourneyService>();
    // An enum can't carry a static Reflect member as the classes do, so a free function describes
    // it. Leaderboard entries and the popup's header records both hold a medal of this type.
    registry.Register<Progression::HighscoreMedal>([](auto& t) { Progression::ReflectHighscoreMedal(t); });
    registry.Register<Progression::SinglePlayerLeaderboardEntry>();
    registry.Register<Progression::SinglePlayerLeaderboardData>();
    // The leaderboard popup reflects InitializeType, whose parameter is a provider of this
    // interface, so the interface is registered as well as the service class below.
    registry.Register<Progression::ISinglePlayerLeaderboardService>(
        [](auto& t) { t.Name("ISinglePlayerLeaderboardService"); });
    registry.Register<Progression::SinglePlayerLeaderboardService>();
    registry.Register<Progression::DroneDeliveryRewardSet>();
    registry.Register<Progression::DroneDeliveryData>();
    registry.Register<Progression::IDroneDeliveryManager>([](auto& t) { t.Name("IDroneDeliveryManager"); });
    registry.Register<Progression::DroneDeliveryManager>();
    registry.Register<Progression::DailyGiftLootTable>();
    registry.Register<Progression::DailyGiftParameters>();
    registry.Register<Progression::DailyGiftSystem>();
    registry.Register<Progression::DailySurpriseReward>();
    registry.Register<Progression::DailySurpriseDay>();
    registry.Register<Progression::DailySurpriseData>();
    registry.Register<Progression::IDailySurpriseService>([](auto& t) { t.Name("IDailySurpriseService"); });
    registry.Register<Progression::DailySurpriseService>();
    // BonusEventData holds a list of these reward tiers, and BonusEvent reads them from it.
    // BonusEvent itself is not registered here: it is constructed in code with its save, settings
    // and analytics dependencies.
    registry.Register<BonusEventReward>();
    registry.Register<BonusEventData>();
    registry.Register<EventHubData>();
    registry.Register<BonusXpWeekend>();
}

} // namespace Vellgate::LiveOps
