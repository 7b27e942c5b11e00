// The economy as the running game sets it up: after a start-up with the
// real content the currency kinds are registered under their stored ids,
// the catalogue holds every tier without a set-up error, a purchase paid
// through the bound wallet is in the save after a restart, and unlocking
// the players' journey unlocks the micro missions in the same call.

#include "StartupHarness.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppRunState.h"
#include "economy/BudgetedLootTable.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/EnergyCurrencyParameters.h"
#include "economy/EnergyService.h"
#include "economy/FixedAmountLootTable.h"
#include "economy/IEnergyService.h"
#include "economy/IValueConversion.h"
#include "economy/Loot.h"
#include "economy/LootParameterLookup.h"
#include "economy/LootParameters.h"
#include "economy/PurchaseData.h"
#include "economy/PurchaseHandler.h"
#include "economy/UnlockAsset.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "economy/records/IWeightAdjustmentService.h"
#include "persistence/save/ChangeableUnlocksData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "run/IGameController.h"

#include <gtest/gtest.h>

#include <set>

using namespace Vellgate;
using App::Root::Service;
using Tests::StartupHarness;

namespace {

TEST(EconomyStartup, KindsCatalogueWalletAndCascadesAreLive) {
    StartupHarness game("economy");
    std::vector<std::string> errors;
    auto logged = Core::Logging::Log::messageLogged().Subscribe(
        [&](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
            if (level == Core::Logging::LogLevel::Error && (tag == "Wallet" || tag == "PurchaseHandler"))
                errors.push_back(std::string(message));
        });
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);

    auto currencies = Service::Get<Economy::CurrencyData>();
    ASSERT_NE(currencies->coinParameters(), nullptr);
    EXPECT_EQ(&Economy::CoinParameters::Get(), currencies->coinParameters());
    EXPECT_EQ(currencies->coinParameters()->serializableId(), "coins");
    EXPECT_FALSE(currencies->coinParameters()->displayName().empty());
    EXPECT_EQ(Economy::CurrencyParameters::allCurrencies().find("energy")->second.get(),
              static_cast<Economy::CurrencyParameters*>(currencies->energyParameters()));
    EXPECT_EQ(Economy::CurrencyParameters::allCurrencies().size(), 20u);

    auto handler = Service::Get<Economy::PurchaseHandler>();
    EXPECT_EQ(handler->registeredItems().size(), 55u);
    auto wallet = Service::Get<Economy::Wallet>();
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    wallet->Earn("Test", {Economy::CurrencyItem(currencies->coinParameters(), 1000)});
    // The free first tier is owned from the start; the second costs 500.
    auto& tier = Service::Get<Economy::PurchaseData>()->_upgrades.coinMagnet.duration.tiers.at(1);
    bool bought = false;
    handler->TryPurchase<Hideout::Upgrades::UpgradeTier>(
        tier, "Upgrade Element", [&](auto&) { bought = true; }, nullptr, nullptr);
    EXPECT_TRUE(bought);
    EXPECT_EQ(wallet->GetCurrencyAmount(*currencies->coinParameters()), 500);
    EXPECT_TRUE(save->Save());

    auto unlocks = Service::Get<Economy::IUnlockService>();
    auto* journey = Service::Get<App::States::AppLoadingStatePayload>()->playersJourneyUnlockAsset;
    ASSERT_NE(journey, nullptr);
    EXPECT_FALSE(journey->isUnlocked());
    EXPECT_TRUE(unlocks->Unlock(*journey));
    EXPECT_TRUE(save->unlocks().IsUnlocked("MICRO_MISSION_UNLOCK"));
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Content-made reward kinds answer their asset names as stored ids.
    auto lookup = Service::Get<Economy::LootParameterLookup>();
    ASSERT_NE(lookup->TryGet("RooftopsZones"), nullptr);
    EXPECT_TRUE(lookup->TryGet("RooftopsZones")->canBePayedOut());
    EXPECT_TRUE(lookup->TryGet("HideoutUnlock")->canBePayedOut());

