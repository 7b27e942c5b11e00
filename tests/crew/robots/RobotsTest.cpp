// Robots over an in-memory save: levels and stars, the level-up price and
// purchase, unlocking, the start-up repair, the upgradable badge, the
// service's lists and the parameter store's reward kinds and table.

#include "../../hideout/AssignmentStandIns.h"
#include "../../hideout/JournalStandIns.h"
#include "../../hideout/RoomStandIns.h"
#include "../../run/MemorySaveGame.h"
#include "core/logging/Log.h"
#include "crew/RobotEvolutions.h"
#include "crew/RobotParameters.h"
#include "crew/abilities/EffectiveAbilityParameters.h"
#include "crew/abilities/NoAbility.h"
#include "crew/robots/RobotData.h"
#include "crew/robots/RobotParameterStore.h"
#include "crew/robots/RobotService.h"
#include "economy/CoinParameters.h"
#include "economy/FixedAmountLootTable.h"
#include "economy/RobotBlueprintParameters.h"
#include "economy/RobotLootParameters.h"
#include "hideout/ColorAffinity.h"
#include "hideout/RobotRoom.h"
#include "hideout/assignments/AssignmentService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using Economy::CurrencyItem;
using Economy::CurrencyParameters;
using Persistence::Save::RobotState;

// A wallet with one balance per currency that checks every item of a
// price on its own, as a payer of separate items would.
class BalanceWallet final : public Economy::IWallet {
public:
    explicit BalanceWallet(Journal& journal) : _journal(&journal) {}
    // Each item is compared with the full balance. A price of {30 red, 30 red} passes with 40 red,
    // since 30 fits twice on its own, whereas a single item of 60 is refused. A robot must
    // therefore merge its blueprints before it asks.
    bool CanSpend(std::span<const CurrencyItem> currency) const override {
        for (const CurrencyItem& item : currency)
            if (Balance(item.type()) < item.count()) return false;
        return true;
    }
    bool TrySpend(std::string_view source, std::string_view purchaseName,
                  std::span<const CurrencyItem> currency) override {
        // The whole price is checked before anything is taken, so a refusal leaves both the
        // balances and the journal untouched.
        if (!CanSpend(currency)) return false;
        // An entry reads like "RobotData 'RobotBolt Level 10' 101 60": source, purchase name, then
        // the counts in the order of the price.
        std::string entry = std::string(source) + " '" + std::string(purchaseName) + "'";
        for (const CurrencyItem& item : currency) {
            balances[item.type()] -= item.count();
            entry += " " + std::to_string(item.count());
        }
        _journal->push_back(entry);
        return true;
    }
    int GetCurrencyAmount(CurrencyParameters& type) const override { return Balance(&type); }
    // A currency without an entry counts as 0, and the lookup adds none to the map.
    int Balance(const CurrencyParameters* type) const {
        const auto found = balances.find(type);
        return found == balances.end() ? 0 : found->second;
    }
    std::map<const CurrencyParameters*, int> balances;

private:
    Journal* _journal;
};

