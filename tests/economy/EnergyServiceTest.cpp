// Energy over the real wallet and save: the start-up catch-up pays the
// cycles completed while the game was closed (and never twice), the
// regeneration routine earns on the trusted clock, buying and videos pay
// at most once, and capacity boosts raise, lower and expire the maximum.

#include "economy/EnergyService.h"

#include "EconomyFixture.h"
#include "HeldAdSystem.h"
#include "core/app/RoutineUtil.h"
#include "economy/CurrencyData.h"
#include "economy/EnergyCurrencyParameters.h"
#include "economy/EnergyData.h"
#include "economy/Wallet.h"
#include "engine/base/TimeZone.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeableEnergySaveData.h"

#include <thread>

namespace EconomyTest {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

// The trusted clock as the energy reads it; the test moves it.
class ManualClock final : public Vellgate::Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return utc; }
    DateTime utc{2026, 3, 2, 12, 0, 0, DateTimeKind::Utc};
};

DateTime Minutes(DateTime from, double minutes) { return from + TimeSpan::FromMinutes(minutes); }

class EnergyServiceTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        energyKind = Kind<Eco::EnergyCurrencyParameters>("Energy", "energy");
        currencies = std::make_shared<Eco::CurrencyData>();
        currencies->_energyParameters = energyKind.get();
        data = std::make_shared<Eco::EnergyData>();
        data->_energyBuyCost = Eco::CurrencyItem(keys.get(), 2);
        data->_energyGainedForPurchase = Eco::CurrencyItem(energyKind.get(), 5);
        data->_energyGainedForAd = Eco::CurrencyItem(energyKind.get(), 1);
        analytics = std::make_shared<RecordingSoftCurrencyAnalytics>(journal);
        Restart();
    }
    void TearDown() override {
        service.reset();
        EconomyFixture::TearDown();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Engine::TimeZone::Reset();
    }
    // A new wallet and service over the same save, as after a restart.
    void Restart() {
        service.reset();
        wallet = std::make_shared<Eco::Wallet>(save, analytics);
        service = std::make_shared<Eco::EnergyService>(data, currencies, wallet, clock, save, ads);
    }
    // The record of a game closed at `closed` with `balance` energy and the
    // running cycle ending `endAfter` minutes later.
    void ClosedWith(int balance, double endAfter) {
        wallet->SetCurrencyAmount(Eco::CurrencyItem(energyKind.get(), balance));
        save->energySaveData().setIsFirstTimePayoutDone(true);
        save->energySaveData().setRegenerateEndTime(Minutes(closed, endAfter));
    }
    int Energy() const { return Balance(energyKind); }
    std::optional<DateTime> End() const { return save->energySaveData().regenerateEndTime(); }

    std::shared_ptr<Eco::EnergyCurrencyParameters> energyKind;
    std::shared_ptr<Eco::CurrencyData> currencies;
    std::shared_ptr<Eco::EnergyData> data;
    std::shared_ptr<RecordingSoftCurrencyAnalytics> analytics;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<HeldAdSystem> ads = std::make_shared<HeldAdSystem>();
    std::shared_ptr<Eco::Wallet> wallet;
    std::shared_ptr<Eco::EnergyService> service;
    DateTime closed{2026, 3, 2, 12, 0, 0, DateTimeKind::Utc};
};

// 10-minute cycles, gain 1, maximum 5; closed with 2 and the cycle ending
// 5 minutes after closing.
TEST_F(EnergyServiceTest, TheCatchUpPaysTheCyclesCompletedWhileClosed) {
    struct Case {
        double reopenedAfter;
        int earned;
        int balance;
        std::optional<double> endAfter; // minutes after closing; none: cleared
        bool regenerating;
    };
    const Case cases[] = {
        {35, 3, 5, 5, false},  // 4 cycles due, 3 fit under the maximum; the old end stays
        {17, 2, 4, 25, true},  // the cycle in progress resumes where it was
        {5, 1, 3, 15, true},   // exactly on the end: that cycle is paid here, the next ends a cycle later
        {2, 0, 2, 5, true},    // nothing due yet: 0 is still reported
        {-60, 0, 2, -50, true} // an end more than a cycle ahead is pulled back to now + 10 min
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reopenedAfter);
        journal.clear();
        ClosedWith(2, 5);
        clock->utc = Minutes(closed, c.reopenedAfter);
        Restart();
        service->Initialize();
        EXPECT_EQ(journal, (Journal{"analytics earned EnergyService [(" + std::to_string(c.earned) + "xEnergy)]"}));
        EXPECT_EQ(Energy(), c.balance);
        EXPECT_EQ(End(), Minutes(closed, *c.endAfter));
        EXPECT_EQ(service->isRegenerating(), c.regenerating);
    }
}