    // Each room reward unlocks its bound room, once, under the room's key.
    for (const char* room : {"VaultRoom", "WorkshopRoom", "MissionRoom", "RobotRoom", "ResearchRoom"}) {
        const std::string reward = std::string(room == std::string("WorkshopRoom") ? "Workshop" : room) + "Unlock";
        auto* kind = lookup->TryGet(reward);
        ASSERT_NE(kind, nullptr) << reward;
        EXPECT_TRUE(kind->canBePayedOut()) << reward;
        EXPECT_TRUE(Economy::Loot(kind, 1).Payout("Test").has_value()) << reward;
        EXPECT_TRUE(save->unlocks().IsUnlocked(std::string("HIDEOUT-") + room)) << room;
        EXPECT_FALSE(kind->canBePayedOut()) << reward;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();

    // The content's tables pay in the content's reward kinds, amounts from
    // the budget through the value conversions (a key is worth 40).
    auto conversions = Service::Get<Economy::IValueConversion>();
    EXPECT_EQ(conversions->Convert(*lookup->TryGet("KeysReward"), 80), 2);
    EXPECT_EQ(conversions->Convert(*lookup->TryGet("CoinsReward"), 80), 80);
    const std::set<std::string> milestoneKinds = {"CoinsReward", "KeysReward", "HammersReward"};
    auto milestones = game.database->Load<Economy::BudgetedLootTable>("Economy/LootTables/MilestoneRewards");
    for (const Economy::Loot& loot : milestones->Roll(400, 20)) {
        EXPECT_TRUE(milestoneKinds.count(loot.parameters()->name())) << loot.ToString();
        EXPECT_GE(loot.amount(), 1) << loot.ToString();
    }
    auto vault = game.database->Load<Economy::BudgetedLootTable>("Economy/LootTables/VaultTier3");
    EXPECT_FALSE(vault->Roll(1000, 10).empty());
    auto gift = game.database->Load<Economy::FixedAmountLootTable>("Economy/LootTables/FirstRunGift");
    for (const Economy::Loot& loot : gift->Roll(10))
        EXPECT_TRUE(loot.amount() == 250 || loot.amount() == 1);

    // The downloaded settings carry no adjustments: weights pass unchanged.
    const std::vector<std::string> domains = {"Chunks"};
    EXPECT_EQ(Service::Get<Economy::IWeightAdjustmentService>()->AdjustWeight(domains, "Bus", 2.5f), 2.5f);
}

// The bound energy service is the real one, over the bound wallet and the
// payload's energy data: a first launch fills it, a run start spends one
// through the wallet, and a restart keeps the saved balance and cycle.
TEST(EconomyStartup, EnergyIsFilledOnFirstLaunchAndARunStartSpendsIt) {
    StartupHarness game("energy");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto energy = Service::Get<Economy::IEnergyService>();
    ASSERT_NE(dynamic_cast<Economy::EnergyService*>(energy.get()), nullptr);
    EXPECT_EQ(energy->energyAmount(), 5);
    EXPECT_EQ(energy->maxEnergyAmount(), 5);
    // A returning player's run, which a restart resumes (a tutorial run is
    // never resumed).
    energy.reset();
    ASSERT_TRUE(game.FinishPrimaryTutorial());
    ASSERT_GT(game.StepUntilMenu(600), 0);
    energy = Service::Get<Economy::IEnergyService>();
    EXPECT_EQ(energy->energyAmount(), 5);
    std::vector<std::string> spends;
    auto spent = Service::Get<Economy::Wallet>()->onCurrencySpent().Subscribe(
        [&](const Economy::CurrencyItem& item) { spends.push_back(item.ToString()); });
    ASSERT_TRUE(Service::Get<Run::IGameController>()->TryStartNewRun(Run::RunIntro::Normal, true));
    EXPECT_EQ(spends, (std::vector<std::string>{"(1xEnergy)"}));
    EXPECT_EQ(energy->energyAmount(), 4);
    const auto end = energy->regenerationEndTime();
    ASSERT_TRUE(end.has_value());
    EXPECT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    spent = Engine::Subscription();
    energy.reset();

    // The run it started was never ended: the restart goes back into it,
    // without spending energy again.
    game.Restart();
    const auto inRun = [&game] {
        auto* machine = game.machine();
        return machine && dynamic_cast<App::States::AppRunState*>(machine->currentState());
    };
    for (int frame = 0; frame < 600 && !inRun(); ++frame)
        game.Step();
    ASSERT_TRUE(inRun());
    energy = Service::Get<Economy::IEnergyService>();
    EXPECT_EQ(energy->energyAmount(), 4);
    EXPECT_EQ(energy->regenerationEndTime(), end);
}

} // namespace