// Sets up three robots that share one table of 30 levels, with a wallet, room, assignments and
// snapshots around them. Tests write levels straight into the in-memory save and then build a
// service over it, because the start-up repair runs during construction. Building another service
// over the same save stands for a restart. Payments and snapshots go to one journal, which makes
// their order checkable.
class RobotsTest : public ::testing::Test {
protected:
    RobotsTest() {
        red.displayName = "ColorRed";
        blue.displayName = "ColorBlue";
        redShared._blueprintType = &redBlueprints;
        redShared._colorAffinity = &red;
        blueShared._blueprintType = &blueBlueprints;
        blueShared._colorAffinity = &blue;
        ability._ability = &noAbility;
        // Four efficiencies give the ability tiers 0 to 3, one for each star count that 30 levels
        // can reach.
        ability._efficiencies = {0.0f, 0.1f, 0.2f, 0.3f};
        // Level n + 1 costs 101 coins, 30 generic and 30 own blueprints.
        for (int level = 1; level <= 30; ++level) {
            std::vector<CurrencyItem> price;
            // A row's price is what it costs to reach that level, so level 1 has none. The red
            // blueprints stand in the table of the blue robot too, which has to turn them into its
            // own kind.
            if (level > 1) price = {{&coins, 101}, {&genericBlueprints, 30}, {&redBlueprints, 30}};
            rows.emplace_back(0, 10 * level, price);
        }
        table._evolutions.emplace_back(rows);
        // The order of these calls is the order in the store: tests reach the robots as
        // parameters[0] and [1], and a tie for the highest level goes to the earlier one.
        Add("RobotBolt", redShared, true);
        Add("RobotSpark", blueShared, true);
        Add("RobotRivet", redShared, false);
        // SetMultiplier writes to entry 0, so this one upgrade has to exist before a test calls
        // it.
        roomData._upgrades.emplace_back();
        room = rooms.Make<Hideout::RobotRoom>(roomData);
        // These callbacks belong to the RobotData type, not to one robot, and read the fixture's
        // members when called. A test can therefore change the wallet's balances after its service
        // is built.
        Crew::Robots::RobotData::InitializeType([this] { return wallet; }, [this] { return assignments; },
                                                [this] { return room; }, [this] { return snapshots; });
        logged = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level >= Core::Logging::LogLevel::Error) errors.push_back(tag + ": " + std::string(message));
            });
    }
    // The type-wide callbacks capture this fixture. They are reset here, before the members are
    // destroyed, so that none is left pointing at a dead object.
    ~RobotsTest() override { Crew::Robots::RobotData::ResetTypeForTests(); }

    void Add(const std::string& id, Crew::RobotSharedParameters& shared, bool enabled) {
        auto robot = std::make_unique<Crew::RobotParameters>();
        robot->setName(id);
        robot->_displayName = id;
        robot->_sharedParameters = &shared;
        robot->_levelsInfo = &table;
        robot->_enabled = enabled;
        robot->_abilityParameters = &ability;
        // The store gets the raw pointer before the move below empties the local one. The object
        // stays at its address, owned by the parameters list, which is declared before the store
        // and so outlives it.
        store._robots.push_back(robot.get());
        parameters.push_back(std::move(robot));
    }
    void Save(const std::string& id, int level) {
        auto& states = save.robots().robots();
        // The map is optional and absent in a save without robots, so it is created on first use.
        // Saving the same id again replaces the level.
        if (!states) states.emplace();
        states->insert_or_assign(id, RobotState(level));
    }
    std::unique_ptr<Crew::Robots::RobotService> Service() {
        return std::make_unique<Crew::Robots::RobotService>(&store, &save);
    }
    void SetMultiplier(float multiplier) { roomData._upgrades[0]._coinPriceMultiplier = multiplier; }
    // Sets the balances instead of adding to them. Generic blueprints stay at 0, so a price that
    // still listed them as their own item could not be paid.
    void Fund(int coinCount, int ownBlueprints) {
        wallet->balances[&coins] = coinCount;
        wallet->balances[&redBlueprints] = ownBlueprints;
    }

    Economy::CoinParameters coins;
    Economy::RobotBlueprintParameters genericBlueprints;
    Economy::RobotBlueprintParameters redBlueprints;
    Economy::RobotBlueprintParameters blueBlueprints;
    Hideout::ColorAffinity red;
    Hideout::ColorAffinity blue;
    Crew::RobotSharedParameters redShared;
    Crew::RobotSharedParameters blueShared;
    Crew::Abilities::NoAbility noAbility;
    Crew::Abilities::EffectiveAbilityParameters ability;
    std::vector<Crew::RobotEvolutionLevel> rows;
    Crew::RobotEvolutions table;
    std::vector<std::unique_ptr<Crew::RobotParameters>> parameters;
    Crew::Robots::RobotParameterStore store;
    MemorySaveGame save;
    RoomKit rooms;
    Hideout::RobotRoomData roomData;
    std::shared_ptr<Hideout::RobotRoom> room;
    Journal journal;
    // Wallet and snapshots write to the same journal, which must be declared before them.
    std::shared_ptr<BalanceWallet> wallet = std::make_shared<BalanceWallet>(journal);
    std::shared_ptr<JournalSnapshots> snapshots = std::make_shared<JournalSnapshots>(journal);
    std::shared_ptr<MemoryAssignmentsSave> links = std::make_shared<MemoryAssignmentsSave>();
    NamedAssignment mission{"MissionA"};
    // Runs as a member initializer and uses the links and the mission, so both have to stay
    // declared above it.
    std::shared_ptr<Hideout::Assignments::AssignmentService> assignments = [this] {
        auto service =
            std::make_shared<Hideout::Assignments::AssignmentService>(links, std::vector<Hideout::IAssignee*>{});
        service->Register(&mission);
        return service;
    }();
    std::vector<std::string> errors;
    // Last member, hence destroyed first: the handler writes to the error list above.
    Engine::Subscription logged;
};

