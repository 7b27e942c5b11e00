// The stored forms of the two save files: the default trees and a tree
// with every member filled byte for byte against golden files, full round trips with their exact keys, and the
// records' own rules (clamping, copy operations, resumability).

#include "SaveTestSupport.h"
#include "SourceTree.h"
#include "liveops/progression/SeasonPassSaveData.h"
#include "persistence/save/CloudSaveData.h"
#include "persistence/save/DeviceData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace SaveTestSupport;
using namespace Vellgate::Persistence::Save;
using Vellgate::Crew::CharacterState;
using Vellgate::Hideout::Upgrades::VaultType;
using Vellgate::Level::LevelWorld;
using Vellgate::Level::LevelZone;

namespace {

// Gives the record tests a short way to and from JSON text through the fixture's serializer, and
// access to the golden files in the source tree.
class RecordsTest : public SaveFixture {
protected:
    template <class T>
    std::string ToJson(const T& value) {
        return Ser::JsonSerializerExtensions::ToJson(*JsonSerializer(), value);
    }
    template <class T>
    T FromJson(const std::string& json) {
        return Ser::JsonSerializerExtensions::FromJson<T>(*JsonSerializer(), json);
    }
    // Reads a golden file as raw bytes; binary mode prevents line-end translation, which would
    // upset a byte-for-byte comparison. A file that cannot be opened is reported with its path,
    // and the result is then empty text.
    static std::string Golden(const std::string& name) {
        const std::string path = (TestSupport::SourcePath("tests/persistence/save/data") / name).string();
        // While golden files are being written the old content is not read, so the comparison in
        // that run sees empty text. A later run without the variable does the real check.
        if (std::getenv("VG_WRITE_GOLDEN") != nullptr) return {};
        std::ifstream in(path, std::ios::binary);
        EXPECT_TRUE(in.good()) << path;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Replaces the golden file when VG_WRITE_GOLDEN is set; its presence counts, not its value.
    // The tests call this before the comparison. The stream creates or truncates the file but not
    // its directory.
    static void MaybeWriteGolden(const std::string& name, const std::string& text) {
        if (std::getenv("VG_WRITE_GOLDEN") == nullptr) return;
        std::ofstream(TestSupport::SourcePath("tests/persistence/save/data") / name, std::ios::binary) << text;
    }
};

// Pins the text a new player's files start with. A renamed key, a changed default or a different
// member order all make the comparison fail.
TEST_F(RecordsTest, DefaultTreesMatchTheirGoldenFiles) {
    const std::string user = ToJson(CloudSaveData());
    const std::string device = ToJson(DeviceData());
    MaybeWriteGolden("DefaultUserData.json", user);
    MaybeWriteGolden("DefaultDeviceData.json", device);
    EXPECT_EQ(user, Golden("DefaultUserData.json"));
    EXPECT_EQ(device, Golden("DefaultDeviceData.json"));
}

// Separates two kinds of empty: a member without a value is left out of the file, while a map that
// exists but has no entries, and numbers and flags at their defaults, are written.
TEST_F(RecordsTest, DefaultTreeLeavesNullMembersOutAndWritesEveryValue) {
    const Ser::Value tree = JsonSerializer()->ParseJson(ToJson(CloudSaveData()));
    // Each pair is a record and one of its members that has no value by default. The failure text
    // joins the two keys with a dot.
    for (auto keys : {std::initializer_list<const char*>{"characterData", "characters"},
                      {"robotData", "robots"},
                      {"vaults", "ownedVaults"},
                      {"bonusXpWeekends", "tags"},
                      {"shopOffersData", "freeFlashDeals"},
                      {"shopOffersData", "adFlashDeals"},
                      {"shopOffersData", "conversionFlashDeals"},
                      {"preferences", "language"},
                      {"vaults", "activeVault"}})
        EXPECT_EQ(Path(tree, keys), nullptr) << *keys.begin() << "." << *(keys.begin() + 1);
    // An empty map is not null, so its key must be present and hold a dictionary.
    ASSERT_NE(Path(tree, {"activeInfinitePowerupData", "activeInfinitePowerups"}), nullptr);
    EXPECT_TRUE(Path(tree, {"activeInfinitePowerupData", "activeInfinitePowerups"})->isDictionary());
    // The default is -1, not 0, so it has to be written as a number like any other score.
    EXPECT_EQ(Path(tree, {"leaderboardSaveData", "claimedSinglePlayerLeaderboardScore"})->asInt64(), -1);
    EXPECT_EQ(Path(tree, {"multiplierData", "scoreMultiplier"})->asInt64(), 1);
    EXPECT_TRUE(Path(tree, {"preferences", "music"})->asBool());
    EXPECT_TRUE(Path(tree, {"preferences", "soundEffects"})->asBool());
    EXPECT_EQ(Path(tree, {"dataVersion"})->asInt64(), 6);
    // currentDataVersion belongs to the type, which is where the migrations look it up; the file
    // carries just dataVersion.
    EXPECT_EQ(Path(tree, {"currentDataVersion"}), nullptr);
}

// Members that the file does not mention keep the value the constructor gave them. That is what
// lets a new member be added without each older file having to hold it.
TEST_F(RecordsTest, FileHoldingOnlyTheVersionLoadsAsDefaultTree) {
    const auto loaded = FromJson<CloudSaveData>(R"({"dataVersion": 6})");
    EXPECT_EQ(ToJson(loaded), ToJson(CloudSaveData()));
    // The default map is filled, not empty, so this also shows that loading does not clear a
    // member whose key is absent.
    EXPECT_EQ(loaded.unlocksData.unlockedZonesByWorld.at(LevelWorld::Main),
              LevelZone::Zone1 | LevelZone::Zone2 | LevelZone::Zone3);
}

// A stored map takes the place of the default one and is not merged into it: after loading
// {"Rooftops": "Zone2"} the default entry for Main is gone and the size is 1.
TEST_F(RecordsTest, StoredZonesReplaceTheDefaultMap) {
    const auto loaded = FromJson<CloudSaveData>(R"({"unlocksData": {"unlockedZonesByWorld": {"Rooftops": "Zone2"}}})");
    ASSERT_EQ(loaded.unlocksData.unlockedZonesByWorld.size(), 1u);
    EXPECT_EQ(loaded.unlocksData.unlockedZonesByWorld.at(LevelWorld::Rooftops), LevelZone::Zone2);
}

// Builds the tree behind FullUserData.json. A changed value, or a changed insertion order in a map
// or set that keeps it, changes the written text and so needs a new golden file. Members that are
// optional get an emplace first, since writing through an empty optional is undefined behaviour.
CloudSaveData FullTree() {
    CloudSaveData d;
    d.inventoryData.currencies.insert_or_assign("coins", 120);
    d.inventoryData.ownedItems.insert_or_assign("magnet_1", 2);
    d.inventoryData.shieldCharges = 3;
    d.inventoryData.newItems.insert("robot_a");
    d.multiplierData.scoreMultiplier = 4;
    d.multiplierData.scoreMultiplierOnboardingSeen = true;
    d.characterData.selected = "ace";
    d.characterData.characters.emplace();
    d.characterData.characters->insert_or_assign("ace", CharacterState(true, true, 3));
    d.characterData.selectedSkins.emplace();
    d.characterData.selectedSkins->insert_or_assign("ace", "gold");
    d.robotData.robots.emplace();
    d.robotData.robots->insert_or_assign("bolt", RobotState(2));
    // The Utc kind matters, because it is what puts the Z at the end of the stored text that the
    // round-trip test expects.
    d.timestampData.nextMissionRefresh = Engine::DateTime(2024, 5, 6, 7, 8, 9, Engine::DateTimeKind::Utc);
    d.preferences.language = "de";
    d.preferences.highFrameRate = false;
    // Hours, minutes and seconds: five minutes, stored as "00:05:00".
    d.vaults.roomHackingBoostDuration = Engine::TimeSpan(0, 5, 0);
    d.vaults.ownedVaults.emplace();
    d.vaults.ownedVaults->insert_or_assign(VaultType::Gold, 2);
    d.vaults.previouslyOwnedVaults.emplace();
    d.vaults.previouslyOwnedVaults->insert(VaultType::CityJourney2);
    d.vaults.assigneeSlotIndeces.emplace();
    d.vaults.assigneeSlotIndeces->insert_or_assign("bolt", 1);
    // Four opened of ten is within range, so the constructor's clamping leaves both numbers as
    // given.
    d.vaults.activeVault =
        VaultState(VaultType::Silver, 10, 4, Engine::DateTime(2024, 1, 2, 0, 0, 0, Engine::DateTimeKind::Utc));
    StatsCollection s;
    s.runs = 5;
    s.pickedUpPowerups.insert_or_assign("magnet", 7);
    d.stats.characterStats.insert_or_assign("ace", s);
    d.onboardingData.onboardingCompleted.insert("Workshop");
    d.inAppSaveData.purchaseHistory.insert_or_assign("t1", "gems_small");
    d.promoCodeData.savedPromoCodes.insert("HELLO");
    d.hideoutData.roomData.insert_or_assign("vault", Vellgate::Hideout::SerializedHideoutRoomData{2, true, false});
    d.hideoutData.researchAssignmentStates.insert_or_assign(
        "r1", Vellgate::Hideout::Upgrades::ResearchAssignmentState(
                  1, Engine::DateTime(2024, 3, 1, 0, 0, 0, Engine::DateTimeKind::Utc),
                  Engine::DateTime(2024, 3, 2, 0, 0, 0, Engine::DateTimeKind::Utc)));
    Vellgate::Hideout::SerializedMissionData m;
    // Filled member by member and then copied into the map, so the mission has a reward list, a
    // slot list and a time span to store.
    m.generatorGuid = "g";
    m.rewards.push_back({"coins", 50});
    m.slots = {1, 2};
    m.timeReduction = Engine::TimeSpan(0, 1, 0);
    d.hideoutData.currentMissionsData.insert_or_assign("slot0", m);
    d.hideoutData.assignedData.insert_or_assign("ace", Vellgate::Hideout::SerializedAssigneeData{"ace", "slot0", 0});
    d.unlocksData.unlocks.insert("DailyGift");
    d.unlocksData.unlockedLevelWorlds = LevelWorld::Rooftops;
    d.areaSaveData.visitedAreas.insert("Main-Zone1");
    d.userData.userAge = 30;
    d.userData.targetedAdsAllowed = true;
    d.userData.analyticsUserId = "HALVEX-x";
    d.dailyGiftData.entries.push_back({{"coins", 10}, true});
    d.droneDelivery.droneDeliveryLootTable.push_back({"coins", 3, 1});
    d.droneDelivery.openedDroneDeliveries.push_back(true);
    // The last member is a free JSON value; a plain text is used here and must come back as a
    // text.
    d.dailyGoalsData.progress.insert_or_assign("g1", Vellgate::Economy::DailyGoalsProgress{2, true, Ser::Value("x")});
    d.shopOffersData.freeFlashDeals.emplace();
    d.shopOffersData.freeFlashDeals->push_back(FreeFlashDealSaveData(5, "keys", true));
    d.shopOffersData.conversionFlashDeals.emplace();
    d.shopOffersData.conversionFlashDeals->push_back(ConversionFlashDealSaveData(1, "keys", 100, "coins", false));
    d.dailySurpriseData.completedRewards.insert_or_assign("s1", true);
    // The end time is left empty on purpose while the amount is set, to show that a missing value
    // is also left out in a record nested inside a map.
    d.energySaveData.energyCapacity.insert_or_assign("boost", Vellgate::Economy::EnergyCapacityInfo(std::nullopt, 3));
    d.piggyBankSaveData.amount = 9;
    d.activeInfinitePowerupData.activeInfinitePowerups.insert_or_assign(
        "jetpack", Engine::DateTime(2024, 7, 1, 0, 0, 0, Engine::DateTimeKind::Utc));
    d.bonusXpWeekends.tags.emplace();
    d.bonusXpWeekends.tags->insert_or_assign(Vellgate::LiveOps::Events::BonusXpWeekendTag::PopupSeen,
                                             Engine::DateTime(2024, 8, 1, 0, 0, 0, Engine::DateTimeKind::Utc));
    // The index operator creates the event record with its defaults, then one member is changed.
    // The three challenge maps each set a different member: a float, a count and a flag.
    d.timeTrialChallengeEvents["TimeTrialUnderground"].personalBest = 12.5f;
    d.hackBallChallengeEvents["HackAttackDowntown"].attempts = 2;
    d.goldRushChallengeEvents["GoldRushDowntown"].ShowPlayAttemptsImpact = true;
    d.earnHammersBonusEventData.claimedRewardGUIDs.insert("r");
    d.eventHubSaveData.hubLastShownTime = Engine::DateTime(2024, 9, 1, 0, 0, 0, Engine::DateTimeKind::Utc);
    d.seasonPassData.hasUnlockedPremium.insert_or_assign("s1", true);
    // This is 2^64 - 1, the largest unsigned 64-bit value. It would not survive a detour through a
    // signed 64-bit integer or a double.
    d.seasonPassData.accumulatedXpPerSeason.insert_or_assign("s1", 18446744073709551615ull);
    // 4294967296 + 5 = 4294967301 needs more than 32 bits; cut to 32 bits it would read 5. The key
    // "a0" sorts before "s1" but is inserted after it, which the season pass test uses to check
    // the order.
    d.seasonPassData.accumulatedXpPerSeason.insert_or_assign("a0", 4294967296ull + 5);
    d.seasonPassData.xpMultiplierPerSeason.insert_or_assign("s1", 1.5f);
    d.seasonPassData.initializedSeasons.insert("s1");
    d.seasonPassData.introSeenPerSeason.insert_or_assign("s1", true);
    d.seasonPassData.bankSeasonID = "s1";
    d.seasonPassData.bankObjectiveCompletedAmount = 3;
    d.seasonPassData.bankLoot = Vellgate::Economy::SerializableLoot{"coins", 50};
    d.seasonPassData.bankID = "s1_Premium_0";
    // Combines a nested loot record, a season id, an enum and a number in one map entry; the enum
    // must be stored by name.
    d.seasonPassData.claimableRewards.insert_or_assign(
        "c", Vellgate::LiveOps::Progression::SerializableSeasonTrackEntry{
                 {"gems", 1}, "s1", Vellgate::LiveOps::Progression::TrackType::Premium, 4});
    d.playersJourneyData.accumulatedScore = 77;
    d.playersJourneyData.playersJourneyGUID = "road-1";
    // "reward-b" goes in before "reward-a", so a set that sorted its entries would be noticed
    // after loading.
    d.playersJourneyData.claimedRewardsGUID.insert("reward-b");
    d.playersJourneyData.claimedRewardsGUID.insert("reward-a");
    d.leaderboardSaveData.claimedSinglePlayerLeaderboardScore = 1200;
    d.leaderboardSaveData.isNewlyUnlocked = true;
    d.talentsData.talentsActivated.insert_or_assign("t", true);
    // Sets the version the file carries to the current one, the same that a fully migrated file
    // has.
    d.setDataVersion(6);
    return d;
}

// Works in two halves. The golden file pins what is written, and writing the loaded copy again
// shows that reading loses nothing. Either alone would miss an error: a key that is misspelled in
// both directions still makes a clean round trip.
TEST_F(RecordsTest, EveryStoredFormRoundTripsWithItsKeys) {
    const CloudSaveData full = FullTree();
    const std::string text = ToJson(full);
    // Byte for byte beside the default tree's golden file: a member that is
    // empty by default has its stored key pinned only here.
    MaybeWriteGolden("FullUserData.json", text);
    EXPECT_EQ(text, Golden("FullUserData.json"));
    const CloudSaveData back = FromJson<CloudSaveData>(text);
    // Comparing texts covers the whole tree without needing an equality operator on each record.
    EXPECT_EQ(ToJson(back), text);

    // Spot checks of the exact keys and forms a peer file relies on.
    const Ser::Value tree = JsonSerializer()->ParseJson(text);
    // The character record as the crew's service reads it back.
    EXPECT_EQ(Path(tree, {"characterData", "selected"})->asString(), "ace");
    EXPECT_EQ(Path(tree, {"characterData", "characters", "ace", "isUnlocked"})->asBool(), true);
    EXPECT_EQ(Path(tree, {"characterData", "characters", "ace", "wasUnlockCelebrated"})->asBool(), true);
    EXPECT_EQ(Path(tree, {"characterData", "characters", "ace", "level"})->asInt64(), 3);
    EXPECT_EQ(Path(tree, {"characterData", "selectedSkins", "ace"})->asString(), "gold");
    // Checks the loaded object as well as the JSON, since the text comparison alone does not look
    // at the value in memory.
    EXPECT_EQ(back.characterData.characters->find("ace")->second, CharacterState(true, true, 3));
    EXPECT_EQ(Path(tree, {"robotData", "robots", "bolt", "level"})->asInt64(), 2);
    EXPECT_EQ(Path(tree, {"vaults", "ownedVaults", "Gold"})->asInt64(), 2);
    // Enum values are stored by name, both here as a value and above as the map key "Gold".
    // Renaming an enumerator would therefore change the file format.
    EXPECT_EQ(Path(tree, {"vaults", "activeVault", "type"})->asString(), "Silver");
    EXPECT_EQ(Path(tree, {"vaults", "roomHackingBoostDuration"})->asString(), "00:05:00");
    EXPECT_EQ(Path(tree, {"vaults", "assigneeSlotIndeces", "bolt"})->asInt64(), 1);
    EXPECT_EQ(Path(tree, {"timestampData", "nextMissionRefresh"})->asString(), "2024-05-06T07:08:09.0000000Z");
    EXPECT_EQ(Path(tree, {"unlocksData", "unlockedLevelWorlds"})->asString(), "Rooftops");
    EXPECT_EQ(Path(tree, {"bonusXpWeekends", "tags", "PopupSeen"})->asString(), "2024-08-01T00:00:00.0000000Z");
    EXPECT_EQ(Path(tree, {"energySaveData", "energyCapacity", "boost", "extraCapacityAmount"})->asInt64(), 3);
    // The empty end time leaves no key behind, while extraCapacityAmount next to it is stored.
    EXPECT_EQ(Path(tree, {"energySaveData", "energyCapacity", "boost", "endTime"}), nullptr);
    EXPECT_EQ(Path(tree, {"seasonPassData", "claimableRewards", "c", "trackType"})->asString(), "Premium");
    EXPECT_EQ(Path(tree, {"playersJourneyData", "playersJourneyGUID"})->asString(), "road-1");
    EXPECT_EQ(Path(tree, {"playersJourneyData", "accumulatedScore"})->asInt64(), 77);
    // The entries come back in the order they were inserted, b before a. Both sides are copied
    // into vectors so that the order takes part in the comparison.
    EXPECT_EQ(std::vector<std::string>(back.playersJourneyData.claimedRewardsGUID.begin(),
                                       back.playersJourneyData.claimedRewardsGUID.end()),
              (std::vector<std::string>{"reward-b", "reward-a"}));
    EXPECT_EQ(Path(tree, {"leaderboardSaveData", "claimedSinglePlayerLeaderboardScore"})->asInt64(), 1200);
    EXPECT_EQ(Path(tree, {"leaderboardSaveData", "isNewlyUnlocked"})->asBool(), true);
    // Read as unsigned, because the value is beyond the signed 64-bit range.
    EXPECT_EQ(Path(tree, {"seasonPassData", "accumulatedXpPerSeason", "s1"})->asUInt64(), 18446744073709551615ull);
    EXPECT_EQ(Path(tree, {"goldRushChallengeEvents", "GoldRushDowntown", "ShowPlayAttemptsImpact"})->asBool(), true);
    EXPECT_EQ(Path(tree, {"hideoutData", "researchAssignmentStates", "r1", "endTime"})->asString(),
              "2024-03-02T00:00:00.0000000Z");
    EXPECT_TRUE(Path(tree, {"droneDelivery", "openedDroneDeliveries"})->asList().at(0).asBool());
    EXPECT_EQ(Path(tree, {"dailyGoalsData", "progress", "g1", "extraData"})->asString(), "x");
    // Compares loaded and original records with their own equality, covering the clamped vault
    // state and the list of deals inside an optional.
    EXPECT_EQ(back.vaults.activeVault, full.vaults.activeVault);
    EXPECT_EQ(back.shopOffersData.conversionFlashDeals, full.shopOffersData.conversionFlashDeals);
}

// Three rules of the season pass record: maps keep insertion order, XP uses the full 64 bits, and
// a bank without content counts as no bank. The last part also shows that some getters write to
// the record.
TEST_F(RecordsTest, SeasonPassRecordKeepsOrderLargeXpAndNullBank) {
    const CloudSaveData full = FullTree();
    const CloudSaveData back = FromJson<CloudSaveData>(ToJson(full));
    const auto& pass = back.seasonPassData;
    EXPECT_EQ(pass.accumulatedXpPerSeason.begin()->first, "s1"); // insertion order, not sorted
    EXPECT_EQ(pass.accumulatedXpPerSeason.at("a0"), 4294967296ull + 5);
    EXPECT_EQ(pass.bankLoot, (Vellgate::Economy::SerializableLoot{"coins", 50}));
    EXPECT_EQ(pass.bankID, "s1_Premium_0");

    // In a default tree the bank has no value, so its keys are missing altogether.
    const Ser::Value tree = JsonSerializer()->ParseJson(ToJson(CloudSaveData()));
    EXPECT_EQ(Path(tree, {"seasonPassData", "bankSeasonID"}), nullptr);
    EXPECT_EQ(Path(tree, {"seasonPassData", "bankLoot"}), nullptr);
    // An older save wrote an empty bank as texts and an empty loot: no bank.
    auto old = FromJson<CloudSaveData>(R"({"seasonPassData": {"bankSeasonID": "", "bankObjectiveCompletedAmount": 0,
        "bankLoot": {"lootParameterId": "", "amount": 0}, "bankID": ""}})");
    // The wrapper works on the loaded record itself and not on a copy, as the size checks at the
    // end show. The record therefore has to be declared first, so that it outlives the wrapper,
    // and cannot be const.
    Vellgate::LiveOps::Progression::SeasonPassSaveData wrapper;
    wrapper.LoadData(old.seasonPassData);
    EXPECT_EQ(wrapper.bankSeasonID(), std::nullopt);
    EXPECT_EQ(wrapper.bankLoot(), std::nullopt);
    EXPECT_EQ(wrapper.bankID(), std::nullopt);
    // A missing key is a valid question with a neutral answer: not claimable, zero XP, multiplier
    // 1.
    EXPECT_FALSE(wrapper.IsRewardClaimable(std::nullopt));
    EXPECT_EQ(wrapper.GetXpForSeason(std::nullopt), 0u);
    EXPECT_EQ(wrapper.GetXpMultiplierForSeason(std::nullopt), 1.0f);
    // Asking without a season id has stored nothing. This must be checked before the next read,
    // which does add an entry.
    EXPECT_TRUE(old.seasonPassData.xpMultiplierPerSeason.empty());
    // For a named season that is not in the map the getter returns 1.0 and also inserts that
    // default, so the map grows from zero entries to one. The intro getter does the same with
    // false.
    EXPECT_EQ(wrapper.GetXpMultiplierForSeason("s"), 1.0f);
    EXPECT_FALSE(wrapper.HasIntroBeenSeen("s"));
    EXPECT_EQ(old.seasonPassData.xpMultiplierPerSeason.size(), 1u); // the reads stored their defaults
    EXPECT_EQ(old.seasonPassData.introSeenPerSeason.size(), 1u);
}

