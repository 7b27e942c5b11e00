// The vaults over an in-memory save and a fake UTC clock: the kinds' data
// and their loot roll, the vault room's levels, slots and kinds, and the
// vault service's lazy hacking, its refusals and its one-time opening.

#include "../../run/MemorySaveGame.h"
#include "../AssignmentStandIns.h"
#include "../RoomStandIns.h"
#include "analytics/IVaultAnalytics.h"
#include "core/logging/Log.h"
#include "crew/IBonusEffectService.h"
#include "crew/VaultRewardBonusEffect.h"
#include "economy/BudgetedLootTable.h"
#include "economy/CoinLootParameters.h"
#include "economy/VaultInRunLootParameters.h"
#include "engine/base/Errors.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/runtime/Runtime.h"
#include "hideout/IVaultOpeningAssignee.h"
#include "hideout/VaultRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/vaults/VaultKinds.h"
#include "hideout/vaults/VaultParameterStore.h"
#include "hideout/vaults/VaultParameters.h"
#include "hideout/vaults/VaultService.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/SaveTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Hideout::Upgrades::VaultPriceType;
using Hideout::Upgrades::VaultType;
using Hideout::Vaults::VaultParameters;
using Hideout::Vaults::VaultService;

// All times fall on one fixed UTC day, so the difference between two of them is simply the
// difference of their clock values.
DateTime At(int hour, int minute, int second) {
    return DateTime(2026, 3, 10, hour, minute, second, Engine::DateTimeKind::Utc);
}

// Time moves only when a test assigns now. Progress seen after such a change therefore comes from
// the service comparing timestamps, not from real time passing.
class FakeTime final : public Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return now; }
    DateTime now = At(12, 0, 0);
};

// The list borrows its effects. A test that puts a local effect in has to replace or clear the
// list before the next roll reads it.
class Effects final : public Crew::IBonusEffectService {
public:
    const std::vector<const Crew::IBonusEffect*>& ActiveBonusEffects() const override { return list; }
    std::vector<const Crew::IBonusEffect*> list;
};

// Pays into the journal ("name xamount"); refuses while failing.
class JournalLoot final : public Economy::LootParameters {
public:
    JournalLoot(std::string name, std::vector<std::string>& journal) : _journal(&journal) { setName(std::move(name)); }
    std::optional<Economy::Loot> Payout(const Economy::Loot& loot, std::string_view source) override {
        // Throwing before the journal is written means a refused payout leaves no entry, so the
        // journal lists only what was really paid.
        if (failing) throw Engine::InvalidOperationError("refused");
        // The entry ends with the source, as in "Gems x100 VaultService".
        _journal->push_back(name() + " x" + std::to_string(loot.amount()) + " " + std::string(source));
        return loot;
    }
    bool failing = false;

private:
    std::vector<std::string>* _journal;
};

class Robot final : public StandInAssignee, public Hideout::IVaultOpeningAssignee {
public:
    Robot(std::string id, int power) : StandInAssignee(std::move(id)), _power(power) {}
    int hackingPowerProvided() const override { return _power; }
    bool isAssignable() const override { return assignable; }
    bool assignable = true;

private:
    int _power;
};

// Writes to the same journal as the payouts, so one list shows the order of reporting and paying.
class JournalAnalytics final : public Analytics::IVaultAnalytics {
public:
    explicit JournalAnalytics(std::vector<std::string>& journal) : _journal(&journal) {}
    void LogVaultAdded(VaultType type, std::string_view source) override {
        _journal->push_back("added " + Hideout::Upgrades::ToString(type) + " " + std::string(source));
    }
    // An opened Tier1 vault with a total power of 60 and a single count of 0 reads "opened Tier1
    // power 60 counts 0;".
    void LogVaultOpened(const Analytics::VaultOpenedReport& report) override {
        std::string counts;
        for (int count : report.vaultCount)
            counts += std::to_string(count) + ";";
        _journal->push_back("opened " + Hideout::Upgrades::ToString(report.vaultType) + " power " +
                            std::to_string(report.totalRoomHackingPower) + " counts " + counts);
    }
    void LogVaultPurchased(VaultType, std::span<const VaultType>, VaultPriceType,
                           const Analytics::CurrencyAnalyticsItem*) override {}

private:
    std::vector<std::string>* _journal;
};

