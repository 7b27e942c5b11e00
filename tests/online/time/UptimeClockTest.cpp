// The trusted clock: its three starts (true clock synchronised, a stored
// anchor of the same boot, the device clock), a synchronisation writing the
// anchor and shared by overlapping calls, a restart on the same boot and on
// another, a platform without a boot id, a failing storage, and the debug
// clock's stored offset.

#include "TimeFixture.h"
#include "online/DebugDateTimeProvider.h"
#include "online/UptimeDateTimeProvider.h"

using namespace TimeTests;
using Online::UptimeDateTimeProvider;

namespace {

const Engine::DateTime T0(2024, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc);
const Engine::TimeSpan Day = Engine::TimeSpan::FromDays(1);

class UptimeClock : public ::testing::Test {
protected:
    void SetUp() override { RegisterOnlineTypes(); }

    std::unique_ptr<UptimeDateTimeProvider> Start(std::shared_ptr<Online::ISynchronizedDateTimeProvider> trueClock) {
        return std::make_unique<UptimeDateTimeProvider>(storage, device, std::move(trueClock), clock,
                                                        [this] { return realtime; });
    }
    // Real time passes for the engine and the device alike.
    void Pass(double seconds) {
        realtime += seconds;
        clock->AdvanceSeconds(seconds);
    }

    std::shared_ptr<Engine::VirtualClock> clock =
        std::make_shared<Engine::VirtualClock>(T0, Engine::TimeSpan::FromHours(3));
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>(clock);
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::shared_ptr<ScriptedTrueClock> trueClock = std::make_shared<ScriptedTrueClock>(clock);
    double realtime = 0.0;
    LogJournal journal;
};

TEST_F(UptimeClock, SynchronisesOnceForOverlappingCallsAndStoresTheBootAnchor) {
    auto trusted = Start(trueClock);
    EXPECT_FALSE(trusted->isSynchronized());
    EXPECT_EQ(trusted->utcNow(), T0);
    auto first = trusted->SynchronizeAsync();
    auto second = trusted->SynchronizeAsync();
    EXPECT_EQ(trueClock->calls, 1);
    Pass(2);
    trueClock->Finish(Day);
    EXPECT_TRUE(trusted->isSynchronized());
    EXPECT_EQ(trusted->utcNow(), T0 + Engine::TimeSpan::FromSeconds(2) + Day);
    const auto* state = storage->Get<UptimeDateTimeProvider::State>("uptimeData");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->bootId, "boot-1");
    EXPECT_EQ(state->bootTime, T0 + Day - Engine::TimeSpan::FromHours(3));
    // The wall clock moved by the user changes nothing from now on.
    clock->setUtcNow(T0 - Day);
    Pass(1);
    EXPECT_EQ(trusted->utcNow(), T0 + Engine::TimeSpan::FromSeconds(3) + Day);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(UptimeClock, ARestartOnTheSameBootIsTrustedAtOnceAndAnotherBootIsNot) {
    {
        auto trusted = Start(trueClock);
        (void)trusted->SynchronizeAsync();
        trueClock->Finish(Day);
        ASSERT_TRUE(trusted->isSynchronized());
    }
    // The game restarts an hour later on the same boot, offline, with the
    // wall clock set back a year.
    Pass(3600);
    clock->setUtcNow(T0 - Engine::TimeSpan::FromDays(365));
    realtime = 0;
    auto offline = std::make_shared<ScriptedTrueClock>(clock);
    auto restarted = Start(offline);
    EXPECT_TRUE(restarted->isSynchronized());
    EXPECT_EQ(restarted->utcNow(), T0 + Day + Engine::TimeSpan::FromHours(1));

    device->bootId = "boot-2";
    auto rebooted = Start(offline);
    EXPECT_FALSE(rebooted->isSynchronized());
    EXPECT_EQ(rebooted->utcNow(), clock->utcNow());
}

TEST_F(UptimeClock, ATrueClockAlreadySynchronisedIsTakenAtConstruction) {
    trueClock->skew = Engine::TimeSpan::FromMinutes(5);
    trueClock->synced = true;
    realtime = 7;
    auto trusted = Start(trueClock);
    EXPECT_TRUE(trusted->isSynchronized());
    EXPECT_EQ(trusted->utcNow(), T0 + Engine::TimeSpan::FromMinutes(5));
}

TEST_F(UptimeClock, FailuresKeepTheAnchorAndSayWhy) {
    // No boot id: never stored.
    device->bootId.clear();
    auto trusted = Start(trueClock);
    (void)trusted->SynchronizeAsync();
    trueClock->Finish(Day);
    EXPECT_TRUE(trusted->isSynchronized());
    EXPECT_TRUE(storage->items.empty());

    // The true clock failing: nothing changes, and the failure is the true
    // clock's to report (it knows whether it asked anyone), not repeated.
    auto unsynced = std::make_shared<ScriptedTrueClock>(clock);
    auto second = Start(unsynced);
    (void)second->SynchronizeAsync();
    EXPECT_TRUE(second->isSynchronizing());
    unsynced->Finish(std::nullopt);
    EXPECT_FALSE(second->isSynchronizing());
    EXPECT_FALSE(second->isSynchronized());
    EXPECT_EQ(second->utcNow(), T0);
    EXPECT_TRUE(journal.lines.empty());
    // Nor does a clock without a true one report a synchronisation it
    // never attempted.
    (void)Start(nullptr)->SynchronizeAsync();
    EXPECT_TRUE(journal.lines.empty());

    // A storage that cannot write: the anchor in memory still holds.
    device->bootId = "boot-1";
    storage->failSaves = true;
    auto another = std::make_shared<ScriptedTrueClock>(clock);
    auto third = Start(another);
    (void)third->SynchronizeAsync();
    another->Finish(Day);
    EXPECT_TRUE(third->isSynchronized());
    EXPECT_EQ(third->utcNow(), T0 + Day);
    ASSERT_EQ(journal.lines.size(), 1u);
    EXPECT_EQ(journal.lines[0], "UptimeDateTimeProvider: Exception: Disk full");
}

TEST_F(UptimeClock, TheDebugClockStoresItsOffsetAndDeletesItWhenNeutral) {
    auto trusted = std::shared_ptr<Online::IDateTimeProvider>(Start(trueClock));
    {
        Online::DebugDateTimeProvider debug(storage, trusted, clock);
        debug.setOffset(Engine::TimeSpan::FromHours(2));
        debug.Save();
        EXPECT_EQ(debug.utcNow(), T0 + Engine::TimeSpan::FromHours(2));
    }
    Online::DebugDateTimeProvider restored(storage, trusted, clock);
    EXPECT_EQ(restored.offset(), Engine::TimeSpan::FromHours(2));
    restored.Reset();
    EXPECT_TRUE(storage->ItemExists("debugDateTimeData"));
    restored.Save();
    EXPECT_FALSE(storage->ItemExists("debugDateTimeData"));
    EXPECT_THROW(Online::DebugDateTimeProvider(nullptr, trusted, clock), Engine::ArgumentNullError);
}

} // namespace