TEST_F(RecordsTest, DeviceRecordRoundTripsWithResumeSave) {
    // Has to run before the record is built, because the stored appVersion is expected to be the
    // one set here. No world list is needed, as this test never asks whether the save can be
    // resumed.
    ResumeRunSaveData::InitializeType(nullptr, "2.3.4");
    DeviceData d;
    d.onlineSettingsSetUsed = Vellgate::Online::OnlineSettingsSetInfo(
        "id1", "set", "desc", Engine::DateTime(2024, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc));
    d.userFeedbackData.feedbackAsked.insert_or_assign(
        "run",
        Vellgate::Online::FeedbackAskedEntry{Engine::DateTime(2024, 2, 1, 0, 0, 0, Engine::DateTimeKind::Utc), 2});
    d.halvexDeviceId = "dev-1";
    RunDataCollection run;
    // Pairs like this one are stored with the member names Item1 and Item2, which is checked
    // further down.
    run.currencyPickedUp.push_back({"coins", 40});
    run.vaultTypePickedUp = VaultType::Bronze;
    Vellgate::Analytics::SingleRunAnalyticsData analytics;
    analytics.mainZoneCompletionCount.insert_or_assign(LevelZone::Zone2, 1);
    // A space can be shown several times, so the map holds a list per name. The second member of
    // the entry is left empty.
    analytics.adSpaces["menu"].push_back({1.5f, std::nullopt});
    // Six values for a record with seven stored members; the last one, discardData, keeps its
    // default. In the second entry 39 is the end time, 200 the distance and 60 the coins.
    analytics.timedAggregatesDatasets = {{19, 190, 57, 1, 4, 0}, {39, 200, 60, 2, 5, 1}};
    // A map inside a map: the first index creates the inner map for Zone3, the second its counter.
    analytics.levelChunkCompletions[LevelZone::Zone3]["Main_Straight_60"] = 2;
    analytics.unfinishedMicroMissions = {"m1"};
    MilestoneCollection milestones;
    milestones.oncePerRunOnlyReceived.push_back({"p", "t"});
    // Built last, from parts that are complete by now. The game mode is passed as a string and the
    // version is not passed at all; it comes from InitializeType.
    d.resumeRunData = ResumeRunSaveData(run, GameSpeedCollection{}, analytics,
                                        LevelCollection{LevelWorld::Main, LevelZone::Zone1, true}, milestones,
                                        std::string("NormalRunMode"));
    const std::string text = ToJson(d);
    const auto back = FromJson<DeviceData>(text);
    // Covers all the members set above at once; the checks that follow pin the key names, which a
    // round trip alone cannot do.
    EXPECT_EQ(ToJson(back), text);
    const Ser::Value tree = JsonSerializer()->ParseJson(text);
    EXPECT_EQ(Path(tree, {"resumeRunData", "appVersion"})->asString(), "2.3.4");
    EXPECT_EQ(Path(tree, {"resumeRunData", "gameMode"})->asString(), "NormalRunMode");
    // Path is used for the dictionary keys down to the list; the list element is then taken by
    // index and its member by name.
    EXPECT_EQ(Path(tree, {"resumeRunData", "savedRunData", "currencyPickedUp"})
                  ->asList()
                  .at(0)
                  .asDictionary()
                  .Find("Item1")
                  ->asString(),
              "coins");
    EXPECT_EQ(Path(tree, {"userFeedbackData", "feedbackAsked", "run", "Item2"})->asInt64(), 2);
    EXPECT_EQ(Path(tree, {"onlineSettingsSetUsed", "name"})->asString(), "set");
    // The run analytics under their stored keys, each timed entry field by field.
    const Ser::Value* timed = Path(tree, {"resumeRunData", "savedRunAnalyticsData", "timedAggregatesDatasets"});
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(timed, nullptr);
    const auto& second = timed->asList().at(1).asDictionary();
    // The keys are collected in stored order, so the comparison catches a renamed, missing,
    // additional or moved member.
    std::vector<std::string> keys;
    for (const auto& entry : second)
        keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"endTime", "distance", "coins", "coinBags", "tokens", "powerups",
                                              "discardData"}));
    EXPECT_EQ(second.Find("coins")->asInt64(), 60);
    EXPECT_EQ(
        Path(tree, {"resumeRunData", "savedRunAnalyticsData", "levelChunkCompletions", "Zone3", "Main_Straight_60"})
            ->asInt64(),
        2);
    EXPECT_EQ(Path(tree, {"resumeRunData", "savedRunAnalyticsData", "mainZoneCompletionCount", "Zone2"})->asInt64(), 1);
    // The saved parts may be empty, so presence is asserted before the value behind it is read.
    ASSERT_TRUE(back.resumeRunData.savedRunAnalyticsData());
    EXPECT_EQ(back.resumeRunData.savedRunAnalyticsData()->timedAggregatesDatasets, analytics.timedAggregatesDatasets);
    ASSERT_TRUE(back.resumeRunData.savedLevelData());
    EXPECT_TRUE(back.resumeRunData.savedLevelData()->skyplateActive);
    // The version is held by the type and not by the record, so it would otherwise carry over into
    // later tests of the same process.
    ResumeRunSaveData::ResetTypeForTests();
}