// Every entry gets the same numbers, so entries in a table differ only in the loot they name.
Economy::BudgetedLootTableEntry Entry(Economy::LootParameters* loot) {
    return Economy::BudgetedLootTableEntry(loot, 1.0f, 1.0f, 0.0f, nullptr);
}

// Builds the vault world in two steps. The constructor sets up content, static providers and the
// error log; Make then creates the room, the vault service and the assignment service. Whatever
// should count as saved before start-up, such as save data, links and the clock, has to be set
// before Make.
class VaultsTest : public ::testing::Test {
protected:
    VaultsTest() {
        // The providers capture this and read the members when called, so the assignment service
        // may still be null here and be filled in by Make. The destructor has to reset them, or
        // they would point at a dead fixture in the next test.
        Persistence::Save::SaveTime::InitializeType([this] { return time; });
        VaultParameters::InitializeType([this] { return effects; });
        Hideout::Vaults::VaultService::InitializeType([this] { return assignments; });
        table._entries = {Entry(&coins), Entry(&gems)};
        tier1._type = VaultType::Tier1;
        tier1._lootTable = &table;
        tier1._packetsToOpen = 1000;
        tier1._budget = 100;
        store->_vaultParameters = {&tier1};
        // The handler writes into errors. Its subscription is the last member and is therefore
        // destroyed first, while errors still exists.
        logged = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level >= Core::Logging::LogLevel::Error) errors.push_back(tag + ": " + std::string(message));
            });
    }
    ~VaultsTest() override {
        Persistence::Save::SaveTime::ResetTypeForTests();
        VaultParameters::ResetTypeForTests();
        Hideout::Vaults::VaultService::ResetTypeForTests();
        // Only the test of the room's states installs this provider, but resetting it here covers
        // that test even when an assertion ends it early.
        Hideout::VaultRoom::ResetTypeForTests();
    }
    // A room whose levels have these slots and base powers, at level 0.
    void MakeRoom(std::vector<int> slots, std::vector<int> powers) {
        // The number of slots entries decides the number of levels, each with an empty price.
        // Powers is read with the same index, so it needs at least as many entries.
        auto& data = kit.Data<Hideout::VaultRoomData>(std::vector<std::vector<Economy::CurrencyItem>>(slots.size()));
        for (std::size_t i = 0; i < slots.size(); ++i) {
            data._upgrades[i]._assigneeSlotAvailable = slots[i];
            data._upgrades[i]._roomHackingPower = powers[i];
        }
        // The four keys are told apart by address, which is how the tests recognise a state.
        data._defaultStateKey = &idle;
        data._lockedStateKey = &locked;
        data._vaultOpeningKey = &opening;
        data._vaultReadyKey = &ready;
        roomData = &data;
        room = kit.Make<Hideout::VaultRoom>(data);
    }
    VaultService& Make(int power = 40) {
        // The power argument counts only when no room exists yet; after an explicit MakeRoom it is
        // ignored. The default room starts at level 0 with one slot, so slot 0 is the only valid
        // index.
        if (!room) MakeRoom({1, 2}, {power, power});
        service = std::make_unique<VaultService>(save, store, time, room, analytics, effects);
        std::vector<Hideout::IAssignee*> all = {&robot};
        assignments = std::make_shared<Hideout::Assignments::AssignmentService>(links, all);
        // The service has to exist before it can be registered, and registering it is what lets
        // the assignment service link robots to it.
        assignments->Register<Hideout::IVaultOpeningAssignee>(service.get());
        return *service;
    }
    int finished = 0;
    // Needs a service, so Make comes first. The caller keeps the returned subscription for as long
    // as it wants finishes counted.
    Engine::Subscription CountFinished() {
        return service->onVaultHackingFinished().Subscribe([this] { ++finished; });
    }

    Engine::Runtime runtime{std::make_unique<Engine::HeadlessClock>()}; // the application's resume event
    std::vector<std::string> journal;
    JournalLoot coins{"Coins", journal};
    JournalLoot gems{"Gems", journal};
    Economy::BudgetedLootTable table;
    VaultParameters tier1;
    // The store holds plain pointers to the vault parameters, so tier1 is declared above it and
    // stays alive longer.
    std::shared_ptr<Hideout::Vaults::VaultParameterStore> store =
        std::make_shared<Hideout::Vaults::VaultParameterStore>();
    std::shared_ptr<MemorySaveGame> save = std::make_shared<MemorySaveGame>();
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    std::shared_ptr<Effects> effects = std::make_shared<Effects>();
    std::shared_ptr<JournalAnalytics> analytics = std::make_shared<JournalAnalytics>(journal);
    std::shared_ptr<MemoryAssignmentsSave> links = std::make_shared<MemoryAssignmentsSave>();
    std::shared_ptr<Hideout::Assignments::AssignmentService> assignments;
    // With the default base power of 40, this robot's 20 brings the total to 60.
    Robot robot{"Robot", 20};
    RoomKit kit;
    Hideout::RoomEffectsStateKey idle, locked, opening, ready;
    Hideout::VaultRoomData* roomData = nullptr;
    std::shared_ptr<Hideout::VaultRoom> room;
    std::unique_ptr<VaultService> service;
    std::vector<std::string> errors;
    Engine::Subscription logged;
};

