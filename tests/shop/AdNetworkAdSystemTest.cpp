// The ad network ad system over the rewarded-video stand-in, with real time
// in the test's hands: the load back-off, the availability poll, consent
// into the request configuration and placement id, the kill switch, the
// missing placement id and the network's failures. Plays and their popups
// are tested through the app's root.

#include "shop/AdNetworkAdSystem.h"

#include "FixedOnlineSettings.h"
#include "core/app/IDeviceLocaleProvider.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/timing/IDispatcher.h"
#include "engine/base/Errors.h"
#include "engine/platform/ManualExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/runtime/Runtime.h"
#include "shop/AdContentRating.h"
#include "shop/IPartnerNetworkSettings.h"
#include "shop/RequestBackoff.h"
#include "shop/RewardedAdWrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Vellgate;
using Shop::AdContentRating;
using Shop::RequestBackoff;

using Calls = std::vector<std::vector<std::string>>;

// Checks the load back-off, the rating tables and the ad system that uses both. The plain tests
// come first; the fixture then builds the ad system over a recording SDK whose jobs wait in a
// manual executor. Time is a plain number the tests advance, read by the system through a
// callback, so waits can be compared exactly. Control runs from Init through the SDK's queued jobs
// and the frames, and results are read from the journal, the partner's calls, the analytics events
// and the logged errors.
TEST(RequestBackoffTest, EachAttemptWaitsTwoToItsCountCappedAtTheMaximum) {
    struct Row {
        float max;
        std::uint32_t attempts;
        float wait;
    };
    // With a maximum of 30, four attempts wait 2^4 = 16 s, while five would give 32 and are cut to
    // 30. The 40-attempt row checks that a large exponent still ends at the cap.
    const std::vector<Row> rows{
        {30, 0, 1}, {30, 1, 2},  {30, 2, 4},  {30, 3, 8}, {30, 4, 16},      {30, 5, 30},      {30, 40, 30},
        {10, 3, 8}, {10, 4, 10}, {10, 9, 10}, {1, 1, 1},  {3600, 11, 2048}, {3600, 12, 3600},
    };
    double now = 100.0;
    for (const Row& row : rows) {
        RequestBackoff backoff([&] { return now; });
        EXPECT_LE(backoff.remainingBackoffTime(), 0.0f) << "a first load may go at once";
        backoff.setMaxBackoffTime(row.max);
        backoff.setAttempts(row.attempts);
        EXPECT_FLOAT_EQ(backoff.remainingBackoffTime(), row.wait) << row.max << " " << row.attempts;
    }
}