// The total is held at zero or above and the opened count between zero and the total, both in the
// constructor and in Update.
TEST(VaultStateTest, ClampsTotalAndOpenedCount) {
    struct Case {
        // The cases in order: 12 of 10 becomes 10, -1 becomes 0, a total of -5 becomes 0 and pulls
        // the opened count of 3 down with it, and 4 of 8 stays. The third works only if the total
        // is limited before the count.
        double total, opened, expectTotal, expectOpened;
    } cases[] = {{10, 12, 10, 10}, {10, -1, 10, 0}, {-5, 3, 0, 0}, {8, 4, 8, 4}};
    for (const auto& c : cases) {
        VaultState v(VaultType::Tier1, c.total, c.opened, std::nullopt);
        EXPECT_EQ(v.totalPackets(), c.expectTotal);
        EXPECT_EQ(v.packetsOpened(), c.expectOpened);
    }
    const Engine::DateTime t(2024, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc);
    // Update adds to the opened count and returns a new state: 2 - 3 = -1 is raised to 0. The type
    // carries over and the time is the one passed in.
    const VaultState updated = VaultState(VaultType::Gold, 10, 2, std::nullopt).Update(-3, t);
    EXPECT_EQ(updated.packetsOpened(), 0);
    EXPECT_EQ(updated.type(), VaultType::Gold);
    EXPECT_EQ(updated.updatedTime(), t);
    // The upper end: 8 + 5 = 13 is cut to the total of 10. A plain replacement would give 5, so
    // this also shows that the amount is added.
    EXPECT_EQ(VaultState(VaultType::Gold, 10, 8, std::nullopt).Update(5, t).packetsOpened(), 10);
}

