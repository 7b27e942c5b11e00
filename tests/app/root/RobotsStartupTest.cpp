// The robots through the real composition root: the service over the
// payload's robots, the assignees in the order characters then robots, a
// robot reward paid twice, and a level-up that reaches the file only with
// the save that follows it.

#include "StartupHarness.h"
#include "core/logging/Log.h"
#include "crew/ICharacterDataService.h"
#include "crew/RobotParameters.h"
#include "crew/robots/RobotData.h"
#include "crew/robots/RobotParameterStore.h"
#include "crew/robots/RobotService.h"
#include "economy/CurrencyParameters.h"
#include "economy/Loot.h"
#include "economy/RobotLootParameters.h"
#include "economy/Wallet.h"
#include "hideout/assignments/AssignmentService.h"
#include "persistence/save/ChangeableRobotSaveData.h"
#include "persistence/save/ISaveGame.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// Wraps the harness with accessors that look the service up on each call and store nothing, so the
// same object can be used before and after a restart.
struct RobotGame {
    explicit RobotGame(const char* name) : game(name) {}

    // Needed after Start and again after each Restart, before the services are used; false means
    // that the menu did not come up within 600 steps.
    bool Menu() { return game.StepUntilMenu(600) > 0; }
    Crew::Robots::RobotService& robots() { return *Service::Get<Crew::Robots::RobotService>(); }
    Persistence::Save::ISaveGame& save() { return *Service::Get<Persistence::Save::ISaveGame>(); }
    Economy::Wallet& wallet() { return *Service::Get<Economy::Wallet>(); }
    // Gives -1 for an id that no currency has, which keeps it apart from an empty balance of 0.
    int Balance(const char* storedId) {
        for (const auto& [id, currency] : Economy::CurrencyParameters::allCurrencies())
            if (id == storedId) return wallet().GetCurrencyAmount(*currency);
        return -1;
    }

    StartupHarness game;
};

TEST(RobotsStartup, TheServiceListsThePayloadsRobotsAfterTheCharactersAsAssignees) {
    RobotGame g("robots-bound");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    // The interface and the concrete class have to lead to one object, or an unlock made through
    // one would not show through the other. The cast makes both sides pointers to the interface
    // before they are compared.
    EXPECT_EQ(Service::Get<Crew::IRobotService>().get(), static_cast<Crew::IRobotService*>(&g.robots()));
    std::vector<std::string> ids;
    for (const Crew::IRobotData* robot : g.robots().GetRobots())
        ids.push_back(robot->id());
    // The test has unlocked nothing, so GetRobots lists locked robots as well, unlike
    // GetUnlockedRobots.
    EXPECT_EQ(ids, (std::vector<std::string>{"RobotBolt", "RobotSpark", "RobotRivet"}));

    auto assignments = Service::Get<Hideout::Assignments::AssignmentService>();
    std::vector<std::string> assignees;
    for (const Hideout::IAssignee* assignee : assignments->GetAssignees<Hideout::IAssignee>())
        assignees.push_back(assignee->assigneeId());
    const std::size_t characters = Service::Get<Crew::ICharacterDataService>()->GetCharacters().size();
    // Fatal on purpose: the range below starts at the index of the first robot and needs the full
    // length. With 5 characters it would compare the entries 5, 6 and 7 with the robot ids.
    ASSERT_EQ(assignees.size(), characters + 3);
    EXPECT_EQ(std::vector<std::string>(assignees.begin() + static_cast<std::ptrdiff_t>(characters), assignees.end()),
              ids);
}

TEST(RobotsStartup, ARobotRewardPaidTwiceUnlocksOnceAndSaysSo) {
    RobotGame g("robots-reward");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    std::vector<std::string> errors;
    // Subscribed before the first payout, so the list also shows that the first one logs no error.
    // Messages below Error are left out.
    Engine::Subscription logged = Core::Logging::Log::messageLogged().Subscribe(
        [&](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
            if (level >= Core::Logging::LogLevel::Error) errors.emplace_back(message);
        });
    auto store = Service::Get<Crew::Robots::RobotParameterStore>();
    Economy::RobotLootParameters& reward = store->GetLootParameter(*store->GetParametersFor("RobotSpark"));
    // The same reward object is paid twice. The first payout returns a value and the second
    // returns none and logs the error, while the robot stays at level 1: a duplicate does not
    // count as a level-up.
    EXPECT_TRUE(Economy::Loot(&reward, 1).Payout("Test").has_value());
    EXPECT_FALSE(Economy::Loot(&reward, 1).Payout("Test").has_value());
    EXPECT_EQ(errors, (std::vector<std::string>{"Robot was paid out twice!?"}));
    EXPECT_EQ(g.robots().GetRobot("RobotSpark").level(), 1);
    ASSERT_EQ(g.robots().GetUnlockedRobots().size(), 1u);
}

// A level bought and then a kill before the next save leaves the level and
// the balances as saved; after the save, one charge and the new level.
TEST(RobotsStartup, ALevelUpReachesTheFileOnlyWithTheNextSave) {
    RobotGame g("robots-level");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    g.robots().GetRobot("RobotBolt").Unlock();
    for (const auto& [id, currency] : Economy::CurrencyParameters::allCurrencies())
        if (id == "coins" || id == "robotBlueprints")
            g.wallet().Earn("Test", {Economy::CurrencyItem(currency.get(), 1000)});
    // Saves the unlock and the earned money as the state to fall back to, and the balances are
    // noted from it.
    ASSERT_TRUE(g.save().Save());
    const int coins = g.Balance("coins");
    const int blueprints = g.Balance("robotBlueprints");
    std::optional<std::vector<Economy::CurrencyItem>> cost;

    // This purchase is meant to be lost: the restart follows without a save.
    ASSERT_TRUE(g.robots().GetRobot("RobotBolt").TryLevelUp(cost));
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_EQ(g.robots().GetRobot("RobotBolt").level(), 1);
    EXPECT_EQ(g.Balance("coins"), coins);
    EXPECT_EQ(g.Balance("robotBlueprints"), blueprints);

    // The same purchase again in the new start, possible because the restart brought back the
    // money. It fills cost anew, so the price summed below is the one that was charged and saved.
    ASSERT_TRUE(g.robots().GetRobot("RobotBolt").TryLevelUp(cost));
    // The price names this start's currency objects: read it before the restart.
    int coinPrice = 0;
    int blueprintPrice = 0;
    // Sorts each item into one of two sums: an item in coins goes to coinPrice and any other to
    // blueprintPrice.
    for (const Economy::CurrencyItem& item : *cost)
        (item.type()->serializableId() == "coins" ? coinPrice : blueprintPrice) += item.count();
    ASSERT_TRUE(g.save().Save());
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    // Reads the level from the loaded save data and not from the robot, to show what the file
    // itself carried over.
    EXPECT_EQ(g.save().robots().robots()->at("RobotBolt").level(), 2);
    EXPECT_EQ(g.Balance("coins"), coins - coinPrice);
    EXPECT_EQ(g.Balance("robotBlueprints"), blueprints - blueprintPrice);
    // Without this check a price with no blueprints would let the blueprint balance above pass
    // while proving nothing.
    EXPECT_GT(blueprintPrice, 0);
}

} // namespace
} // namespace Vellgate::Tests