TEST_F(RobotsTest, StarsAbilityAndPowersFollowTheSavedLevel) {
    struct Row {
        int level;
        int stars;
        bool starNextLevel;
        int tier;
    };
    // The rows sit on both sides of a star. Every tenth level gives one, so level 9 has none but
    // gets one next, level 10 has one, and level 30 has three with no level left to gain.
    for (const Row& row :
         {Row{1, 0, false, 0}, Row{9, 0, true, 0}, Row{10, 1, false, 1}, Row{19, 1, true, 1}, Row{30, 3, false, 3}}) {
        Save("RobotBolt", row.level);
        auto service = Service();
        const Crew::IRobotData& robot = service->GetRobot("RobotBolt");
        EXPECT_EQ(robot.stars(), row.stars) << row.level;
        EXPECT_EQ(robot.giveStarNextLevel(), row.starNextLevel) << row.level;
        EXPECT_EQ(robot.ability(), &ability.Get(row.tier)) << row.level;
        EXPECT_EQ(robot.missionPowerProvided(), 10 * row.level);
        EXPECT_EQ(robot.hackingPowerProvided(), robot.missionPowerProvided());
        EXPECT_EQ(robot.hasNextLevel(), row.level < 30);
    }
    // This robot has no saved level. It provides no power, yet its possible stars still come from
    // the table: 30 levels make 3.
    EXPECT_EQ(Service()->GetRobot("RobotSpark").missionPowerProvided(), 0);
    EXPECT_EQ(Service()->GetRobot("RobotSpark").maxStars(), 3);
}

TEST_F(RobotsTest, ThePriceRoundsTheRoomsCoinsUpAndChargesEveryBlueprintAsTheRobotsOwn) {
    Save("RobotBolt", 5);
    Save("RobotSpark", 5);
    auto service = Service();
    struct Row {
        float multiplier;
        int coinCount;
    };
    // 101 coins at 0.5 are 50.5 and round up to 51. At 0 the coin item stays in the price with a
    // count of 0. The 30 generic and 30 own blueprints become one item of 60, which the multiplier
    // does not touch. One service serves all rows, so the multiplier must be read afresh for each
    // price.
    for (const Row& row : {Row{0.5f, 51}, Row{1.0f, 101}, Row{0.0f, 0}}) {
        SetMultiplier(row.multiplier);
        EXPECT_EQ(*service->GetRobot("RobotBolt").GetCostToLevelUp(),
                  (std::vector<CurrencyItem>{{&coins, row.coinCount}, {&redBlueprints, 60}}))
            << row.multiplier;
    }
    // The blue robot pays the red blueprints of the table in blue ones.
    EXPECT_EQ(*service->GetRobot("RobotSpark").GetCostToLevelUp(),
              (std::vector<CurrencyItem>{{&coins, 0}, {&blueBlueprints, 60}}));
    // At the last level there is no next row, so the price is an empty optional. Callers have to
    // test it before reading it.
    Save("RobotBolt", 30);
    EXPECT_FALSE(Service()->GetRobot("RobotBolt").GetCostToLevelUp());
}

TEST_F(RobotsTest, ALevelUpSpendsOnceStoresTheLevelAndTellsTheService) {
    Save("RobotBolt", 9);
    auto service = Service();
    std::vector<std::string> leveled;
    Engine::Subscription heard = service->onRobotLeveledUp().Subscribe(
        [&](const Crew::RobotLeveledUpEventArgs& args) { leveled.push_back(args.robotData->id()); });
    Crew::IRobotData& robot = service->GetRobot("RobotBolt");
    std::optional<std::vector<CurrencyItem>> cost;

    // 30 generic + 30 own blueprints are one price of 60: 40 cannot pay it.
    Fund(101, 40);
    // With 40 blueprints, two separate items of 30 would each pass the wallet's check. The refusal
    // shows that one item of 60 was asked for.
    EXPECT_FALSE(robot.canLevelUp());
    EXPECT_FALSE(robot.TryLevelUp(cost));
    // The price is handed out even when the level-up is refused.
    EXPECT_EQ(*cost, (std::vector<CurrencyItem>{{&coins, 101}, {&redBlueprints, 60}}));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(robot.level(), 9);

    // Busy on a mission: refused with nothing spent.
    Fund(101, 60);
    // The balances now cover the price exactly, so the assignment is the one thing left that can
    // refuse.
    links->SetAssigned("RobotBolt", "MissionA", 0);
    EXPECT_FALSE(robot.TryLevelUp(cost));
    EXPECT_TRUE(journal.empty());
    links->RemoveAssigned("RobotBolt");

    EXPECT_TRUE(robot.TryLevelUp(cost));
    // One payment, named after the level being reached, and then one snapshot. The two refused
    // attempts left no entries.
    EXPECT_EQ(journal, (Journal{"RobotData 'RobotBolt Level 10' 101 60", "snapshot RobotLeveledUp"}));
    EXPECT_EQ(leveled, (std::vector<std::string>{"RobotBolt"}));
    EXPECT_EQ(save.robots().robots()->at("RobotBolt").level(), 10);
    EXPECT_EQ(robot.stars(), 1);
    EXPECT_EQ(wallet->Balance(&redBlueprints), 0);
}