// A first start stamps the install; a new version stamps the update and
// keeps the old one; the same version changes nothing.
TEST(DeviceDataTest, AppUpdateDataFollowsTheApplicationVersion) {
    const Engine::DateTime first(2024, 1, 1, 9, 0, 0, Engine::DateTimeKind::Local);
    const Engine::DateTime later(2024, 3, 2, 10, 0, 0, Engine::DateTimeKind::Local);
    // The value newestUpdateDate has as long as no update has been stamped.
    const Engine::DateTime min = Engine::DateTime::MinValue;
    // A first start stamps install and update with the same time and leaves the previous version
    // at "Unknown". An update moves 1.0.0 to previous and keeps the install date. With an
    // unchanged version both the previous version and the update date stay at their defaults.
    struct Case {
        const char* name;
        bool installed;
        const char* stored;
        const char* version;
        const char* expectCurrent;
        const char* expectPrevious;
        const char* expectInitial;
        Engine::DateTime expectInstall, expectUpdate;
    } cases[] = {
        {"first start", false, "Unknown", "1.0.0", "1.0.0", "Unknown", "1.0.0", later, later},
        {"new version", true, "1.0.0", "1.1.0", "1.1.0", "1.0.0", "1.0.0", first, later},
        {"same version", true, "1.0.0", "1.0.0", "1.0.0", "Unknown", "1.0.0", first, min},
    };
    for (const Case& c : cases) {
        DeviceData device;
        // Without an earlier install the record stays as constructed, so the first row tests the
        // real defaults; its stored column is not applied.
        if (c.installed) {
            device.initialInstallDate = first;
            device.initialVersionInstalled = "1.0.0";
            device.currentVersion = c.stored;
        }
        device.UpdateAppUpdateData(c.version, later);
        EXPECT_EQ(device.currentVersion, c.expectCurrent) << c.name;
        EXPECT_EQ(device.previousVersion, c.expectPrevious) << c.name;
        EXPECT_EQ(device.initialVersionInstalled, c.expectInitial) << c.name;
        EXPECT_EQ(device.initialInstallDate, c.expectInstall) << c.name;
        EXPECT_EQ(device.newestUpdateDate, c.expectUpdate) << c.name;
    }
}

