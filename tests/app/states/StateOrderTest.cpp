/*
 * Checks what entering the game over and menu states does, and in which order. The fixture's fakes
 * write their calls into one order list, so saving, rebuilding and paying out can be compared
 * across objects. Each test clears that list after the run has started, or reads it straight after
 * start-up.
 */
#include "RunStateFixture.h"
#include "economy/CoinParameters.h"
#include "economy/TokenParameters.h"

#include <gmock/gmock.h>

namespace Vellgate::Tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The states' own entries do the work, so a change nested in an entry
// (game over -> menu) runs after what came before it in that entry.
TEST_F(RunStateFixture, GameOverKillsFeedbackThenHandsTheRunToItsModeThenTheMenuSavesAndRebuilds) {
    auto run = Prepare();
    Start();
    order.clear();
    EndToGameOver();

    // Game over hands on to the menu from within its own entry, so save and rebuild follow the
    // work done before that.
    EXPECT_THAT(order, ElementsAre("kill", "HandleGameOver", "save", "rebuild"));
    EXPECT_TRUE(InApp<App::States::AppMenuState>());
    ASSERT_EQ(mode->gameOvers().size(), 1u);
    EXPECT_EQ(mode->gameOvers()[0], run.get());
}

TEST_F(RunStateFixture, AStoppedRunPaysItsCurrenciesOutBeforeTheSaveAndRebuildsWithoutAGameOver) {
    Economy::CoinParameters coins;
    coins._serializableId = "coins";
    Economy::TokenParameters tokens;
    tokens._serializableId = "tokens";
    auto run = Prepare();
    Start();
    run->runData()->AddCurrency(coins, 25);
    run->runData()->AddCurrency(tokens, 0);
    std::vector<std::string> paid;
    auto gained = wallet->onCurrencyGained().Subscribe([&](Economy::CurrencyParameters& kind, int count) {
        paid.push_back(kind._serializableId + ":" + std::to_string(count));
    });
    // Puts the payout into the shared order list, which shows below that the wallet is filled
    // before the save.
    auto changed = wallet->onChanged().Subscribe([&](const std::string& source) {
        paid.push_back(source);
        order.push_back("earn");
    });
    order.clear();
    QuitToMenu();

    // Tokens of 0 are not paid: one wallet call, for the coins.
    EXPECT_THAT(paid, ElementsAre("coins:25", "RunEndByPause"));
    EXPECT_EQ(wallet->GetCurrencyAmount(coins), 25);
    EXPECT_THAT(order, ElementsAre("earn", "save", "rebuild"));
    EXPECT_THAT(mode->gameOvers(), IsEmpty());
}

TEST_F(RunStateFixture, EarnCurrencyPaysOnlyPositiveAmounts) {
    Economy::CoinParameters coins;
    coins._serializableId = "coins";
    auto* menu = machine().GetState<App::States::AppMenuState>();
    int calls = 0;
    auto changed = wallet->onChanged().Subscribe([&](const std::string&) { ++calls; });
    // Zero and negative amounts return without touching the wallet, so onChanged stays silent; a
    // negative one isn't taken off the balance.
    menu->EarnCurrency(&coins, 0);
    menu->EarnCurrency(&coins, -3);
    EXPECT_EQ(calls, 0);
    menu->EarnCurrency(&coins, 4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(wallet->GetCurrencyAmount(coins), 4);
}

TEST_F(RunStateFixture, TheMenuAfterLoadingWaitsForTheAgeGateAndSavesNothing) {
    // The fixture's start-up entered the menu from loading.
    EXPECT_TRUE(InApp<App::States::AppMenuState>());
    // The gate still holds its callback, so nothing has been saved or rebuilt yet.
    EXPECT_TRUE(static_cast<bool>(ageGate.pending));
    EXPECT_THAT(order, IsEmpty());
    EXPECT_EQ(saveGame.saves, 0);
}

} // namespace
} // namespace Vellgate::Tests