// The loot budget is (bonus + 1) x budget in single precision, halves to even.
TEST_F(VaultsTest, TheLootBudgetGrowsByTheVaultRewardBonusRoundedHalfToEven) {
    struct Row {
        int budget;
        float bonus;
        int expected;
    };
    // The last two rows land on a half: 5 × 1.5 = 7.5 goes up to 8, and 3 × 1.5 = 4.5 goes down to
    // 4. Rounding halves up would give 5 in the last row.
    for (const Row& row : {Row{100, 0.0f, 100}, Row{100, 0.5f, 150}, Row{5, 0.5f, 8}, Row{3, 0.5f, 4}}) {
        Crew::VaultRewardBonusEffect bonus(row.bonus, "Perk");
        effects->list = {&bonus};
        tier1._budget = row.budget;
        // With one entry and one roll the single loot carries the whole budget, so its amount can
        // be compared with the rolled budget directly.
        table._entries = {Entry(&coins)};
        tier1._rollCountMin = tier1._rollCountMax = 1;
        EXPECT_EQ(tier1.RollBudget(), row.expected) << row.budget << " + " << row.bonus;
        const std::vector<Economy::Loot> loot = tier1.RollLoot();
        ASSERT_EQ(loot.size(), 1u);
        EXPECT_EQ(loot[0].amount(), row.expected);
    }
    // The list still points at the last row's bonus, which ended with the loop, so it has to be
    // emptied before the next roll.
    effects->list.clear();
    tier1._rollCountMin = tier1._rollCountMax = 3;
    EXPECT_EQ(tier1.RollLoot().size(), 3u) << "a fixed roll count";
    // The roll count is drawn anew for each call. Two hundred calls with bounds 1..3 must show 1,
    // 2 and 3 and nothing else.
    tier1._rollCountMin = 1;
    std::set<std::size_t> counts;
    for (int i = 0; i < 200; ++i)
        counts.insert(tier1.RollLoot().size());
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2, 3})) << "both ends included";

    // An empty table is an ordinary result for RollLoot, which returns no loot, but an error for
    // RollSingleLoot, which has to return one.
    table._entries.clear();
    EXPECT_TRUE(tier1.RollLoot().empty());
    EXPECT_THROW(tier1.RollSingleLoot(), Engine::InvalidDataError) << "a checked read, never past the end";
}

// Two entries share the kind Tier1, and the pointer comparison shows that the earlier one wins. A
// kind without an entry gives null, so callers have to check for it.
TEST_F(VaultsTest, TheStoreAnswersTheFirstEntryOfAKindAndPricesAreCurrencyOnlyForCurrency) {
    VaultParameters second;
    second._type = VaultType::Tier1;
    store->_vaultParameters = {&tier1, &second};
    EXPECT_EQ(store->GetVaultParameters(VaultType::Tier1), &tier1);
    EXPECT_EQ(store->GetVaultParameters(VaultType::Tier2), nullptr);
    for (auto [type, currency] : {std::pair{VaultPriceType::None, false}, std::pair{VaultPriceType::AdVideo, false},
                                  std::pair{VaultPriceType::Currency, true}}) {
        tier1._purchasePriceType = type;
        EXPECT_EQ(tier1.purchasePriceIsCurrency(), currency) << static_cast<int>(type);
    }
}