// The copy operations return a new record and leave the source as it was; the source is const here
// and is used twice.
TEST(CopyOperationsTest, ReplaceOnlyWhatIsGiven) {
    const CharacterState s(true, true, 2);
    // nullopt means "keep", so just the level changes, from 2 to 5.
    EXPECT_EQ(s.With(std::nullopt, std::nullopt, 5), CharacterState(true, true, 5));
    // false is a given value and differs from nullopt: it replaces the flag. The arguments left
    // out keep their members.
    EXPECT_EQ(s.With(false), CharacterState(false, true, 2));
    // With no arguments at all the result is a plain copy.
    EXPECT_EQ(RobotState(3).With().level(), 3);
    EXPECT_TRUE(FreeFlashDealSaveData(5, "keys", false).Consumed(true).consumed());
    EXPECT_EQ(ConversionFlashDealSaveData(1, "a", 2, "b", false).Consumed(true),
              ConversionFlashDealSaveData(1, "a", 2, "b", true));
}

// The version and the list of worlds are held by the ResumeRunSaveData type, so they are set
// before each test and reset after it. Without the reset one test's settings would reach the next.
class ResumeRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The worlds come from a callback; here Main is the one world a run can be resumed in, and
        // "1.0" is the running version.
        ResumeRunSaveData::InitializeType([] { return std::vector<LevelWorld>{LevelWorld::Main}; }, "1.0");
    }
    void TearDown() override { ResumeRunSaveData::ResetTypeForTests(); }
    // Builds a record that can be resumed, with the mode and the world open to change, so that a
    // test can break one condition at a time.
    static ResumeRunSaveData Stored(std::string mode = "NormalRunMode", LevelWorld world = LevelWorld::Main) {
        return ResumeRunSaveData(
            RunDataCollection{}, GameSpeedCollection{}, Vellgate::Analytics::SingleRunAnalyticsData{},
            LevelCollection{world, LevelZone::Zone1, false}, MilestoneCollection{}, std::move(mode));
    }
};