TEST(RequestBackoffTest, ADownloadedMaximumOutsideOneToAnHourMeansThirty) {
    double now = 0.0;
    RequestBackoff backoff([&] { return now; });
    for (float bad : {0.0f, 0.99f, 3600.5f, -5.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
        // Setting 7 first tells a fall back to 30 apart from a bad value that is merely ignored,
        // which would leave 7.
        backoff.setMaxBackoffTime(7.0f);
        backoff.setMaxBackoffTime(bad);
        EXPECT_EQ(backoff.maxBackoffTime(), 30.0f) << bad;
    }
    // An hour itself is still accepted, so the upper bound is inclusive.
    backoff.setMaxBackoffTime(3600.0f);
    EXPECT_EQ(backoff.maxBackoffTime(), 3600.0f);
}

TEST(AdContentRatingTest, TheStoresTablesAndTheirCeilings) {
    struct Row {
        int age;
        std::string android;
        std::string apple;
    };
    // The two stores place their age limits differently: age 8 is PG in the Android table but G in
    // the Apple one, and age 17 is T against MA.
    for (const Row& row : std::vector<Row>{
             {17, "T", "MA"}, {3, "G", ""}, {8, "PG", "G"}, {2, "", ""}, {18, "MA", "MA"}, {12, "T", "T"}}) {
        EXPECT_EQ(AdContentRating::androidStore().Get(row.age), row.android) << row.age;
        EXPECT_EQ(AdContentRating::appStore().Get(row.age), row.apple) << row.age;
    }
    EXPECT_EQ(&AdContentRating::ForThisPlatform(), &AdContentRating::androidStore()) << "this desktop build";
    // The four ages must rise strictly. The rows break this with an equal pair (3, 3), a dip in
    // the middle (7, 6) and a fully falling order.
    for (auto ages : std::vector<std::array<int, 4>>{{3, 3, 12, 18}, {3, 7, 6, 18}, {18, 12, 7, 3}}) {
        try {
            AdContentRating(ages[0], ages[1], ages[2], ages[3]);
            ADD_FAILURE() << "accepted " << ages[1];
        } catch (const Engine::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Invalid AdContentRating values");
        }
    }
}

class FixedLocale final : public Core::App::IDeviceLocaleProvider {
public:
    std::string locale = "en-US";
    std::string GetLocale() override { return locale; }
    std::string GetUnfilteredLocale() override { return locale; }
};

class RecordingPartner final : public Shop::IPartnerNetworkSettings {
public:
    // One list for both methods keeps their relative order, so a comparison also shows which call
    // came first.
    std::vector<std::string> calls;
    void AddTestDevice(const std::string& id) override { calls.push_back("AddTestDevice " + id); }
    void SetAdvertiserTrackingEnabled(bool on) override {
        calls.push_back(std::string("SetAdvertiserTrackingEnabled ") + (on ? "true" : "false"));
    }
};

// Runs every job at once, as the main-thread dispatcher does on the main thread.
class InlineDispatcher final : public Core::Timing::IDispatcher {
public:
    void Invoke(std::function<void()> job) override { job(); }
};

class RecordingAdAnalytics final : public Analytics::IAdAnalytics {
public:
    // Keeps cache results alone; the other reports are accepted and dropped, because the tests
    // here don't look at them.
    std::vector<std::string> events;
    void LogShowAttempt(std::string_view, bool, bool) override {}
    void LogShowResult(std::string_view, Analytics::VideoPlayStatus, Analytics::VideoClickStatus) override {}
    void LogCacheAttemptSucceeded(std::string_view id) override { events.push_back("cached " + std::string(id)); }
    void LogCacheAttemptFailed(std::string_view id, std::string_view error) override {
        events.push_back("cache failed " + std::string(id) + " " + std::string(error));
    }
    void LogAdRevenue(std::string_view, std::string_view, std::int64_t, std::string_view, std::string_view) override {}
    void LogPaidAdImpression(const Analytics::AdValueReport&, std::string_view, std::string_view) override {}
    void LogAttributionAdRevenue(const Analytics::AdValueReport&, std::string_view, std::string_view) override {}
    void SubscribeAdImpressionForGameMetrics(std::string_view, std::string_view) override {}
};

// Owns the ad system and everything it talks to. The system is created on first use, so a test can
// change settings, locale or script beforehand and can drop it to begin again with a fresh one.
class AdNetworkAdSystemTest : public ::testing::Test {
protected:
    AdNetworkAdSystemTest() {
        // The ids are for targeted adults, untargeted adults and children, in that order; the last
        // value is the kill switch, off by default.
        settings->settings.adNetworkSettings =
            Online::AdNetworkSettings{"unit-targeted", "unit-contextual", "unit-child", false};
        // Errors are collected so that tests can compare the full list, which also catches
        // unexpected extra ones. Lower levels are ignored.
        logged = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
                if (level >= Core::Logging::LogLevel::Error) errors.emplace_back(message);
            });
    }
    ~AdNetworkAdSystemTest() override {
        // The ad system goes first, while the runtime still stands, and the shared routine state
        // is reset last so nothing carries over to the next test.
        ads.reset();
        runtime.Shutdown();
        Core::App::RoutineUtil::ResetForTests();
    }

    Shop::AdNetworkAdSystem& Ads() {
        // After a reset of the pointer the next call builds a new system over the same journal,
        // settings and clock.
        if (!ads)
            ads = std::make_shared<Shop::AdNetworkAdSystem>(
                analytics, settings, nullptr, locale, partner, std::make_shared<InlineDispatcher>(), sdk,
                [this] { return now; }, Shop::AdNetworkAdSystem::DevelopmentSettings{{"device-1"}, {}});
        return *ads;
    }
    // One frame of 1/8 s real time (exact in binary); the SDK's jobs run
    // after it.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame, so code run in the frame sees the new time. A load
            // requested in the frame gets its answer in the same step, once the frame is over.
            now += 0.125;
            runtime.RunFrame();
            executor.RunPending();
        }
    }
    void Start(bool adult, bool targeted, int age = 30) {
        Ads().Init("user", targeted, adult, age);
        // Init leaves work queued in the executor; it is run here before the first frame. Note
        // that the frame also moves the clock by 0.125 s.
        executor.RunPending();
        Step();
    }
    // Each entry holds the arguments of one load, so the size is the number of loads so far.
    Calls Loads() const { return journal.CallsTo("RewardedVideo.Load"); }

    Engine::Runtime runtime;
    Engine::PlatformJournal journal;
    Engine::PlatformScript script;
    Engine::ManualExecutor executor;
    // Built from the journal, script and executor, so it must stay declared below them.
    std::shared_ptr<Engine::RewardedVideo> sdk = std::make_shared<Engine::RewardedVideo>(journal, script, executor);
    std::shared_ptr<TestSupport::FixedOnlineSettings> settings = std::make_shared<TestSupport::FixedOnlineSettings>();
    std::shared_ptr<RecordingAdAnalytics> analytics = std::make_shared<RecordingAdAnalytics>();
    std::shared_ptr<FixedLocale> locale = std::make_shared<FixedLocale>();
    std::shared_ptr<RecordingPartner> partner = std::make_shared<RecordingPartner>();
    std::shared_ptr<Shop::AdNetworkAdSystem> ads;
    double now = 0.0;
    std::vector<std::string> errors;
    // Declared last and so destroyed first, before the error list its callback writes to.
    Engine::Subscription logged;
};