TEST_F(VaultsTest, TheRoomClampsItsLevelAndAnswersSlotsLevelsAndAwardableKinds) {
    // The saved level is set before the room is made, because the room loads it while being built.
    // Five levels make 4 the last index, so 7 becomes 4.
    kit.save->rooms["VaultRoom"].currentLevel = 7;
    MakeRoom({1, 1, 2, 2, 3}, {10, 20, 30, 40, 50});
    EXPECT_EQ(room->maxLevel(), 4);
    EXPECT_EQ(room->currentLevel(), 4) << "a saved 7 loads as the last level";
    EXPECT_EQ(room->roomHackingPower(), 50);
    EXPECT_EQ(room->maxAssigneeSlots(), 3);
    // The slots by level are 1, 1, 2, 2, 3, so two slots are first reached at level 2. No level
    // offers four, which gives -1.
    EXPECT_EQ(room->GetLevelRequiredForSlots(2), 2);
    EXPECT_EQ(room->GetLevelRequiredForSlots(4), -1);
    EXPECT_EQ(Hideout::VaultRoomUpgrade().ToString("Milestones"),
              "VaultRoomUpgrade (slots:0, power:0, lootTable:Milestones)");

    Economy::VaultInRunLootParameters tier2, tier4;
    tier2.vaultType = VaultType::Tier2;
    tier4.vaultType = VaultType::Tier4;
    Economy::BudgetedLootTable milestones;
    // The kinds are listed out of order with coins between them, so the lowest and highest have to
    // be found by comparing kinds and skipping other loot, not by position.
    milestones._entries = {Entry(&tier4), Entry(&coins), Entry(&tier2)};
    // The table goes on level 4 because that is the level the room is at.
    roomData->_upgrades[4]._milestoneRewardLootTable = &milestones;
    EXPECT_EQ(Hideout::Vaults::GetLowestAwardableVaultType(*room), VaultType::Tier2);
    EXPECT_EQ(Hideout::Vaults::GetHighestAwardableVaultType(*room), VaultType::Tier4);
    EXPECT_EQ(Hideout::Vaults::GetHighestPurchasableVaultType(*room), VaultType::Tier4);
    milestones._entries = {Entry(&coins)};
    // Without vault loot the lowest comes back as Tier6 and the highest as Tier1. A lowest above
    // the highest is thus the sign that the table awards no vault.
    EXPECT_EQ(Hideout::Vaults::GetLowestAwardableVaultType(*room), VaultType::Tier6) << "no vault loot";
    EXPECT_EQ(Hideout::Vaults::GetHighestAwardableVaultType(*room), VaultType::Tier1);
}

TEST_F(VaultsTest, TheRoomShowsLockedDefaultOpeningAndReadyStates) {
    VaultService& vaults = Make();
    Hideout::VaultRoom::InitializeType(
        [&vaults] { return std::shared_ptr<Hideout::Upgrades::IVaultService>(std::shared_ptr<void>(), &vaults); });
    vaults.AddVault(VaultType::Tier1, "Test");
    vaults.ActivateVault(VaultType::Tier1);
    // The lock outranks the vault's progress: the same active vault shows as opening once the
    // hideout and the room are unlocked.
    EXPECT_EQ(room->GetCurrentState(), &locked) << "locked even with an active vault";
    kit.UnlockHideout();
    kit.unlocks->Unlock(*room);
    EXPECT_EQ(room->GetCurrentState(), &opening);
    // The vault needs 1000 packets at 100 a second, so it is done after 10 s. The state turns
    // ready from the clock alone, with no processing call in between.
    time->now = At(12, 0, 10);
    EXPECT_EQ(room->GetCurrentState(), &ready);
    vaults.OpenAndClearVault();
    EXPECT_EQ(room->GetCurrentState(), &idle);
}