TEST_F(ResumeRunTest, OnlyACompleteValidSaveOfThisVersionAndModeResumes) {
    // A default record holds no run, so there is nothing to resume.
    EXPECT_FALSE(ResumeRunSaveData().DoesSaveExists());
    EXPECT_TRUE(Stored().DoesSaveExists());
    // A complete save of another game mode is refused, although the world and version fit.
    EXPECT_FALSE(Stored("TimeTrialGameMode").DoesSaveExists());
    // Rooftops is not in the list the callback returns, so the world alone rules this save out.
    EXPECT_FALSE(Stored("NormalRunMode", LevelWorld::Rooftops).DoesSaveExists());

    // Starts from a record that would pass and turns off the flag, so the refusal can have no
    // other cause.
    ResumeRunSaveData invalid = Stored();
    invalid.saveIsValid = false;
    EXPECT_FALSE(invalid.DoesSaveExists());

    // The order is the point: the record takes version 1.0 when it is built, and then the running
    // version becomes 1.1. Built after the change it would carry the new version and the check
    // would show nothing.
    ResumeRunSaveData otherVersion = Stored();
    ResumeRunSaveData::InitializeType([] { return std::vector<LevelWorld>{LevelWorld::Main}; }, "1.1");
    EXPECT_FALSE(otherVersion.DoesSaveExists());
}

