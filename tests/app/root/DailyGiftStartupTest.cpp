// The daily gift as the running game has it: bound at its catalogue row
// over the payload's weekday table and parameters, the save and the
// network clock the test moves. The first start rolls a week of seven
// gifts to the next Monday 00:00 local; today's gift pays once, opens the
// celebration popup and counts for the daily goal that listens to it; a
// claim reaches the file with the next save, so a process killed before
// it comes back with the gift claimable and nothing paid.

#include "SettableNetworkClock.h"
#include "StartupHarness.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/CurrencyParameters.h"
#include "economy/DailyGoalsObjective.h"
#include "economy/IDailyGoalsService.h"
#include "economy/Loot.h"
#include "economy/Wallet.h"
#include "engine/base/TimeZone.h"
#include "engine/platform/VirtualClock.h"
#include "liveops/progression/ChangeableDailyGiftData.h"
#include "liveops/services/progression/DailyGiftSystem.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/IUISystem.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Engine::DateTime;
using Engine::DateTimeKind;
using LiveOps::Progression::DailyGiftSystem;

class DailyGiftStartupTest : public ::testing::Test {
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
    static std::shared_ptr<DailyGiftSystem> Gift() { return Service::Get<DailyGiftSystem>(); }
    static Economy::CurrencyParameters* PaidIn(int day) {
        const auto& loot = Gift()->dailyGiftData()[static_cast<std::size_t>(day)].loot;
        auto* kind = loot ? dynamic_cast<Economy::CurrencyLootParameters*>(loot->parameters()) : nullptr;
        return kind ? kind->currencyType() : nullptr;
    }
    static int Balance(Economy::CurrencyParameters* kind) {
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*kind);
    }
    // Today's claim; what it paid, as text ("" for nothing).
    static std::string ClaimToday() {
        std::string paid = "no answer";
        Gift()->TryClaimDailyGift(Gift()->GetTodayIndex(),
                                  [&paid](const Economy::Loot* loot) { paid = loot ? loot->ToString() : ""; });
        return paid;
    }

    std::shared_ptr<SettableNetworkClock> clock =
        std::make_shared<SettableNetworkClock>(DateTime(2026, 5, 6, 15, 20, 0, DateTimeKind::Utc));
    std::shared_ptr<Engine::VirtualClock> device = std::make_shared<Engine::VirtualClock>(
        DateTime(2026, 5, 6, 15, 20, 0, DateTimeKind::Utc), Engine::TimeSpan::FromSeconds(100));
    StartupHarness game{"dailygift"};
};

TEST_F(DailyGiftStartupTest, TheFirstStartRollsTheShippedWeekAndTodaysGiftPaysOnceWithItsCelebration) {
    auto gift = Gift();
    EXPECT_EQ(Service::Get<LiveOps::Progression::IDailyGiftSystem>().get(), gift.get());
    EXPECT_EQ(gift->GetTodayIndex(), 2);
    EXPECT_EQ(gift->expireTime(), DateTime(2026, 5, 11, 0, 0, 0, DateTimeKind::Utc));
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        ASSERT_TRUE(gift->dailyGiftData()[day].loot.has_value()) << "every weekday of the shipped table pays";
        EXPECT_FALSE(gift->dailyGiftData()[day].claimed());
    }
    EXPECT_FALSE(gift->isUnlocked()) << "no run played yet";
    // The device's clock a week ahead turns nothing: the week follows the
    // network clock.
    device->setUtcNow(device->utcNow() + Engine::TimeSpan::FromDays(7));
    game.Step(3);
    EXPECT_FALSE(gift->RefreshRewardsIfNeeded());
    EXPECT_EQ(gift->GetTodayIndex(), 2);

    Economy::DailyGoalsObjective* goal = nullptr;
    for (const auto& objective : Service::Get<Economy::IDailyGoalsService>()->objectives())
        if (objective->id() == "ClaimDailyGift") goal = objective.get();
    ASSERT_NE(goal, nullptr);
    const int goalBefore = goal->progressCurrent();

    auto* currency = PaidIn(2);
    ASSERT_NE(currency, nullptr);
    const int before = Balance(currency);
    const std::string paid = ClaimToday();
    EXPECT_EQ(paid, gift->dailyGiftData()[2].loot->ToString());
    EXPECT_EQ(ClaimToday(), "");
    EXPECT_EQ(Balance(currency), before + gift->dailyGiftData()[2].loot->amount());
    EXPECT_TRUE(gift->firstDailyGiftCollected());
    EXPECT_EQ(goal->progressCurrent(), goalBefore + 1);
    game.Step(3);
    auto* shown = Service::Get<UI::Core::IUISystem>()->currentPopup();
    EXPECT_NE(dynamic_cast<Onboarding::CelebrationPopup*>(shown), nullptr);
}

TEST_F(DailyGiftStartupTest, AClaimLostWithAKilledProcessIsClaimableAgainAndPaysOnceInTotal) {
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    auto* currency = PaidIn(2);
    ASSERT_NE(currency, nullptr);
    const int before = Balance(currency);
    const std::string paid = ClaimToday();
    ASSERT_FALSE(paid.empty());

    Start(true); // killed before any save
    EXPECT_EQ(Balance(PaidIn(2)), before);
    EXPECT_TRUE(Gift()->isTodayDailyGiftAvailable());
    EXPECT_EQ(ClaimToday(), paid) << "the stored week comes back with the same gift";
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    Start(true);
    EXPECT_EQ(ClaimToday(), "");
    EXPECT_GT(Balance(PaidIn(2)), before);
}

} // namespace
} // namespace Vellgate::Tests
