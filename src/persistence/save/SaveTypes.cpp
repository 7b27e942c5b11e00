/*
 * Fills a type registry with the enumerations and records that the save data is built from.
 * Enumerations are passed together with a callable that describes them, since an enum can't carry
 * a Reflect member of its own; most records are registered by type alone. No state is kept here
 * between calls: all results go into the registry passed in, so a test's registry and the game's
 * are filled alike. A type newly added to either save tree needs a line here too.
 */
#include "persistence/save/SaveTypes.h"

#include "analytics/AdSpaceEntry.h"
#include "analytics/SingleRunAnalyticsData.h"
#include "economy/records/BudgetedLootTableEntryId.h"
#include "economy/records/DailyGoalsProgress.h"
#include "economy/records/DailyGoalsSaveData.h"
#include "economy/records/EnergyCapacityInfo.h"
#include "economy/records/SerializableLoot.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/SerializedAssigneeData.h"
#include "hideout/SerializedHideoutRoomData.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/upgrades/ResearchAssignmentState.h"
#include "hideout/upgrades/VaultType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "liveops/events/BonusEventSaveData.h"
#include "liveops/events/BonusXpWeekendTag.h"
#include "liveops/events/ChallengeEventSaveData.h"
#include "liveops/events/EventHubSaveData.h"
#include "liveops/progression/DailyGiftData.h"
#include "liveops/progression/DailyGiftDataEntry.h"
#include "liveops/progression/PlayersJourneyData.h"
#include "liveops/progression/SeasonPassData.h"
#include "liveops/progression/SerializableSeasonTrackEntry.h"
#include "liveops/progression/TrackType.h"
#include "online/FeedbackAskedEntry.h"
#include "online/OnlineSettingsSetInfo.h"
#include "online/UserFeedbackSaveData.h"
#include "persistence/save/CloudSaveData.h"
#include "persistence/save/CurrencyPickup.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/SaveGame.h"

namespace Vellgate::Persistence::Save {

void SaveTypes::Register(Engine::TypeRegistry& r) {
    r.Register<SaveGame>();
    // Enumerations first: a record registered before its enum would be
    // described without names and store numbers.
    r.Register<Level::LevelWorld>([](auto& t) { Level::ReflectLevelWorld(t); });
    // Zone values can be combined: UnlocksData starts the Main world with Zone1, Zone2 and Zone3
    // joined by the | operator in a single LevelZone value.
    r.Register<Level::LevelZone>([](auto& t) { Level::ReflectLevelZone(t); });
    r.Register<Hideout::Upgrades::VaultType>([](auto& t) { Hideout::Upgrades::ReflectVaultType(t); });
    r.Register<LiveOps::Events::BonusXpWeekendTag>([](auto& t) { LiveOps::Events::ReflectBonusXpWeekendTag(t); });
    r.Register<LiveOps::Progression::TrackType>([](auto& t) { LiveOps::Progression::ReflectTrackType(t); });

    // Records owned by other features. Their headers are included above because Register needs the
    // complete types, while SaveTypes.h gets by with a forward declaration of the registry.
    r.Register<Economy::SerializableLoot>();
    r.Register<Economy::BudgetedLootTableEntryId>();
    r.Register<Economy::DailyGoalsProgress>();
    r.Register<Economy::DailyGoalsSaveData>();
    r.Register<Economy::EnergyCapacityInfo>();
    r.Register<Online::OnlineSettingsSetInfo>();
    r.Register<Online::FeedbackAskedEntry>();
    r.Register<Online::UserFeedbackSaveData>();
    r.Register<Hideout::SerializedAssigneeData>();
    r.Register<Hideout::SerializedHideoutRoomData>();
    r.Register<Hideout::SerializedMissionData>();
    r.Register<Hideout::Upgrades::ResearchAssignmentState>();
    r.Register<LiveOps::Events::BonusEventSaveData>();
    r.Register<LiveOps::Events::EventHubSaveData>();
    // The template's Reflect takes the type name as an argument, because one body serves several
    // value types and can't supply a fixed name. The lambda gives this instantiation its own:
    // float becomes "ChallengeEventSaveDataSingle".
    r.Register<LiveOps::Events::ChallengeEventSaveData<float>>(
        [](auto& t) { LiveOps::Events::ChallengeEventSaveData<float>::Reflect(t, "ChallengeEventSaveDataSingle"); });
    // To C++ this is a type unrelated to the float version, so it needs its own registration, and
    // a different name to keep the two apart.
    r.Register<LiveOps::Events::ChallengeEventSaveData<int>>(
        [](auto& t) { LiveOps::Events::ChallengeEventSaveData<int>::Reflect(t, "ChallengeEventSaveDataInt32"); });
    r.Register<LiveOps::Progression::DailyGiftDataEntry>();
    r.Register<LiveOps::Progression::DailyGiftData>();
    r.Register<LiveOps::Progression::PlayersJourneyData>();
    r.Register<LiveOps::Progression::SerializableSeasonTrackEntry>();
    r.Register<LiveOps::Progression::SeasonPassData>();
    r.Register<Analytics::AdSpaceEntry>();
    r.Register<Analytics::TimedAggregates>();
    r.Register<Analytics::SingleRunAnalyticsData>();

    r.Register<Crew::CharacterState>();
    r.Register<RobotState>();
    r.Register<VaultState>();
    // The value type of the characterStats map in StatsData. StatsData describes the map but not
    // the fields of its values, so both records need a line.
    r.Register<StatsCollection>();
    r.Register<RewardItem>();
    // One registration covers two lists of ShopOffersSaveData, freeFlashDeals and adFlashDeals,
    // which share this element type; conversionFlashDeals uses the type on the next line.
    r.Register<FreeFlashDealSaveData>();
    r.Register<ConversionFlashDealSaveData>();
    r.Register<InventoryData>();
    r.Register<MultiplierSaveData>();
    r.Register<CharacterSaveData>();
    r.Register<RobotSaveData>();
    r.Register<TimestampData>();
    r.Register<ReviewAppData>();
    r.Register<PreferencesSaveData>();
    r.Register<VaultsSaveData>();
    r.Register<StatsData>();
    r.Register<OnboardingData>();
    r.Register<InAppSaveData>();
    r.Register<PromoCodeData>();
    r.Register<HideoutSaveData>();
    // Holds LevelWorld and LevelZone values, as a field and as the keys and values of a map, and
    // so relies on the enum entries made at the top to have them stored by name.
    r.Register<UnlocksData>();
    r.Register<AreaSaveData>();
    r.Register<UserData>();
    r.Register<DroneDeliverySerializedData>();
    r.Register<ShopOffersSaveData>();
    r.Register<DailySurpriseSerializedData>();
    r.Register<LeaderboardSaveData>();
    r.Register<EnergySaveData>();
    r.Register<PiggyBankSaveData>();
    r.Register<ActiveInfinitePowerupData>();
    r.Register<BonusXpWeekendSaveData>();
    r.Register<TalentsData>();
    r.Register<CloudSaveData>();

    r.Register<CurrencyPickup>();
    r.Register<RunDataCollection>();
    r.Register<GameSpeedCollection>();
    r.Register<LevelCollection>();
    r.Register<MilestoneCollection>();
    r.Register<ResumeRunSaveData>();
    r.Register<DeviceData>();
}

} // namespace Vellgate::Persistence::Save