// First 500, interval 1000, Main with Zone1 and Zone2: a record is resumed
// only with a next milestone the saved distance can lead to and a single
// enabled zone.
TEST_F(ResumeRunTest, AMilestoneOrZoneTheRunCouldNotHaveReachedIsNotResumed) {
    // The checks are given to the type as a first milestone, an interval and a function that
    // returns a world's zones as a bit mask. Worlds other than Main have none here.
    ResumeRunSaveData::InitializeChecks({500, 1000, [](LevelWorld world) {
                                             return world == LevelWorld::Main ? LevelZone::Zone1 | LevelZone::Zone2
                                                                              : LevelZone::None;
                                         }});
    struct Case {
        const char* what;
        // The distance already run and the milestone the record claims comes next; the two are
        // judged together, not separately.
        int distance, nextMilestone;
        LevelZone zone;
        bool resumes;
    };
    // A claimed milestone may lie at most one interval ahead: 1000 + 1000 = 2000 passes, but from
    // 200 the limit is 1200, so 2000 is refused. 0 is below the first milestone of 500. Zone1 and
    // Zone2 each pass alone but not combined, since a run is in one zone; Zone3 is outside Main's
    // mask.
    const std::vector<Case> cases{
        {"the first milestone ahead", 200, 500, LevelZone::Zone1, true},
        {"the next one a whole interval on", 1000, 2000, LevelZone::Zone2, true},
        {"before the first milestone", 200, 0, LevelZone::Zone1, false},
        {"beyond one interval", 200, 2000, LevelZone::Zone1, false},
        {"two zones at once", 200, 500, LevelZone::Zone1 | LevelZone::Zone2, false},
        {"a zone the world does not have", 200, 500, LevelZone::Zone3, false},
        {"no zone", 200, 500, LevelZone::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunDataCollection run;
        run.totalDistance = c.distance;
        MilestoneCollection milestones;
        milestones.nextMilestone = c.nextMilestone;
        // World, mode and version are all acceptable here, so the outcome depends on the distance,
        // the milestone and the zone of the row.
        ResumeRunSaveData record(run, GameSpeedCollection{}, Vellgate::Analytics::SingleRunAnalyticsData{},
                                 LevelCollection{LevelWorld::Main, c.zone, false}, milestones, "NormalRunMode");
        EXPECT_EQ(record.DoesSaveExists(), c.resumes);
    }
}

// Clearing removes the saved run, and that alone stops the resume: the valid flag, mode and
// version stay as they were and would still pass their own checks.
TEST_F(ResumeRunTest, ClearSaveKeepsModeVersionAndValidity) {
    ResumeRunSaveData s = Stored();
    s.ClearSave();
    EXPECT_FALSE(s.DoesSaveExists());
    EXPECT_TRUE(s.saveIsValid);
    // The mode is returned as an optional, so the expected text is wrapped to compare presence and
    // content together.
    EXPECT_EQ(s.gameMode(), std::optional<std::string>("NormalRunMode"));
    EXPECT_EQ(s.appVersion, "1.0");
    EXPECT_FALSE(s.savedRunData());
}

} // namespace