// 1,000 packets at power 40: 100 packets a second.
TEST_F(VaultsTest, HackingIsAppliedOnDemandFromTheLastUpdateAndFinishesOnce) {
    VaultService& vaults = Make(40);
    auto counted = CountFinished();
    vaults.AddVault(VaultType::Tier1, "Test");
    vaults.ActivateVault(VaultType::Tier1);
    // Each point of power opens 2.5 packets a second, so 40 gives 100 and 1000 packets take 10 s.
    EXPECT_EQ(vaults.CurrentActiveVault()->TimeToUnlock(), TimeSpan::FromSeconds(10));

    time->now = At(12, 0, 4);
    // Processing books 4 s × 100 = 400 packets and moves the update time to 12:00:04. Later
    // progress counts from there, so no second is booked twice.
    vaults.ProcessActiveVault();
    EXPECT_DOUBLE_EQ(save->vaults().activeVault()->packetsOpened(), 400.0);
    EXPECT_EQ(save->vaults().activeVault()->updatedTime(), At(12, 0, 4));

    time->now = At(12, 0, 10);
    // The remaining time is worked out on reading: 600 packets are left from the last update,
    // which is 6 s, and 6 s have passed since. The save is not touched, so the finish event waits
    // for the processing call below.
    EXPECT_EQ(vaults.CurrentActiveVault()->timeRemaining(), TimeSpan()) << "6 s left less the 6 s passed";
    EXPECT_TRUE(vaults.IsVaultReadyToOpen());
    EXPECT_EQ(finished, 0) << "nothing is ticked";
    vaults.ProcessActiveVault();
    EXPECT_DOUBLE_EQ(save->vaults().activeVault()->packetsOpened(), 1000.0);
    EXPECT_EQ(finished, 1);
    time->now = At(12, 0, 20);
    vaults.ProcessActiveVault();
    EXPECT_EQ(finished, 1) << "a finished vault is not updated again";
}

TEST_F(VaultsTest, ARobotAssignedMidwayBooksTheTimeBeforeAtTheOldPower) {
    VaultService& vaults = Make(40);
    vaults.AddVault(VaultType::Tier1, "Test");
    vaults.ActivateVault(VaultType::Tier1);
    // Four seconds have passed that are not booked yet. Assigning has to book them at the old
    // power before the total changes; at the new 150 a second they would give 600 instead of 400.
    time->now = At(12, 0, 4);
    ASSERT_TRUE(vaults.TryAssignToVaultSystem(robot, 0));
    EXPECT_DOUBLE_EQ(save->vaults().activeVault()->packetsOpened(), 400.0) << "12:00:00-04 at 40";
    EXPECT_EQ(vaults.totalRoomHackingPower(), 60);
    time->now = At(12, 0, 6);
    // The two seconds since the assignment run at 60 × 2.5 = 150 a second, so 300 join the 400
    // already booked.
    vaults.ProcessActiveVault();
    EXPECT_DOUBLE_EQ(save->vaults().activeVault()->packetsOpened(), 700.0) << "then 150 a second";
    EXPECT_EQ(vaults.CurrentActiveVault()->TimeToUnlock(), TimeSpan::FromSeconds(10)) << "base power only";

    // The clock now stands 5 s before the last update. The update time has to stay at 12:00:06 as
    // well, or those 5 s would be credited again once the clock catches up.
    time->now = At(12, 0, 1);
    vaults.ProcessActiveVault();
    EXPECT_DOUBLE_EQ(save->vaults().activeVault()->packetsOpened(), 700.0) << "a clock gone back adds nothing";
    EXPECT_EQ(save->vaults().activeVault()->updatedTime(), At(12, 0, 6));
}

TEST_F(VaultsTest, AssignableRobotsAreThoseTheAssignmentServiceKnowsThatCanBeSentNow) {
    VaultService& vaults = Make(40);
    EXPECT_TRUE(vaults.hasAssignableRobots());
    // The flag changes after the service was built and the answer follows, so availability is read
    // at each call and not kept.
    robot.assignable = false;
    EXPECT_FALSE(vaults.hasAssignableRobots()) << "busy or locked";
}

TEST_F(VaultsTest, AtPowerZeroNothingIsHackedAndTheVaultIsNeverReady) {
    VaultService& vaults = Make(0);
    vaults.AddVault(VaultType::Tier1, "Test");
    vaults.ActivateVault(VaultType::Tier1);
    time->now = At(13, 0, 0);
    vaults.ProcessActiveVault();
    EXPECT_DOUBLE_EQ(save->vaults().activeVault()->packetsOpened(), 0.0);
    // A rate of zero has no finite finish, so both times answer the largest span instead of
    // dividing by zero.
    EXPECT_EQ(vaults.CurrentActiveVault()->timeRemaining(), TimeSpan::MaxValue);
    EXPECT_EQ(vaults.CurrentActiveVault()->TimeToUnlock(), TimeSpan::MaxValue);
    EXPECT_FALSE(vaults.IsVaultReadyToOpen());
}

