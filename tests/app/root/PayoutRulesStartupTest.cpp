// The payout rules and the currency spawners as the running game sets them
// up: the content's hammer kind waits for its onboarding step and stops at
// 16, the skin tokens follow their condition tree, the spawners' context
// answers the drone delivery's budget from its content, and the condition
// watcher is bound.

#include "StartupHarness.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/CharacterData.h"
#include "crew/CharacterDataService.h"
#include "crew/ICharacterDataService.h"
#include "economy/CurrencyData.h"
#include "economy/HammerParameters.h"
#include "economy/PurchaseData.h"
#include "economy/RoomTokenParameters.h"
#include "economy/SkinTokenParameters.h"
#include "economy/UpgradeBlueprintParameters.h"
#include "economy/UpgradeTokenParameters.h"
#include "economy/Wallet.h"
#include "economy/WorkshopUnlockLootParameters.h"
#include "economy/conditions/CurrentlyActivePopupCondition.h"
#include "economy/conditions/DroneDeliveryUnlockSeenCondition.h"
#include "economy/conditions/DroneDeliveryUnlockedCondition.h"
#include "economy/conditions/ICondition.h"
#include "economy/conditions/IConditionWatcher.h"
#include "economy/conditions/NewTalentAvailableCondition.h"
#include "economy/conditions/SeasonPassHasGoldPassCondition.h"
#include "economy/records/IUnlockService.h"
#include "engine/loop/Console.h"
#include "hideout/RoomStore.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "interactables/AbstractCurrencySpawner.h"
#include "interactables/ICurrencySpawnerContext.h"
#include "onboarding/OnboardingSaveKey.h"
#include "persistence/save/ChangeableDroneDeliverySaveData.h"
#include "persistence/save/ISaveGame.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(budget.crateCount, 9);
    EXPECT_EQ(budget.maxHammerSpawnsAtOneTime, 1);
    EXPECT_EQ(budget.walletHammers, 16);
    EXPECT_FLOAT_EQ(spawners->GetRequiredRunTimeForHammerSpawn(2), 150.0f);
    EXPECT_GT(spawners->laneChangeSpeedForPickups(), 0.0f);

    EXPECT_NE(Service::Get<Economy::Conditions::IConditionWatcher>(), nullptr);
}

// The leaves over the drone delivery, the season pass, the talents and the
// UI system get their services from the root: each answers without the
// missing-service fault (a faulty leaf logs once and stays false, so the
// save's flag turning the tab-seen leaf true shows its provider is live).
TEST(PayoutRulesStartup, DroneSeasonTalentAndPopupLeavesReachTheirServices) {
    StartupHarness game("condition-leaves");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);

    namespace C = Economy::Conditions;
    C::DroneDeliveryUnlockSeenCondition tabSeen;
    EXPECT_FALSE(tabSeen.isFulfilled());
    Service::Get<Persistence::Save::ISaveGame>()->droneDelivery().setDroneDeliveryTabSeenAfterUnlock(true);
    EXPECT_TRUE(tabSeen.isFulfilled());

    std::vector<std::string> errors;
    Engine::Subscription console = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) errors.push_back(message);
        });
    C::DroneDeliveryUnlockedCondition unlocked;
    C::SeasonPassHasGoldPassCondition gold;
    C::NewTalentAvailableCondition talent;
    EXPECT_FALSE(unlocked.isFulfilled()) << "the drone delivery waits for the dailies";
    EXPECT_FALSE(gold.isFulfilled()) << "no season yet";
    EXPECT_FALSE(talent.isFulfilled()) << "no talent tree yet";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A current-token spawner re-places its token when another runner is
// selected: the running game's spawner context passes on the character
// data service's change, once per change of runner.
TEST(PayoutRulesStartup, TheSpawnerContextAnnouncesAnotherSelectedRunner) {
    StartupHarness game("runner-change");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);

    auto characters = Service::Get<Crew::ICharacterDataService>();
    ASSERT_NE(characters, nullptr);
    Interactables::ICurrencySpawnerContext* spawners = Interactables::AbstractCurrencySpawner::context();
    ASSERT_NE(spawners, nullptr);
    int changes = 0;
    Engine::Subscription changed = spawners->selectedCharacterChanged().Subscribe([&] { ++changes; });
    characters->Select(characters->Get("CharNilo"));
    EXPECT_EQ(changes, 1);
    characters->Select(characters->Get("CharNilo"));
    EXPECT_EQ(changes, 1) << "the same runner again";
    characters->Select(characters->Get("CharAria"));
    EXPECT_EQ(changes, 2);
}

TEST(PayoutRulesStartup, RoomAndUpgradeTokensWaitForTheRooms) {
    StartupHarness game("room-tokens");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);

    auto store = Service::Get<Hideout::RoomStore>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->allRooms()[1], Service::Get<Hideout::WorkshopRoom>());
    Economy::RoomTokenParameters roomTokens;
    Economy::UpgradeTokenParameters upgradeTokens;
    EXPECT_FALSE(roomTokens.allowedToPayout()) << "a fresh save has no room";
    EXPECT_FALSE(upgradeTokens.allowedToPayout());
    Service::Get<Economy::IUnlockService>()->Unlock(*Service::Get<Hideout::WorkshopRoom>());
    EXPECT_TRUE(roomTokens.allowedToPayout());
    EXPECT_TRUE(upgradeTokens.allowedToPayout());
}

// The blueprint kinds of the content reach their services and the handler's
// upgrades their catalogue tiers: the content prices every upgrade and room
// level in coins and room tokens, so nothing needs blueprints and none are
// payable.
TEST(PayoutRulesStartup, UpgradeBlueprintsAskTheUpgradesAndRooms) {
    StartupHarness game("upgrade-blueprints");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);

    auto upgrades = Service::Get<Hideout::Upgrades::UpgradeHandler>();
    ASSERT_NE(upgrades, nullptr);
    EXPECT_EQ(
        upgrades->coinMagnetDuration->tiers().size(),
        Service::Get<App::States::AppLoadingStatePayload>()->purchaseData->upgrades().coinMagnet.duration.tiers.size());
    for (const char* id : {"upgradeBlueprints", "scoreBoostBlueprints"}) {
        SCOPED_TRACE(id);
        const auto found = Economy::CurrencyParameters::allCurrencies().find(id);
        ASSERT_NE(found, Economy::CurrencyParameters::allCurrencies().end());
        auto* kind = dynamic_cast<Economy::UpgradeBlueprintParameters*>(found->second.get());
        ASSERT_NE(kind, nullptr);
        ASSERT_NE(dynamic_cast<Economy::WorkshopUnlockLootParameters*>(kind->_lootParameters), nullptr);
        EXPECT_EQ(kind->NeededAmount(), 0);
        Service::Get<Economy::IUnlockService>()->Unlock(*Service::Get<Hideout::WorkshopRoom>());
        EXPECT_FALSE(kind->allowedToPayout());
    }
}

} // namespace
