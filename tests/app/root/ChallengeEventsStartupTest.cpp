// The challenge events through the real composition root, against the test
// backend's settings and SNTP responder: the loading payload's challenge
// assets as content ships them, and the bound factories making events over
// the served records, the game's save and the trusted clock, whose day
// change (not the device's) restarts the attempts.

#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "app/root/BindingHelpers.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/records/CurrencyItem.h"
#include "engine/platform/VirtualClock.h"
#include "liveops/events/ChangeableChallengeEventSaveData.h"
#include "liveops/services/events/ChallengeEventDataCheck.h"
#include "liveops/services/events/GoldRushChallengeEvent.h"
#include "liveops/services/events/HackBallChallengeEvent.h"
#include "liveops/services/events/Medal.h"
#include "liveops/services/events/TimeTrialChallengeEvent.h"
#include "online/ISynchronizedDateTimeProvider.h"
#include "test-backend/NtpResponder.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using App::Root::Bindings::Unowned;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using namespace LiveOps::Events;

// The network's time: two minutes before midnight of a Saturday.
const DateTime NetworkNow(2024, 3, 9, 23, 58, 0, DateTimeKind::Utc);

class ChallengeEventsStartupTest : public SuiteBackendTest {
protected:
    void SetUp() override {
        SuiteBackendTest::SetUp();
        responder.setTimeSource([] { return static_cast<double>(NetworkNow.ToUnixTimeMilliseconds()) / 1000.0; });
        responder.Start();
        backend->Script("/api/v2/settings", SettingsAnswer(R"({"result": {"timeSettings": {"ntpServers": ["127.0.0.1"]},
            "timeTrialChallengeEvents": {"TimeTrialUnderground": {"freeAttemptsPerDay": 3, "attemptBaseCost": 4,
                "attemptCostIncrement": 1,
                "schedules": [{"start": "2024-03-09T00:00:00Z", "end": "2024-03-12T00:00:00Z"}]}}}})"));
    }
    void TearDown() override { responder.Stop(); }

    // A start whose device clock is two days ahead of the network's.
    void Start(StartupHarness& game) {
        device = std::make_shared<Engine::VirtualClock>(NetworkNow + TimeSpan::FromDays(2), TimeSpan::FromHours(2));
        game.UseTestNetwork(backend->httpUrl("/"), responder.port(), device);
        game.Start();
    }

    Tools::TestBackend::NtpResponder responder;
    std::shared_ptr<Engine::VirtualClock> device;
};