// Every refusal leaves the owned counts and the active vault as they were.
TEST_F(VaultsTest, RefusalsNameTheirCauseAndChangeNothing) {
    struct Row {
        const char* message;
        std::function<void(VaultService&)> call;
    };
    VaultService& vaults = Make();
    vaults.AddVault(VaultType::Tier1, "Test");
    // Activating takes one vault from the pile, so a second one is needed. With it, the refusal to
    // activate Tier1 again can only come from the active vault and not from an empty pile.
    vaults.AddVault(VaultType::Tier1, "Test");
    vaults.ActivateVault(VaultType::Tier1);
    // These are copies taken before the refused calls, so the comparisons below would reveal a
    // change to the saved data.
    const auto owned = save->vaults().ownedVaults();
    const auto active = save->vaults().activeVault();
    // The room has one slot at level 0, so 1 is the first index past the end and -1 lies before
    // the start.
    const std::vector<Row> rows = {
        {"No owned vaults of type: Tier2", [](VaultService& v) { v.ActivateVault(VaultType::Tier2); }},
        {"A vault is already active.", [](VaultService& v) { v.ActivateVault(VaultType::Tier1); }},
        {"slotIndex", [this](VaultService& v) { v.TryAssignToVaultSystem(robot, 1); }},
        {"slotIndex", [this](VaultService& v) { v.TryAssignToVaultSystem(robot, -1); }},
    };
    for (const Row& row : rows) {
        // An argument error is matched by its parameter name and any other engine error by its
        // full text. The narrower catch has to come first, or the general one would take both.
        try {
            row.call(vaults);
            ADD_FAILURE() << row.message << ": no error";
        } catch (const Engine::ArgumentError& e) {
            EXPECT_EQ(e.paramName(), row.message);
        } catch (const Engine::Exception& e) {
            EXPECT_EQ(std::string(e.what()), row.message);
        }
        EXPECT_EQ(save->vaults().ownedVaults(), owned) << row.message;
        EXPECT_EQ(save->vaults().activeVault(), active) << row.message;
    }

    // Each row passes null for exactly one dependency, so the reported name shows which check
    // refused it.
    const std::vector<std::pair<const char*, std::function<void()>>> constructors = {
        {"save", [this] { VaultService(nullptr, store, time, room, analytics, effects); }},
        {"parameterProvider", [this] { VaultService(save, nullptr, time, room, analytics, effects); }},
        {"dateTimeProvider", [this] { VaultService(save, store, nullptr, room, analytics, effects); }},
        {"vaultRoom", [this] { VaultService(save, store, time, nullptr, analytics, effects); }},
    };
    for (const auto& [name, construct] : constructors) {
        try {
            construct();
            ADD_FAILURE() << name << ": no error";
        } catch (const Engine::ArgumentNullError& e) {
            EXPECT_EQ(e.paramName(), name);
        }
    }
    EXPECT_NO_THROW(VaultService(save, store, time, room, nullptr, nullptr)) << "analytics and bonuses may be missing";
}