TEST_F(RobotsTest, TheFirstUnlockEverRaisesTheVaultFlagAndEachUnlockListsTheRobotAsNew) {
    auto service = Service();
    EXPECT_TRUE(service->GetUnlockedRobots().empty());
    EXPECT_EQ(service->GetUnlockedRobotWithHighestLevel(), nullptr);
    service->GetRobot("RobotSpark").Unlock();
    // The flag is cleared by hand after the first unlock, so that the check further down can tell
    // whether a later unlock raises it again.
    EXPECT_TRUE(save.vaults().firstRobotUnlockUnseen());
    save.vaults().setFirstRobotUnlockUnseen(false);
    // The disabled robot, unlocked by a reward, is listed until the next start.
    service->GetRobot("RobotRivet").Unlock();
    // A repeated unlock changes nothing: the level stays 1 and the robot is listed once.
    service->GetRobot("RobotRivet").Unlock();
    EXPECT_FALSE(save.vaults().firstRobotUnlockUnseen());
    EXPECT_EQ(save.robots().robots()->at("RobotRivet").level(), 1);
    EXPECT_TRUE(save.inventory().IsNew("RobotRivet"));
    std::vector<std::string> unlocked;
    for (const Crew::IRobotData* robot : service->GetUnlockedRobots())
        unlocked.push_back(robot->id());
    EXPECT_EQ(unlocked, (std::vector<std::string>{"RobotSpark", "RobotRivet"}));
    // Bolt shares the red kind but is still locked, so the answer rests on Rivet alone. The
    // generic kind is no robot's own and never matches.
    EXPECT_TRUE(service->IsAnyRobotWithBlueprintUnlocked(&redBlueprints));
    EXPECT_FALSE(service->IsAnyRobotWithBlueprintUnlocked(&genericBlueprints));

    // The save still holds Rivet at level 1, but a new service leaves the disabled robot out of
    // the unlocked list, and with it the last unlocked red one. GetRobots still counts all three.
    auto restarted = Service();
    ASSERT_EQ(restarted->GetUnlockedRobots().size(), 1u);
    EXPECT_EQ(restarted->GetUnlockedRobots()[0]->id(), "RobotSpark");
    EXPECT_FALSE(restarted->IsAnyRobotWithBlueprintUnlocked(&redBlueprints));
    EXPECT_EQ(restarted->GetRobots().size(), 3u);
}

TEST_F(RobotsTest, TheHighestUnlockedRobotIsTheFirstOfTheHighestLevel) {
    Save("RobotBolt", 4);
    Save("RobotSpark", 4);
    // Both are at level 4 and Bolt comes first in the store, so a later robot has to be strictly
    // higher to win.
    EXPECT_EQ(Service()->GetUnlockedRobotWithHighestLevel()->id(), "RobotBolt");
    Save("RobotSpark", 5);
    EXPECT_EQ(Service()->GetUnlockedRobotWithHighestLevel()->id(), "RobotSpark");
}