TEST_F(AdNetworkAdSystemTest, ConsentChoosesTagsRatingPlacementAndTheNonPersonalisedFlag) {
    struct Row {
        bool adult;
        bool targeted;
        std::string locale;
        int age;
        std::vector<std::string> configuration;
        std::vector<std::string> load;
        std::string tracking;
    };
    // A child in en-US, in either letter case, gets the flags false and true; de-DE and a bare
    // "en" get them the other way round, and adults get false twice. Targeting consent removes
    // npa=1, but a child with consent still loads the child unit and keeps tracking off, as the
    // second row shows.
    const std::vector<Row> rows{
        {false, false, "en-US", 8, {"false", "true", "PG", "device-1"}, {"unit-child", "npa=1"}, "false"},
        {false, true, "en-us", 12, {"false", "true", "T", "device-1"}, {"unit-child"}, "false"},
        {false, false, "de-DE", 8, {"true", "false", "PG", "device-1"}, {"unit-child", "npa=1"}, "false"},
        {false, false, "en", 3, {"true", "false", "G", "device-1"}, {"unit-child", "npa=1"}, "false"},
        {true, true, "en-US", 17, {"false", "false", "T", "device-1"}, {"unit-targeted"}, "true"},
        {true, false, "de-DE", 30, {"false", "false", "MA", "device-1"}, {"unit-contextual", "npa=1"}, "false"},
    };
    for (const Row& row : rows) {
        // Every row needs a clean start: old calls would add to the expected single ones, and the
        // old system and its routines would still be alive beside the new one.
        journal.Clear();
        partner->calls.clear();
        ads.reset();
        Core::App::RoutineUtil::ResetForTests();
        locale->locale = row.locale;
        Start(row.adult, row.targeted, row.age);
        const std::string label = row.locale + " " + std::to_string(row.age);
        // The expected value is a list holding one call, so configuring twice fails as well as
        // configuring wrongly.
        EXPECT_EQ(journal.CallsTo("RewardedVideo.SetRequestConfiguration"), Calls{row.configuration}) << label;
        EXPECT_EQ(Loads(), Calls{row.load}) << label;
        // The order counts: the tracking flag is passed on before the test device is added.
        EXPECT_EQ(partner->calls,
                  (std::vector<std::string>{"SetAdvertiserTrackingEnabled " + row.tracking, "AddTestDevice device-1"}))
            << label;
        EXPECT_EQ(ads->currentPlacementId(), row.load[0]);
    }
}