TEST_F(VaultsTest, OpeningChecksTheRollFirstThenClearsAndPaysEachLootOnce) {
    VaultService& vaults = Make();
    // The inner catch checks the message and throws again, so that the outer macro can check the
    // type.
    EXPECT_THROW(
        {
            try {
                vaults.OpenAndClearVault();
            } catch (const Engine::InvalidOperationError& e) {
                EXPECT_STREQ(e.what(), "No Vault active to open");
                throw;
            }
        },
        Engine::InvalidOperationError);
    EXPECT_TRUE(journal.empty()) << "nothing paid or reported";

    vaults.AddVault(VaultType::Tier1, "Test");
    vaults.ActivateVault(VaultType::Tier1);
    ASSERT_TRUE(vaults.TryAssignToVaultSystem(robot, 0));
    // Adding a vault is journalled too, so the journal is cleared here to leave only what opening
    // writes.
    journal.clear();
    // With no entries the roll comes back empty. Opening has to find that out before it clears
    // anything, or the player would lose the vault for nothing.
    table._entries.clear();
    try {
        vaults.OpenAndClearVault();
        ADD_FAILURE() << "an empty roll opened";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Opened vault (Tier1), but loot was empty, loot table is not configured correctly.");
    }
    EXPECT_TRUE(vaults.IsVaultActive()) << "still active";
    EXPECT_TRUE(journal.empty());

    table._entries = {Entry(&coins), Entry(&gems)};
    // Two rolls over two kinds can give any mix of coins and gems, so the checks below count what
    // was rolled instead of expecting a fixed result.
    tier1._rollCountMin = tier1._rollCountMax = 2;
    coins.failing = true;
    const std::vector<Economy::Loot> loot = vaults.OpenAndClearVault();
    // The returned list is what was rolled, including loot whose payout was refused.
    ASSERT_EQ(loot.size(), 2u);
    EXPECT_FALSE(vaults.IsVaultActive());
    EXPECT_FALSE(save->vaults().activeVault().has_value());
    EXPECT_EQ(vaults.currentAssigneeCount(), 0) << "the robots are freed";
    EXPECT_FALSE(assignments->IsAssigned(robot));
    EXPECT_EQ(vaults.GetVaultCount(VaultType::Tier1), 0) << "nothing returns to the owned pile";
    // This stays true with a count of 0, so it must not be used to ask whether a vault is in
    // stock.
    EXPECT_TRUE(vaults.HasOwnedVault(VaultType::Tier1));
    // The report comes before any payout and still has the power of 60 from the room's 40 and the
    // robot's 20, so it is taken before the robot is freed. The count is 0 because activation had
    // already taken the only vault.
    EXPECT_EQ(journal.front(), "opened Tier1 power 60 counts 0;");
    for (std::size_t i = 0; i < loot.size(); ++i)
        if (loot[i].parameters() == &gems)
            EXPECT_NE(std::find(journal.begin(), journal.end(), "Gems x100 VaultService"), journal.end());
    const auto coinsRolled = static_cast<std::size_t>(std::count_if(
        loot.begin(), loot.end(), [&](const Economy::Loot& rolled) { return rolled.parameters() == &coins; }));
    // Each refused coin loot gives one logged error and does not stop the loop, so gems rolled
    // after it are still paid.
    EXPECT_EQ(errors.size(), coinsRolled) << "each refused payout is logged, the rest paid";
    EXPECT_THROW(vaults.OpenAndClearVault(), Engine::InvalidOperationError) << "no second roll";
}

TEST_F(VaultsTest, AStartUpRebuildsTheActiveVaultAndFillsSlotsFromZero) {
    save->vaults().setActiveVault(Hideout::Upgrades::VaultState(VaultType::Tier1, 1000, 100, At(12, 0, 0)));
    // The link was saved for slot 1, which a level 0 room does not have. The robot lands in slot
    // 0, since slots are filled in order from the start.
    links->SetAssigned("Robot", "VaultService", 1);
    time->now = At(12, 0, 2);
    VaultService& vaults = Make(40);
    ASSERT_NE(vaults.CurrentActiveVault(), nullptr);
    EXPECT_EQ(vaults.currentVaultRoomAssignees()[0], &robot) << "saved slot indexes are not read";
    // The save held 100 packets at 12:00:00. Two seconds at (40 + 20) × 2.5 = 150 a second add
    // 300, giving 400, so the assigned robot's power counts for the time before start-up.
    EXPECT_DOUBLE_EQ(save->vaults().activeVault()->packetsOpened(), 100.0 + 2 * 60 * 2.5);
}

TEST_F(VaultsTest, ASavedVaultOfAKindTheContentLacksIsLoggedAndKeptAsSaved) {
    // The store knows only Tier1, so no active vault can be built for this Tier3 state. The
    // service logs one error and leaves the save alone, which keeps the 10 opened packets for
    // content that has the kind.
    const Hideout::Upgrades::VaultState saved(VaultType::Tier3, 500, 10, At(12, 0, 0));
    save->vaults().setActiveVault(saved);
    VaultService& vaults = Make();
    EXPECT_EQ(vaults.CurrentActiveVault(), nullptr);
    EXPECT_EQ(save->vaults().activeVault(), saved) << "nothing lost";
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
} // namespace Vellgate::Tests