TEST_F(EnergyServiceTest, TheWaitingRoutineEarnsOnceTheStoredEndPassesAndStartsTheNextCycle) {
    ClosedWith(2, 5);
    clock->utc = Minutes(closed, 2);
    service->Initialize();
    Step(3);
    EXPECT_EQ(Energy(), 2);
    clock->utc = Minutes(closed, 5);
    Step();
    EXPECT_EQ(Energy(), 3);
    EXPECT_EQ(End(), Minutes(closed, 15));
    EXPECT_TRUE(service->isRegenerating());
}

// Reopened exactly on the stored end, then filled: the one cycle the
// catch-up resumed is the only one running, so the fill stops it and
// nothing pays past the maximum when its end comes.
TEST_F(EnergyServiceTest, AFillAfterReopeningOnTheEndStopsTheOnlyCycle) {
    ClosedWith(2, 5);
    clock->utc = Minutes(closed, 5);
    service->Initialize();
    service->FillEnergy();
    EXPECT_EQ(Energy(), 5);
    EXPECT_FALSE(service->isRegenerating());
    clock->utc = Minutes(closed, 16);
    Step(3);
    EXPECT_EQ(Energy(), 5);
}

TEST_F(EnergyServiceTest, AFirstLaunchFillsSilentlyAndRegeneratesNothing) {
    service->Initialize();
    EXPECT_EQ(Energy(), 5);
    EXPECT_EQ(End(), std::nullopt);
    EXPECT_FALSE(service->isRegenerating());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(save->energySaveData().isFirstTimePayoutDone());
}

TEST_F(EnergyServiceTest, ARestartAtTheSameInstantPaysNothingMore) {
    ClosedWith(2, 5);
    clock->utc = Minutes(closed, 17);
    service->Initialize();
    ASSERT_TRUE(save->Save());
    save.reset();
    save = StartSave();
    Restart();
    journal.clear();
    service->Initialize();
    EXPECT_EQ(Energy(), 4);
    EXPECT_EQ(journal, (Journal{"analytics earned EnergyService [(0xEnergy)]"}));
}

TEST_F(EnergyServiceTest, StartingARunSpendsTheRunPriceAndStartsRegeneration) {
    service->Initialize();
    journal.clear();
    EXPECT_TRUE(service->TryConsumeEnergy());
    EXPECT_EQ(journal, (Journal{"analytics spent EnergyService StartRun [(1xEnergy)]"}));
    EXPECT_EQ(Energy(), 4);
    EXPECT_EQ(End(), Minutes(clock->utc, 10));
    EXPECT_TRUE(service->isRegenerating());

    wallet->SetCurrencyAmount(Eco::CurrencyItem(energyKind.get(), 0));
    EXPECT_FALSE(service->TryConsumeEnergy());
    EXPECT_EQ(Energy(), 0);
}

TEST_F(EnergyServiceTest, BuyingAtTheMaximumGoesAboveItAndABrokenItemSpendsNothing) {
    service->Initialize();
    wallet->Earn("Test", {Eco::CurrencyItem(keys.get(), 10)});
    journal.clear();
    EXPECT_TRUE(service->TryBuyEnergy());
    EXPECT_EQ(Energy(), 10);
    EXPECT_EQ(Balance(keys), 8);
    EXPECT_FALSE(service->isRegenerating());
    EXPECT_EQ(journal, (Journal{"analytics spent EnergyService EnergyPurchase [(2xKeys)]",
                                "analytics earned EnergyService [(5xEnergy)]"}));

    const Eco::CurrencyItem broken[] = {Eco::CurrencyItem(nullptr, 5), Eco::CurrencyItem(energyKind.get(), 0)};
    for (const auto& gain : broken) {
        data->_energyGainedForPurchase = gain;
        EXPECT_FALSE(service->TryBuyEnergy());
    }
    data->_energyGainedForPurchase = Eco::CurrencyItem(energyKind.get(), 5);
    data->_energyBuyCost = Eco::CurrencyItem(nullptr, 2);
    EXPECT_FALSE(service->TryBuyEnergy());
    EXPECT_EQ(Balance(keys), 8);
    EXPECT_EQ(Energy(), 10);
}

