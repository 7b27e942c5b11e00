// The wrappers with rules of their own: unlock checks, inventory events,
// statistics aggregates and the daily counter, assignment lookups and the
// purchase history.

#include "engine/base/Errors.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeableHideoutSaveData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ChangeableUnlocksData.h"
#include "persistence/save/ChangeableVaultsSaveData.h"
#include "persistence/save/InAppSave.h"
#include "persistence/save/Inventory.h"
#include "persistence/save/SaveTime.h"

#include <gtest/gtest.h>

using namespace Vellgate::Persistence::Save;
using Vellgate::Level::LevelWorld;
using Vellgate::Level::LevelZone;

namespace {

// A clock the test moves by hand. It starts at 23:00 UTC, so adding two hours crosses midnight
// into 2 January, which the daily counter test relies on.
class ManualTime final : public Vellgate::Online::IDateTimeProvider {
public:
    Engine::DateTime now = Engine::DateTime(2024, 1, 1, 23, 0, 0, Engine::DateTimeKind::Utc);
    Engine::DateTime utcNow() const override { return now; }
};

TEST(UnlocksWrapperTest, WorldAndZoneChecks) {
    ChangeableUnlocksData unlocks;
    // None asks for nothing, so IsUnlocked holds for it, while AreAnyUnlocked needs at least one
    // world and gives false.
    EXPECT_TRUE(unlocks.IsUnlocked(LevelWorld::None));
    EXPECT_FALSE(unlocks.AreAnyUnlocked(LevelWorld::None));
    EXPECT_TRUE(unlocks.Unlock(LevelWorld::Rooftops, LevelZone::Zone2));
    // Only Zone2 was unlocked by the call above, yet Zone1 is reported with it.
    EXPECT_EQ(unlocks.GetUnlockedLevelZonesForWorld(LevelWorld::Rooftops), LevelZone::Zone1 | LevelZone::Zone2);
    // The result of Unlock tells whether anything changed, so the repeat gives false. The world on
    // its own still gives true on the next line, as it is recorded apart from its zones.
    EXPECT_FALSE(unlocks.Unlock(LevelWorld::Rooftops, LevelZone::Zone2));
    EXPECT_TRUE(unlocks.Unlock(LevelWorld::Rooftops));
    EXPECT_FALSE(unlocks.Unlock(LevelWorld::Rooftops | LevelWorld::Main));
    EXPECT_TRUE(unlocks.Unlock("DailyGift"));
    EXPECT_FALSE(unlocks.Unlock("DailyGift"));
    // None has no world bit and Main | Rooftops has two, so these are the two ways to miss
    // "exactly one".
    for (LevelWorld bad : {LevelWorld::None, LevelWorld::Main | LevelWorld::Rooftops}) {
        try {
            unlocks.GetUnlockedLevelZonesForWorld(bad);
            // Reached only when nothing was thrown. The try block is used in place of EXPECT_THROW
            // because the message and parameter name are checked too.
            ADD_FAILURE();
        } catch (const Engine::ArgumentError& e) {
            EXPECT_EQ(e.message(), "Must be exactly one world");
            EXPECT_EQ(e.paramName(), "world");
        }
        // With a zone given, None is refused, although the form of IsUnlocked without a zone
        // accepts it.
        EXPECT_THROW(unlocks.IsUnlocked(bad, LevelZone::Zone1), Engine::ArgumentError);
    }
}

TEST(InventoryWrapperTest, RemovalEventsAndCounts) {
    Inventory inventory;
    std::vector<std::string> added, removed;
    auto a = inventory.onAddedOwnedItem().Subscribe([&](const std::string& id) { added.push_back(id); });
    auto r = inventory.onRemovedOwnedItem().Subscribe([&](const std::string& id) { removed.push_back(id); });
    // Three pieces are added at once but raise a single event: events count calls, not pieces.
    inventory.AddItem("magnet", 3);
    inventory.RemoveItem("magnet", 1);
    EXPECT_EQ(inventory.GetItemCount("magnet"), 2);
    // Asks for 5 when 2 are left. The count stops at nothing instead of going to -3, and the
    // removal raises one event, the second "magnet" in the list.
    inventory.RemoveItem("magnet", 5);
    EXPECT_FALSE(inventory.HasItem("magnet"));
    // Neither form of removal throws or raises an event for an item that is not there.
    inventory.RemoveItem("absent");
    inventory.RemoveItem("absent", 1);
    EXPECT_EQ(added, std::vector<std::string>{"magnet"});
    EXPECT_EQ(removed, (std::vector<std::string>{"magnet", "magnet"}));
}

TEST(WrapperTest, LoadDataReplacesTheDefaultRecord) {
    Inventory inventory;
    inventory.SetCurrencyCount("coins", 4);
    InventoryData loaded;
    loaded.currencies.insert_or_assign("keys", 2);
    // The wrapper goes on using this very record, so a caller has to keep it alive for as long as
    // the wrapper is used.
    inventory.LoadData(loaded);
    // The 4 coins were in the record that has been replaced; a currency without an entry counts as
    // 0.
    EXPECT_EQ(inventory.GetCurrencyCount("coins"), 0);
    inventory.SetCurrencyCount("keys", 3);
    EXPECT_EQ(loaded.currencies.at("keys"), 3) << "the wrapper works on the loaded record in place";
}

TEST(StatsWrapperTest, AggregatesAndDailyCounter) {
    ChangeableStatsData stats;
    EXPECT_EQ(stats.totalMetersRun(), 0);
    EXPECT_EQ(stats.totalRuns(), 0);
    EXPECT_EQ(stats.longestRun(), 0);
    EXPECT_FALSE(stats.favoriteCharacter());
    StatsCollection a, b;
    a.totalMetersRun = 100;
    a.highscore = 9;
    a.pickedUpPowerups.insert_or_assign("magnet", 2);
    b.totalMetersRun = 100;
    b.runs = 3;
    b.pickedUpPowerups.insert_or_assign("magnet", 1);
    stats.characterStats().insert_or_assign("a", a);
    stats.characterStats().insert_or_assign("b", b);
    EXPECT_EQ(stats.totalMetersRun(), 200);
    EXPECT_EQ(stats.highscore(), 9);
    // Both characters ran 100 metres, so distance cannot decide; b has 3 runs and a was given
    // none.
    EXPECT_EQ(stats.favoriteCharacter(), std::optional<std::string>("b"));
    EXPECT_EQ(stats.GetPowerupsPickedUp("magnet"), 3);

    auto time = std::make_shared<ManualTime>();
    // The clock has to be installed before the first daily increase. The factory hands out the
    // shared object, so moving time->now below is seen by the statistics.
    SaveTime::InitializeType([time] { return time; });
    // Two increases on the same day add up: 5 + 2 = 7.
    stats.IncreaseDailySecondsInRun(5);
    stats.IncreaseDailySecondsInRun(2);
    EXPECT_EQ(stats.dailySecondsInRun(), 7);
    // 23:00 plus two hours is 01:00 on the next day, so the following 4 seconds start a new count
    // and do not give 11.
    time->now = time->now.AddHours(2);
    stats.IncreaseDailySecondsInRun(4);
    EXPECT_EQ(stats.dailySecondsInRun(), 4);

    ChangeableVaultsSaveData vaults;
    vaults.setActiveVault(VaultState());
    EXPECT_EQ(vaults.activeVaultStateLastChanged(), time->now);
    // Without a clock the setter throws. It must take its time stamp before it stores the new
    // value, or the vault set above would already be gone.
    SaveTime::ResetTypeForTests();
    EXPECT_THROW(vaults.setActiveVault(std::nullopt), Engine::InvalidOperationError);
    EXPECT_TRUE(vaults.activeVault()) << "a failed stamp changes nothing";
}

TEST(HideoutWrapperTest, AssignmentLookups) {
    ChangeableHideoutSaveData hideout;
    // Both out values start with something other than the failure result, so the checks prove that
    // a failed lookup overwrites them with -1 and an empty string.
    int slot = 7;
    std::string assignment = "x";
    EXPECT_FALSE(hideout.TryGetAssigneeSlotID("ace", slot));
    EXPECT_EQ(slot, -1);
    EXPECT_FALSE(hideout.TryGetAssignment("ace", assignment));
    EXPECT_TRUE(assignment.empty());
    hideout.SetAssigned("ace", "mission1", 2);
    // A second assignment replaces the first: an assignee has one link, now mission2 in slot 1.
    hideout.SetAssigned("ace", "mission2", 1);
    EXPECT_TRUE(hideout.TryGetAssigneeSlotID("ace", slot));
    EXPECT_EQ(slot, 1);
    EXPECT_TRUE(hideout.TryGetAssignment("ace", assignment));
    EXPECT_EQ(assignment, "mission2");

    // The links are walked in the order they were first stored, which the
    // assignment service hands to each assignment as its team.
    hideout.SetAssigned("zed", "mission2", 0);
    hideout.SetAssigned("bo", "mission2", 3);
    // Moving ace to another mission changes its link in place. It keeps its first position, so the
    // walk gives ace, zed, bo and not zed, bo, ace.
    hideout.SetAssigned("ace", "mission3", 0);
    std::vector<std::string> order;
    hideout.IterateAssigned(
        [&](const Vellgate::Hideout::SerializedAssigneeData& link) { order.push_back(link.assigneeId); });
    EXPECT_EQ(order, (std::vector<std::string>{"ace", "zed", "bo"}));
    hideout.RemoveAssigned("zed");
    EXPECT_FALSE(hideout.TryGetAssignment("zed", assignment));

    // An unknown room gives a null pointer, so a caller has to test the result before using it.
    EXPECT_EQ(hideout.GetRoomData("VaultRoom"), nullptr);
    hideout.SetRoomData("VaultRoom", {3, true, false});
    EXPECT_EQ(*hideout.GetRoomData("VaultRoom"), (Vellgate::Hideout::SerializedHideoutRoomData{3, true, false}));
    hideout.setNewlyUnlocked(true);
    EXPECT_TRUE(hideout.newlyUnlocked());
}

TEST(InAppWrapperTest, HistoryIsAggregatedInFirstPurchaseOrder) {
    InAppSave inApp;
    EXPECT_EQ(inApp.GetPurchaseHistoryAggregated(), "");
    inApp.AddTransactionToHistory("t1", "gems");
    inApp.AddTransactionToHistory("t2", "coins");
    inApp.AddTransactionToHistory("t3", "gems");
    // Gems were bought in t1 and t3, coins in t2. Gems come first because their first purchase is
    // the earlier one, and each entry ends with a semicolon, the last one too.
    EXPECT_EQ(inApp.GetPurchaseHistoryAggregated(), "gems(2);coins(1);");
    // The transaction id must be unique; the product may repeat, as t3 shows.
    EXPECT_THROW(inApp.AddTransactionToHistory("t1", "gems"), Engine::ArgumentError);
    EXPECT_TRUE(inApp.DoesProductExistInHistory("coins"));
}

} // namespace
