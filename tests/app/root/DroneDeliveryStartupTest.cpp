// The drone delivery as the running game has it: bound at its catalogue
// row over the payload's grid (3 x 3, three empty crates), made by its
// loading step and ticking on the central updater, on a network clock the
// test moves. Once the hammers' onboarding step is done a grid is rolled;
// a crate opened reaches the file with the next regular save together with
// its spent hammer, so a process killed before that save loses both and
// never the reward without the hammer. The device's clock plays no part;
// a restart after midnight rolls the grid over once, with its report.

#include "SettableNetworkClock.h"
#include "StartupHarness.h"
#include "analytics/DailyMenuAnalytics.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/CurrencyParameters.h"
#include "economy/HammerParameters.h"
#include "economy/Loot.h"
#include "economy/Wallet.h"
#include "engine/base/TimeZone.h"
#include "engine/platform/VirtualClock.h"
#include "liveops/services/progression/DroneDeliveryData.h"
#include "liveops/services/progression/DroneDeliveryManager.h"
#include "onboarding/OnboardingSaveKey.h"
#include "persistence/save/ChangeableDroneDeliverySaveData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Engine::DateTime;
using Engine::DateTimeKind;
using LiveOps::Progression::DroneDeliveryManager;

class DroneDeliveryStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan::Zero));
        SettableNetworkClock::BindInstead(game.settings, clock);
        game.settings.deviceClock = device;
        Start(false);
    }
    void TearDown() override { Engine::TimeZone::Reset(); }
    void Start(bool restart) {
        if (restart) game.Restart();
        else game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
    }
    static std::shared_ptr<DroneDeliveryManager> Drones() { return Service::Get<DroneDeliveryManager>(); }
    static void CompleteTheHammerOnboarding() {
        Service::Get<App::States::AppLoadingStatePayload>()->droneDeliveryData->requiredOnboarding->setCompleted(true);
    }
    static int Balance(Economy::CurrencyParameters* kind) {
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*kind);
    }
    static Economy::CurrencyParameters* Hammers() { return Service::Get<Economy::CurrencyData>()->hammerParameters(); }
    // The first crate that holds a reward.
    // The currency a crate's reward pays in.
    static Economy::CurrencyParameters* PaidIn(int crate) {
        const auto reward = Drones()->GetLootAt(crate);
        auto* kind = reward ? dynamic_cast<Economy::CurrencyLootParameters*>(reward->parameters()) : nullptr;
        return kind ? kind->currencyType() : nullptr;
    }
    static int RewardedCrate() {
        for (int i = 0; i < Drones()->crateCount(); ++i)
            if (Drones()->GetLootAt(i)) return i;
        return -1;
    }
    static std::vector<std::string> Reports() {
        auto analytics =
            std::dynamic_pointer_cast<Analytics::DailyMenuAnalytics>(Service::Get<Analytics::IDailyMenuAnalytics>());
        std::vector<std::string> names;
        if (analytics)
            for (const auto& event : analytics->recorded())
                names.push_back(event.name + " " + event.parameters.at("UnopenedBoxCount"));
        return names;
    }
    static Persistence::Save::ChangeableDroneDeliverySaveData& Record() {
        return Service::Get<Persistence::Save::ISaveGame>()->droneDelivery();
    }

    std::shared_ptr<SettableNetworkClock> clock =
        std::make_shared<SettableNetworkClock>(DateTime(2026, 5, 6, 12, 0, 0, DateTimeKind::Utc));
    std::shared_ptr<Engine::VirtualClock> device = std::make_shared<Engine::VirtualClock>(
        DateTime(2026, 5, 6, 12, 0, 0, DateTimeKind::Utc), Engine::TimeSpan::FromSeconds(100));
    StartupHarness game{"dronedelivery"};
};