TEST_F(RobotsTest, StartUpRepairsASavedLevelTheTableDoesNotHold) {
    struct Row {
        int saved;
        std::optional<int> after;
        std::vector<std::string> logged;
    };
    const std::string invalid = "RobotData: The saved state for RobotBolt is invalid";
    // Level 0 is removed with two messages, 31 and 99 are cut to the table's 30 with one, and the
    // bounds 1 and 30 pass in silence.
    for (const Row& row : {Row{0, std::nullopt, {invalid, "RobotData: Level <= 0. Resetting."}}, Row{1, 1, {}},
                           Row{30, 30, {}}, Row{31, 30, {invalid}}, Row{99, 30, {invalid}}}) {
        save.robots().setRobots(std::nullopt);
        Save("RobotBolt", row.saved);
        // Cleared before the service is built, since the repair logs during construction.
        errors.clear();
        auto service = Service();
        EXPECT_EQ(errors, row.logged) << row.saved;
        EXPECT_EQ(service->GetRobot("RobotBolt").robotLevel(), row.after) << row.saved;
        // The last entry removed takes the map with it.
        EXPECT_EQ(save.robots().robots().has_value(), row.after.has_value()) << row.saved;
    }
    // A robot reset to locked can be unlocked again.
    Save("RobotBolt", 0);
    auto service = Service();
    service->GetRobot("RobotBolt").Unlock();
    EXPECT_EQ(service->GetRobot("RobotBolt").level(), 1);
}

TEST_F(RobotsTest, TheUpgradableBadgeRisesFallsWithTheWalletAndRisesAgain) {
    Save("RobotBolt", 2);
    auto service = Service();
    Crew::IRobotData& robot = service->GetRobot("RobotBolt");
    Fund(101, 60);
    EXPECT_TRUE(robot.newlyUpgradeable());
    // Asked twice on purpose: reading the badge does not put it out.
    EXPECT_TRUE(robot.newlyUpgradeable());
    // One blueprint short of 60 is enough to drop the badge, and it returns once the price can be
    // paid again.
    Fund(101, 59);
    EXPECT_FALSE(robot.newlyUpgradeable());
    Fund(101, 60);
    EXPECT_TRUE(robot.newlyUpgradeable());
    // Being seen puts the badge out although the robot can still be paid for.
    robot.WasSeen();
    EXPECT_FALSE(robot.newlyUpgradeable());
}

TEST_F(RobotsTest, TheStoreMakesOneRewardKindPerRobotAndTheResearchTableOfItsEnabledRobots) {
    // Only red has an entry. Its null flow still counts as found, so Bolt logs nothing, while blue
    // Spark logs an error and gets its reward kind all the same.
    store._celebrationData = {{&red, nullptr}};
    Economy::RobotLootParameters& bolt = store.GetLootParameter(*parameters[0]);
    EXPECT_EQ(&store.GetLootParameter(*parameters[0]), &bolt);
    EXPECT_EQ(bolt.robotType(), parameters[0].get());
    EXPECT_TRUE(errors.empty());
    store.GetLootParameter(*parameters[1]);
    EXPECT_EQ(errors, (std::vector<std::string>{"RobotParameterStore: No flow found for color affinity: ColorBlue"}));

    const Economy::FixedAmountLootTable& research = store.dynamicRobotLootTable();
    EXPECT_EQ(&store.dynamicRobotLootTable(), &research);
    // Two entries for three robots: Rivet is disabled and left out. The entries point to the
    // reward kinds made above and not to new ones.
    ASSERT_EQ(research.entries().size(), 2u);
    EXPECT_EQ(research.entries()[0].lootParameters(), &bolt);
    EXPECT_EQ(research.entries()[0].weight(), 3.0f);
    EXPECT_EQ(research.entries()[0].amount(), 1);
    EXPECT_EQ(research.entries()[1].lootParameters(), &store.GetLootParameter(*parameters[1]));
}

TEST_F(RobotsTest, ConstructionNamesWhatIsMissing) {
    Crew::Robots::RobotService service(&store, &save);
    EXPECT_THROW(service.GetRobot("Nobody"), Engine::ArgumentError);
    // Returns the parameter name carried by the null-argument error. If nothing is thrown the
    // result is empty and the comparison fails, and an error of another type escapes and fails the
    // test.
    auto named = [](auto make) {
        try {
            make();
        } catch (const Engine::ArgumentNullError& error) {
            return std::string(error.paramName());
        }
        return std::string();
    };
    EXPECT_EQ(named([&] { Crew::Robots::RobotData(parameters[0].get(), nullptr, &service); }), "save");
    EXPECT_EQ(named([&] { Crew::Robots::RobotData(nullptr, &save, &service); }), "parameters");
    EXPECT_EQ(named([&] { Crew::Robots::RobotData(parameters[0].get(), &save, nullptr); }), "robotEventInvoker");
    // Lists Bolt a second time. Two robots with one id must stop the service from being built.
    store._robots.push_back(parameters[0].get());
    EXPECT_THROW(Service(), Engine::ArgumentError);
}

} // namespace
} // namespace Vellgate::Tests