TEST_F(EnergyServiceTest, AVideoPaysOncePerRequestWhateverTheAdSystemRepeats) {
    service->Initialize();
    wallet->SetCurrencyAmount(Eco::CurrencyItem(energyKind.get(), 1));
    journal.clear();
    std::vector<bool> finished;
    service->TryWatchAdForEnergy([&](bool watched) { finished.push_back(watched); });
    ASSERT_EQ(ads->sources, (std::vector<std::string>{"EnergyServiceAdForEnergy"}));
    auto answer = ads->pending.front();
    std::thread([&] { answer(true); }).join(); // off the main thread: not taken
    EXPECT_EQ(Energy(), 1);
    answer(true);
    answer(true);
    EXPECT_EQ(Energy(), 2);
    EXPECT_EQ(finished, (std::vector<bool>{true}));
    EXPECT_EQ(journal, (Journal{"error [EnergyService] Ignored a rewarded-video answer delivered off the main thread",
                                "analytics earned EnergyServiceAdForEnergy [(1xEnergy)]",
                                "warning [EnergyService] Ignored a repeated rewarded-video answer"}));

    service->TryWatchAdForEnergy([&](bool watched) { finished.push_back(watched); });
    ads->pending.back()(false);
    EXPECT_EQ(Energy(), 2);
    EXPECT_EQ(finished, (std::vector<bool>{true, false}));

    // An answer arriving after the service is gone pays nothing and does not crash.
    service->TryWatchAdForEnergy(nullptr);
    auto late = ads->pending.back();
    service.reset();
    late(true);
    EXPECT_EQ(Energy(), 2);
}

TEST_F(EnergyServiceTest, CapacityBoostsRaiseLowerAndExpire) {
    service->Initialize();
    int captured = 0;
    auto changed = service->capacityChanged().Subscribe([&] { ++captured; });
    service->AddEnergyCapacityBoost("Season", 5, std::nullopt);
    EXPECT_EQ(service->maxEnergyAmount(), 10);
    EXPECT_EQ(Energy(), 10);
    service->AddEnergyCapacityBoost("Season", 3, std::nullopt); // lowered: clamped silently
    EXPECT_EQ(service->maxEnergyAmount(), 8);
    EXPECT_EQ(Energy(), 8);
    journal.clear();
    service->AddEnergyCapacityBoost("Season", 5, std::nullopt); // raised: the difference is earned
    EXPECT_EQ(journal, (Journal{"analytics earned EnergyServiceEnergyCapacity [(2xEnergy)]"}));
    EXPECT_EQ(captured, 3);

    service->AddEnergyCapacityBoost("Weekend", 2, Minutes(clock->utc, 60));
    EXPECT_EQ(service->maxEnergyAmount(), 12);
    clock->utc = Minutes(clock->utc, 61);
    EXPECT_EQ(service->maxEnergyAmount(), 10); // the expired boost is dropped on read
    EXPECT_EQ(Energy(), 10);
    int amount = -1;
    std::optional<DateTime> end;
    EXPECT_FALSE(service->TryGetEnergyCapacityBoost("Weekend", amount, end));
    EXPECT_TRUE(service->TryGetEnergyCapacityBoost("Season", amount, end));
    EXPECT_EQ(amount, 5);
    EXPECT_TRUE(service->RemoveEnergyCapacityBoost("Season"));
    EXPECT_EQ(Energy(), 10); // removal does not clamp
}

TEST_F(EnergyServiceTest, TheFullEnergyTimeIsLocalAndCountsCyclesOfTheGain) {
    Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::FromHours(-5)));
    service->Initialize();
    data->_energyGainedPerRegenerateCycle = 2;
    wallet->SetCurrencyAmount(Eco::CurrencyItem(energyKind.get(), 0));
    const DateTime end = Minutes(clock->utc, 4);
    save->energySaveData().setRegenerateEndTime(end);
    const DateTime full = service->GetFullEnergyEndTime();
    EXPECT_EQ(full.kind(), DateTimeKind::Local);
    EXPECT_EQ(full, Minutes(end.ToLocalTime(), 20));
    wallet->SetCurrencyAmount(Eco::CurrencyItem(energyKind.get(), 4));
    EXPECT_EQ(service->GetFullEnergyEndTime(), end.ToLocalTime());
}

// The device's clock is not what energy counts by: an end stored while the
// clock was a day ahead is pulled back to one cycle and pays nothing, and a
// device whose wall clock jumps a day (its zone) while the trusted clock
// stands pays nothing either.
TEST_F(EnergyServiceTest, ADeviceClockADayAheadPaysNothing) {
    ClosedWith(2, 24 * 60 + 5);
    clock->utc = Minutes(closed, 1);
    service->Initialize();
    EXPECT_EQ(Energy(), 2);
    EXPECT_EQ(End(), Minutes(closed, 11));

    Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::FromHours(14)));
    Restart();
    journal.clear();
    service->Initialize();
    Step(2);
    EXPECT_EQ(Energy(), 2);
    EXPECT_EQ(journal, (Journal{"analytics earned EnergyService [(0xEnergy)]"}));
}

} // namespace
} // namespace EconomyTest