TEST_F(ChallengeEventsStartupTest, TheBoundFactoryMakesTheServedEventAndItsDayIsTheTrustedClocks) {
    StartupHarness game("challenge-events");
    Start(game);
    ASSERT_GT(game.StepUntilMenu(600, true), 0);
    auto clock = Service::Get<Online::ISynchronizedDateTimeProvider>();
    ASSERT_TRUE(clock->isSynchronized());
    ASSERT_LT(clock->utcNow(), DateTime(2024, 3, 10, 0, 0, 0, DateTimeKind::Utc));

    auto payload = Service::Get<App::States::AppLoadingStatePayload>();
    ASSERT_EQ(payload->timeTrialChallengeEventData.size(), 1u);
    auto makeTimeTrial = Service::Get<TimeTrialChallengeEvent::Factory>();
    const auto event = (*makeTimeTrial)(Unowned(payload->timeTrialChallengeEventData[0]));
    EXPECT_EQ(event->id(), "TimeTrialUnderground");
    EXPECT_EQ(event->challengeType(), "TimeTrial");
    EXPECT_EQ(event->freeAttemptsAmount(), 3);
    EXPECT_EQ(event->GetActivePeriod(), Core::Util::TimePeriod(DateTime(2024, 3, 9, 0, 0, 0, DateTimeKind::Utc),
                                                               DateTime(2024, 3, 12, 0, 0, 0, DateTimeKind::Utc)));
    ASSERT_NE(event->gameMode(), nullptr);
    EXPECT_EQ(event->gameMode(), event->gameMode()) << "made once, kept for every run";

    for (int i = 0; i < 4; ++i)
        event->IncrementAttempts();
    EXPECT_EQ(event->attemptsMadeToday(), 4);
    ASSERT_EQ(event->GetAttemptCost().size(), 1u);
    EXPECT_EQ(event->GetAttemptCost().front().count(), 9) << "the second paid attempt: 2 * 4 + 1";
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    EXPECT_EQ(save->timeTrialChallengeEvents().record().at("TimeTrialUnderground").attempts, 4);

    // The device's clock moves a day: nothing changes.
    device->setUtcNow(device->utcNow() + TimeSpan::FromDays(1));
    game.Step();
    EXPECT_EQ(event->attemptsMadeToday(), 4);
    // The game's clock passes midnight: the new day has its free attempts.
    game.realTime += 180.0;
    game.Step();
    EXPECT_EQ(clock->utcNow().date(), DateTime(2024, 3, 10, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(event->attemptsMadeToday(), 0);
    EXPECT_TRUE(event->attemptsFullyRegained());
    EXPECT_TRUE(event->GetAttemptCost().empty());
    EXPECT_EQ(event->nextAttemptsRefresh(), DateTime(2024, 3, 11, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(event->GetActivePeriod());

    // The other kinds' factories follow in their order; their ids have no
    // record in the served settings, so the built-in rules keep them off.
    ASSERT_EQ(payload->goldRushChallengeEventData.size(), 1u);
    ASSERT_EQ(payload->hackBallChallengeEventData.size(), 1u);
    const auto rush =
        (*Service::Get<GoldRushChallengeEvent::Factory>())(Unowned(payload->goldRushChallengeEventData[0]));
    const auto ball =
        (*Service::Get<HackBallChallengeEvent::Factory>())(Unowned(payload->hackBallChallengeEventData[0]));
    EXPECT_EQ(rush->id(), "GoldRushDowntown");
    EXPECT_EQ(ball->id(), "HackAttackDowntown");
    EXPECT_EQ(rush->challengeType(), "GoldRush");
    EXPECT_EQ(ball->challengeType(), "HackBall");
    for (const IChallengeEvent* off :
         {static_cast<const IChallengeEvent*>(rush.get()), static_cast<const IChallengeEvent*>(ball.get())}) {
        EXPECT_EQ(off->freeAttemptsAmount(), 5);
        EXPECT_FALSE(off->GetActivePeriod());
        EXPECT_FALSE(off->GetUpcomingPeriod());
    }
}

// What content ships: one asset per kind under the ids the old saves move
// to, goals the designer rules accept on five shared medals, wood 1 to
// diamond 5, and the time trial's times falling towards the best.
TEST_F(ChallengeEventsStartupTest, TheContentHasOneValidChallengePerKindOverSharedMedals) {
    StartupHarness game("challenge-content");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto payload = Service::Get<App::States::AppLoadingStatePayload>();
    ASSERT_EQ(payload->timeTrialChallengeEventData.size(), 1u);
    ASSERT_EQ(payload->goldRushChallengeEventData.size(), 1u);
    ASSERT_EQ(payload->hackBallChallengeEventData.size(), 1u);
    TimeTrialChallengeEventData& trial = *payload->timeTrialChallengeEventData[0];
    GoldRushChallengeEventData& rush = *payload->goldRushChallengeEventData[0];
    HackBallChallengeEventData& ball = *payload->hackBallChallengeEventData[0];
    EXPECT_EQ(trial.id(), "TimeTrialUnderground");
    EXPECT_EQ(rush.id(), "GoldRushDowntown");
    EXPECT_EQ(ball.id(), "HackAttackDowntown");
    EXPECT_TRUE(trial.descendingGoals());
    EXPECT_FALSE(rush.descendingGoals());
    EXPECT_FALSE(ball.descendingGoals());
    EXPECT_TRUE(ChallengeEventDataCheck::Problems(trial).empty());
    EXPECT_TRUE(ChallengeEventDataCheck::Problems(rush).empty());
    EXPECT_TRUE(ChallengeEventDataCheck::Problems(ball).empty());

    const char* names[] = {"Wood", "Bronze", "Silver", "Gold", "Diamond"};
    ASSERT_EQ(trial.goals().size(), 5u);
    ASSERT_EQ(rush.goals().size(), 5u);
    ASSERT_EQ(ball.goals().size(), 5u);
    for (int tier = 1; tier <= 5; ++tier) {
        SCOPED_TRACE(names[tier - 1]);
        const IMedal* medal = trial.goals()[tier - 1].medal();
        ASSERT_NE(medal, nullptr);
        EXPECT_EQ(medal->id(), names[tier - 1]);
        EXPECT_EQ(medal->tier(), tier);
        EXPECT_NE(medal->celebrationLoot(), nullptr);
        EXPECT_EQ(rush.goals()[tier - 1].medal(), medal) << "one asset per medal";
        EXPECT_EQ(ball.goals()[tier - 1].medal(), medal);
    }
    for (const auto* data : {static_cast<const IEventData*>(&trial), static_cast<const IEventData*>(&rush),
                             static_cast<const IEventData*>(&ball)}) {
        EXPECT_FALSE(data->titleKey().empty());
        EXPECT_FALSE(data->startedReminderKey().empty());
    }
    EXPECT_FALSE(trial.newAttemptsReminderKey().empty());
    EXPECT_FALSE(trial.challengeNameKey().empty());
    EXPECT_NE(trial.runCostCurrency(), nullptr);
}

} // namespace
} // namespace Vellgate::Tests
