// The payout rules and the currency spawners as the running game sets them
// up: the content's hammer kind waits for its onboarding step and stops at
// 16, the skin tokens follow their condition tree, the spawners' context
// answers the drone delivery's budget from its content, and the condition
// watcher is bound.

#include <gtest/gtest.h>

#include "StartupHarness.h"
#include "economy/CurrencyData.h"
#include "economy/HammerParameters.h"
#include "economy/SkinTokenParameters.h"
#include "economy/Wallet.h"
#include "economy/conditions/ICondition.h"
#include "economy/conditions/IConditionWatcher.h"
#include "interactables/AbstractCurrencySpawner.h"
#include "interactables/ICurrencySpawnerContext.h"
#include "onboarding/OnboardingSaveKey.h"

using namespace Vellgate;
using App::Root::Service;
using Tests::StartupHarness;

namespace {

TEST(PayoutRulesStartup, HammersSkinTokensAndTheSpawnerContextAreLive) {
    StartupHarness game("payout-rules");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);

    auto currencies = Service::Get<Economy::CurrencyData>();
    Economy::HammerParameters* hammers = currencies->hammerParameters();
    ASSERT_NE(hammers, nullptr);
    ASSERT_NE(hammers->_requiredOnboarding, nullptr);
    EXPECT_EQ(hammers->maxHammers(), 16);
    EXPECT_FALSE(hammers->allowedToPayout()) << "before the hammer onboarding step";
    hammers->_requiredOnboarding->setCompleted(true);
    auto wallet = Service::Get<Economy::Wallet>();
    wallet->SetCurrencyAmount({hammers, 15});
    EXPECT_TRUE(hammers->allowedToPayout());
    wallet->SetCurrencyAmount({hammers, 16});
    EXPECT_FALSE(hammers->allowedToPayout());

    auto& skinTokens = Economy::SkinTokenParameters::Get();
    ASSERT_NE(skinTokens._payoutCondition, nullptr);
    EXPECT_EQ(skinTokens._payoutCondition->ToString(), "(HideoutUnlock is unlocked) and (total runs > 2)");
    EXPECT_FALSE(skinTokens.allowedToPayout());

    Interactables::ICurrencySpawnerContext* spawners = Interactables::AbstractCurrencySpawner::context();
    ASSERT_NE(spawners, nullptr);
    EXPECT_EQ(spawners->CurrencyFor(Interactables::CurrencySpawnMode::Hammer), hammers);
    EXPECT_EQ(spawners->KindOf(hammers), Interactables::CurrencySpawnKind::Hammer);
    EXPECT_FALSE(spawners->AllowedToPayout(hammers));
    const Interactables::HammerBudget budget = spawners->hammerBudget();
    EXPECT_EQ(budget.crateCount, 16);
    EXPECT_EQ(budget.maxHammerSpawnsAtOneTime, 1);
    EXPECT_EQ(budget.walletHammers, 16);
    EXPECT_FLOAT_EQ(spawners->GetRequiredRunTimeForHammerSpawn(2), 150.0f);
    EXPECT_GT(spawners->laneChangeSpeedForPickups(), 0.0f);

    EXPECT_NE(Service::Get<Economy::Conditions::IConditionWatcher>(), nullptr);
}

} // namespace