TEST_F(DroneDeliveryStartupTest, TheHammerOnboardingRollsTheShippedGridAndItsCratesPayOnce) {
    auto drones = Drones();
    EXPECT_FALSE(drones->droneDeliveryUnlocked());
    EXPECT_TRUE(Record().droneDeliveryLootTable().empty());
    EXPECT_EQ(drones->gridWidth(), 3);
    EXPECT_EQ(drones->gridHeight(), 3);

    CompleteTheHammerOnboarding();
    ASSERT_TRUE(drones->droneDeliveryUnlocked());
    ASSERT_EQ(drones->currentLootTable().size(), 9u);
    int empty = 0;
    for (const auto& crate : drones->currentLootTable())
        empty += crate ? 0 : 1;
    EXPECT_EQ(empty, 3);
    EXPECT_EQ(drones->expireTime(), DateTime(2026, 5, 7, 0, 0, 0, DateTimeKind::Utc));

    // Hammers of a run reach the wallet: the notice goes up.
    drones->SetNewHammersSeen();
    Service::Get<Economy::Wallet>()->Earn("Run", {Economy::CurrencyItem(Hammers(), 2)});
    EXPECT_FALSE(drones->newHammersSeen());
    const int crate = RewardedCrate();
    ASSERT_GE(crate, 0);
    auto* currency = PaidIn(crate);
    ASSERT_NE(currency, nullptr);
    const int before = Balance(currency);
    const auto paid = drones->OpenCrate(crate);
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(Balance(currency), before + paid->amount());
    EXPECT_FALSE(drones->OpenCrate(crate).has_value());
    EXPECT_EQ(Balance(Hammers()), 1);

    // The device's clock moving a day changes nothing: the grid follows
    // the network clock.
    device->setUtcNow(device->utcNow() + Engine::TimeSpan::FromDays(1));
    game.Step(3);
    EXPECT_EQ(drones->expireTime(), DateTime(2026, 5, 7, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(drones->IsCrateOpen(crate));
    EXPECT_TRUE(Reports().empty());
}

// The regular save carries the opened crate and its spent hammer together;
// a process killed after it comes back with both and pays nothing again.
TEST_F(DroneDeliveryStartupTest, ACrateOpenedAndSavedStaysOpenAndPaidAcrossAKill) {
    CompleteTheHammerOnboarding();
    Service::Get<Economy::Wallet>()->Earn("Run", {Economy::CurrencyItem(Hammers(), 1)});
    const int crate = RewardedCrate();
    ASSERT_GE(crate, 0);
    ASSERT_NE(PaidIn(crate), nullptr);
    // Read by stored id: a new start loads new kinds.
    const std::string currencyId = PaidIn(crate)->serializableId();
    auto stored = [&currencyId] {
        return Service::Get<Persistence::Save::ISaveGame>()->inventory().GetCurrencyCount(currencyId);
    };
    ASSERT_TRUE(Drones()->OpenCrate(crate).has_value());
    const int paidBalance = stored();
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());

    Start(true);
    EXPECT_TRUE(Drones()->IsCrateOpen(crate));
    EXPECT_EQ(Balance(Hammers()), 0);
    EXPECT_EQ(stored(), paidBalance);
    EXPECT_FALSE(Drones()->OpenCrate(crate).has_value());
    EXPECT_EQ(stored(), paidBalance);
}

// Killed before the save: the crate is closed again and the hammer is
// back, and nothing of the reward stayed; opening it again pays once.
TEST_F(DroneDeliveryStartupTest, AKillBeforeTheSaveLosesTheOpeningAndTheHammerTogether) {
    CompleteTheHammerOnboarding();
    Service::Get<Economy::Wallet>()->Earn("Run", {Economy::CurrencyItem(Hammers(), 1)});
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    const int crate = RewardedCrate();
    ASSERT_GE(crate, 0);
    const auto reward = Drones()->GetLootAt(crate);
    const std::string paid = reward->ToString();
    const std::string currencyId = PaidIn(crate)->serializableId();
    auto stored = [&currencyId] {
        auto save = Service::Get<Persistence::Save::ISaveGame>();
        return std::vector<int>{save->inventory().GetCurrencyCount("hammers"),
                                save->inventory().GetCurrencyCount(currencyId)};
    };
    const std::vector<int> before = stored();
    ASSERT_TRUE(Drones()->OpenCrate(crate).has_value());
    ASSERT_NE(stored(), before);

    Start(true);
    EXPECT_FALSE(Drones()->IsCrateOpen(crate));
    EXPECT_EQ(stored(), before);
    const auto again = Drones()->OpenCrate(crate);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->ToString(), paid);
    EXPECT_EQ(Balance(Hammers()), 0);
}

// A start after the stored midnight rolls the grid over once: the report
// of the old grid, a fresh grid to the next midnight, the hammers emptied.
TEST_F(DroneDeliveryStartupTest, ARestartAfterMidnightRollsTheGridOverOnce) {
    CompleteTheHammerOnboarding();
    Service::Get<Economy::Wallet>()->Earn("Run", {Economy::CurrencyItem(Hammers(), 2)});
    ASSERT_TRUE(Drones()->OpenCrate(0) || Drones()->IsCrateOpen(0));
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());

    clock->time = DateTime(2026, 5, 7, 0, 30, 0, DateTimeKind::Utc);
    Start(true);
    game.Step(5);
    EXPECT_EQ(Reports(), std::vector<std::string>{"DroneDeliveryReport 8"});
    EXPECT_EQ(Drones()->expireTime(), DateTime(2026, 5, 8, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(Drones()->IsCrateOpen(0));
    EXPECT_EQ(Balance(Hammers()), 0);
}

} // namespace
} // namespace Vellgate::Tests