TEST_F(AdNetworkAdSystemTest, WithoutPlacementIdsNothingLoadsAndTheKillSwitchKeepsTheNetworkStopped) {
    settings->settings.adNetworkSettings.reset();
    Start(false, false, 10);
    EXPECT_EQ(journal.CallsTo("RewardedVideo.Start").size(), 1u) << "the network starts";
    EXPECT_TRUE(ads->initialized());
    EXPECT_TRUE(Loads().empty());
    // The missing id is reported once, although a frame has run since Init.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Missing placementId (_isUserAdult:False, _targetedAdsAllowed:False)"}));

    journal.Clear();
    ads.reset();
    Core::App::RoutineUtil::ResetForTests();
    // The placement ids are present this time, so only the switch can be what keeps the network
    // from starting and loading.
    settings->settings.adNetworkSettings = Online::AdNetworkSettings{"a", "b", "c", true};
    Start(true, true);
    // Ten more frames, 1.25 s, give a delayed start or load the time to show up.
    Step(10);
    EXPECT_TRUE(journal.CallsTo("RewardedVideo.Start").empty());
    EXPECT_FALSE(ads->initialized());
    EXPECT_FALSE(ads->IsVideoAvailable());
    EXPECT_TRUE(Loads().empty());
}

TEST_F(AdNetworkAdSystemTest, FailedLoadsBackOffAFillResetsAndTheSameSettingsTwiceLoadOnce) {
    // Queued before Start, because the first load is already made and answered in there.
    script.Enqueue("RewardedVideo.Load", Engine::PlatformAnswer::Failure("Network error"));
    Start(true, true);
    ASSERT_EQ(Loads().size(), 1u);
    EXPECT_EQ(ads->adWrapper()->state(), Shop::RewardedAdWrapper::State::Failed);
    EXPECT_EQ(errors, (std::vector<std::string>{"OnAdFailedToLoad: Network error"}));
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"cache failed unit-targeted Network error"}));

    // The poll: checks every 0.5 s, a load after each negative answer when
    // the back-off allows (after 2 s, then 4 s more), the answer at 5 s.
    const double pollStart = now;
    std::vector<double> loadsAt;
    std::optional<bool> answer;
    double answeredAt = 0.0;
    ads->IsVideoAvailableAsync([&](bool available) {
        answer = available;
        answeredAt = now - pollStart;
    });
    std::size_t seen = Loads().size();
    // The 10 s limit ends the loop if no answer ever comes; the assertion after it then fails
    // instead of the test hanging.
    while (!answer && now - pollStart < 10.0) {
        Step();
        if (Loads().size() != seen) loadsAt.push_back(now - pollStart), seen = Loads().size();
    }
    ASSERT_EQ(answer, false);
    EXPECT_EQ(answeredAt, 5.0);
    // One attempt means a wait of 2^1 = 2 s, which puts a load at 2.0. The next wait is 2^2 = 4 s
    // and ends at 6.0, after the poll has given up at 5.0, so just one load fits.
    ASSERT_EQ(loadsAt.size(), 1u) << "the second load waits 2 s after the first (from the start), the third 4 s";
    EXPECT_EQ(loadsAt[0], 2.0);

    // A fill answers a poll at once and resets the back-off to 1 s.
    script.Enqueue("RewardedVideo.Load", "fill");
    // Moves the clock past any wait left over without running frames, so the next check may load
    // at once.
    now += 8.0;
    // The empty callback is allowed; the call is made for the load it starts, which takes place
    // without a frame.
    ads->IsVideoAvailableAsync({});
    executor.RunPending();
    EXPECT_EQ(ads->requestBackoff().attempts(), 0u);
    // With the count back at 0 the wait is 2^0 = 1 s, and the clock hasn't moved since the fill.
    EXPECT_NEAR(ads->requestBackoff().remainingBackoffTime(), 1.0f, 1e-3);
    bool atOnce = false;
    // No frame runs between this call and the check of the flag, so the callback must be called
    // before the method returns.
    ads->IsVideoAvailableAsync([&](bool available) { atOnce = available; });
    EXPECT_TRUE(atOnce);
    EXPECT_TRUE(ads->IsVideoAvailable());

    const std::size_t before = Loads().size();
    // The downloaded settings name the same placement, so neither notice may replace the ad
    // already loaded. The step leaves time for a wrong load to be made.
    settings->Download();
    settings->Download();
    Step();
    EXPECT_EQ(Loads().size(), before) << "the placement id asked for is already the current one";
}

} // namespace
