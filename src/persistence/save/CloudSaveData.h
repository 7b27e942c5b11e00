/*
 * Holds the records of all features by value in one object, so that a player's progress is loaded
 * and written as a unit. Reflect gives the members their file keys, and the version number travels
 * in the same tree. A reader can use that number, together with the keys that every version has
 * written, to judge a file before relying on its contents.
 */
#pragma once
// The root record of the user-data file: all progress of one player. A new
// tree holds every record and map (so a file written from it contains every
// key) and "dataVersion" 6. Only the save game creates, loads and writes
// the tree; features reach their record through their wrapper.

#include "economy/records/DailyGoalsSaveData.h"
#include "engine/base/OrderedMap.h"
#include "liveops/events/BonusEventSaveData.h"
#include "liveops/events/ChallengeEventSaveData.h"
#include "liveops/events/EventHubSaveData.h"
#include "liveops/progression/DailyGiftData.h"
#include "liveops/progression/PlayersJourneyData.h"
#include "liveops/progression/SeasonPassData.h"
#include "persistence/save/ActiveInfinitePowerupData.h"
#include "persistence/save/AreaSaveData.h"
#include "persistence/save/BonusXpWeekendSaveData.h"
#include "persistence/save/CharacterSaveData.h"
#include "persistence/save/DailySurpriseSerializedData.h"
#include "persistence/save/DroneDeliverySerializedData.h"
#include "persistence/save/EnergySaveData.h"
#include "persistence/save/HideoutSaveData.h"
#include "persistence/save/IVersionedData.h"
#include "persistence/save/InAppSaveData.h"
#include "persistence/save/InventoryData.h"
#include "persistence/save/LeaderboardSaveData.h"
#include "persistence/save/MultiplierSaveData.h"
#include "persistence/save/OnboardingData.h"
#include "persistence/save/PiggyBankSaveData.h"
#include "persistence/save/PreferencesSaveData.h"
#include "persistence/save/PromoCodeData.h"
#include "persistence/save/ReviewAppData.h"
#include "persistence/save/RobotSaveData.h"
#include "persistence/save/ShopOffersSaveData.h"
#include "persistence/save/StatsData.h"
#include "persistence/save/TalentsData.h"
#include "persistence/save/TimestampData.h"
#include "persistence/save/UnlocksData.h"
#include "persistence/save/UserData.h"
#include "persistence/save/VaultsSaveData.h"

#include <string>

namespace Engine {
// A declaration is enough here because Reflect only takes the builder by reference; the .cpp file
// includes the full template.
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

class CloudSaveData : public IVersionedData {
public:
    // Raising this number changes only what new trees start with. Files already stored keep their
    // own number until a migration rewrites it.
    static constexpr int currentDataVersion = 6;
    // Keys every version of the file has written: a payload without them is
    // damage, whatever its dataVersion says, not a new player.
    static constexpr const char* KeysOfEveryVersion[] = {"dataVersion", "inventoryData"};

    // This key is listed in KeysOfEveryVersion, so a file without it counts as damaged; removing
    // the member or renaming its key means changing that list too. Like the records below, it is
    // held by value: it exists as soon as the tree does, and references to it are valid only while
    // the tree lives.
    InventoryData inventoryData;
    MultiplierSaveData multiplierData;
    CharacterSaveData characterData;
    RobotSaveData robotData;
    TimestampData timestampData;
    ReviewAppData reviewAppData;
    PreferencesSaveData preferences;
    VaultsSaveData vaults;
    StatsData stats;
    OnboardingData onboardingData;
    InAppSaveData inAppSaveData;
    PromoCodeData promoCodeData;
    HideoutSaveData hideoutData;
    UnlocksData unlocksData;
    LiveOps::Progression::PlayersJourneyData playersJourneyData;
    LiveOps::Progression::SeasonPassData seasonPassData;
    AreaSaveData areaSaveData;
    UserData userData;
    LiveOps::Progression::DailyGiftData dailyGiftData;
    DroneDeliverySerializedData droneDelivery;
    Economy::DailyGoalsSaveData dailyGoalsData;
    ShopOffersSaveData shopOffersData;
    DailySurpriseSerializedData dailySurpriseData;
    LeaderboardSaveData leaderboardSaveData;
    EnergySaveData energySaveData;
    PiggyBankSaveData piggyBankSaveData;
    ActiveInfinitePowerupData activeInfinitePowerupData;
    BonusXpWeekendSaveData bonusXpWeekends;
    // Time trials use float where the two maps below use int, so the three maps have different
    // types or separate contents and cannot be merged into one.
    Engine::OrderedMap<std::string, LiveOps::Events::ChallengeEventSaveData<float>> timeTrialChallengeEvents;
    Engine::OrderedMap<std::string, LiveOps::Events::ChallengeEventSaveData<int>> hackBallChallengeEvents;
    Engine::OrderedMap<std::string, LiveOps::Events::ChallengeEventSaveData<int>> goldRushChallengeEvents;
    // This and the next five members share one record type. Only the member, and in the file its
    // key, tells the events apart, so swapping two keys in Reflect would compile and exchange
    // their progress.
    LiveOps::Events::BonusEventSaveData earnHammersBonusEventData;
    LiveOps::Events::BonusEventSaveData collectCoinsInRunEventData;
    LiveOps::Events::BonusEventSaveData reachMilestoneEventData;
    LiveOps::Events::BonusEventSaveData completeMicroMissionBonusEventData;
    LiveOps::Events::BonusEventSaveData claimHideoutMissionBonusEventData;
    LiveOps::Events::BonusEventSaveData runDistanceBonusEventData;
    LiveOps::Events::EventHubSaveData eventHubSaveData;
    TalentsData talentsData;

    // Lets code that knows the tree only as IVersionedData ask for its version.
    int dataVersion() const override { return _dataVersion; }
    void setDataVersion(int value) { _dataVersion = value; }

    static void Reflect(Engine::TypeBuilder<CloudSaveData>& t);

private:
    // Kept per tree and apart from the constant, because a loaded file may carry another number
    // than the one this code writes for new players.
    int _dataVersion = currentDataVersion;
};

} // namespace Vellgate::Persistence::Save
