// The analytics start-up: the user id before the first provider, the event
// analytics SDK's set-up, the late stage after the age gate by consent and
// kill switch, purchases, and what a bad key or a second start does.

#include "AnalyticsFixture.h"
#include "analytics/AdsTracker.h"
#include "analytics/AnalyticsInitializer.h"
#include "analytics/AttributionAnalytics.h"
#include "analytics/EventSdkAnalytics.h"
#include "analytics/GameMetrics.h"
#include "analytics/InAppAnalytics.h"
#include "analytics/PlayersJourneyAnalytics.h"
#include "core/util/AdvertisingInfo.h"
#include "core/util/AdvertisingInfoHelper.h"
#include "core/util/IAdvertisingIdClient.h"
#include "engine/base/Guid.h"
#include "engine/platform/ManualExecutor.h"
#include "liveops/progression/PlayersJourneyLoot.h"

#include <gtest/gtest.h>

#include <regex>

namespace Vellgate::Analytics::Testing {
namespace {

// Serves the id a test sets and counts how often it is read; without a value it stands for a
// device that has none. Attaching and detaching do nothing, as the lookup runs when the test calls
// RunPending.
class AdvertisingId final : public Core::Util::IAdvertisingIdClient {
public:
    int AttachCurrentThread() override { return 0; }
    Core::Util::AdvertisingInfo ReadAdvertisingInfo() override {
        ++reads;
        Core::Util::AdvertisingInfo info;
        info.advertisingId = id;
        return info;
    }
    void DetachCurrentThread() override {}
    std::optional<std::string> id = "38400000-8cf0-11bd-b23e-10b96e40000d";
    std::atomic<int> reads{0};
};

class AnalyticsStartupTest : public ::testing::Test {
protected:
    AnalyticsStartupTest() {
        // The helper's state is class-wide, so it is reset before and after each test; otherwise a
        // lookup from one test could affect the next.
        Core::Util::AdvertisingInfoHelper::ResetForTests();
        Core::Util::AdvertisingInfoHelper::Configure(client, lookups);
    }
    ~AnalyticsStartupTest() override { Core::Util::AdvertisingInfoHelper::ResetForTests(); }

    // Initializers made in one test share the save, the ads and the settings, so a second one acts
    // like a later launch that finds what the first stored.
    std::unique_ptr<AnalyticsInitializer> Make(std::string signature = {}) {
        return std::make_unique<AnalyticsInitializer>(user, ads, std::make_shared<Signature>(std::move(signature)),
                                                      settings);
    }
    // The lookup answers on the next frame's poll.
    void AnswerLookup() {
        // RunPending does the read itself; the answer reaches the waiting initializer only with
        // the Poll after it.
        lookups->RunPending();
        Core::Util::AdvertisingInfoHelper::Poll();
    }

    TestSupport::AnalyticsJournal sdks;
    LogLines logs;
    std::shared_ptr<AdvertisingId> client = std::make_shared<AdvertisingId>();
    std::shared_ptr<Engine::ManualExecutor> lookups = std::make_shared<Engine::ManualExecutor>();
    std::shared_ptr<UserSave> user = std::make_shared<UserSave>();
    std::shared_ptr<Ads> ads = std::make_shared<Ads>();
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    Gate gate;
    Probe probe;
};

TEST_F(AnalyticsStartupTest, AFirstLaunchStoresTheHashedIdBeforeTheEventSdkStartsAndTheNextLooksNothingUp) {
    auto initializer = Make();
    initializer->Initialize();
    EXPECT_TRUE(sdks.Calls("EventSdk").empty()) << "no provider starts before the id is known";
    // Logged while no provider runs, so it waits in the queue and must come out last, after the
    // four set-up calls.
    probe.LogEvent("Early");

    AnswerLookup();
    ASSERT_EQ(user->writes, 1);
    // 64 lower-case hex digits are the form of a 256-bit hash; the advertising id itself has 36
    // characters with dashes and would not match.
    EXPECT_TRUE(std::regex_match(user->id, std::regex("[0-9a-f]{64}"))) << user->id;
    EXPECT_EQ(initializer->userId(), user->id);
    EXPECT_EQ(sdks.Calls("EventSdk"),
              (std::vector<std::string>{"configure(false, false)", "build(<key:20>)", "setUserId(" + user->id + ")",
                                        "setUserProperty(build_type, release)", "logEvent(Early, false)"}));
    EXPECT_EQ(sdks.journal.Describe().find(sdks.apiKey), std::string::npos) << "the key stays out of the journal";

    // The next launch: the saved id, no lookup, the SDK at once.
    const std::string saved = user->id;
    // Launches are told apart by the class-wide runtime: the reset forgets that the providers were
    // started, and they have to be installed again before Initialize. The saved id in user
    // survives, as it would on a device.
    AnalyticsRuntime::ResetForTests();
    AnalyticsRuntime::instance().Install(TestSupport::AnalyticsJournal::ProvidersOf(sdks));
    sdks.journal.Clear();
    Make()->Initialize();
    EXPECT_EQ(lookups->pendingCount(), 0u);
    // Still the one read of the first launch; together with the empty executor this shows that no
    // lookup was made or is waiting.
    EXPECT_EQ(client->reads, 1);
    EXPECT_EQ(user->writes, 1);
    // Index 2 follows configure and build.
    EXPECT_EQ(sdks.Calls("EventSdk")[2], "setUserId(" + saved + ")");
}

TEST_F(AnalyticsStartupTest, WithoutAUsableAdvertisingIdTheIdIsHalvexAndAGuid) {
    // Two ways to have no usable id: the helper's InvalidId value and no value at all. Hashing
    // InvalidId would give the same user id on each such device, so both cases need a fresh GUID.
    for (const std::optional<std::string>& id :
         {std::optional<std::string>(std::string(Core::Util::AdvertisingInfoHelper::InvalidId)),
          std::optional<std::string>()}) {
        SCOPED_TRACE(id.value_or("none"));
        client->id = id;
        user->id.clear();
        auto initializer = Make();
        initializer->Initialize();
        AnswerLookup();
        // rfind from position 0 matches only at the very start. The prefix has seven characters,
        // so substr(7) below is the GUID alone.
        ASSERT_EQ(user->id.rfind("HALVEX-", 0), 0u) << user->id;
        Engine::Guid guid;
        EXPECT_TRUE(Engine::Guid::TryParseExact(user->id.substr(7), "D", guid)) << user->id;
    }
}

TEST_F(AnalyticsStartupTest, TheGameSignatureIsCutToFortyAndAnEmptyOneSetsNoProperty) {
    user->id = "user";
    // 300 characters are cut to 40, exactly 40 pass unchanged, and an empty signature leaves the
    // build type as the only property.
    const std::pair<std::string, std::vector<std::string>> rows[] = {
        {std::string(300, 's'),
         {"setUserProperty(build_type, release)", "setUserProperty(game_signature, " + std::string(40, 's') + ")"}},
        {std::string(40, 't'),
         {"setUserProperty(build_type, release)", "setUserProperty(game_signature, " + std::string(40, 't') + ")"}},
        {"", {"setUserProperty(build_type, release)"}},
    };
    for (const auto& [signature, properties] : rows) {
        SCOPED_TRACE(signature.size());
        AnalyticsRuntime::ResetForTests();
        AnalyticsRuntime::instance().Install(TestSupport::AnalyticsJournal::ProvidersOf(sdks));
        sdks.journal.Clear();
        Make(signature)->Initialize();
        const std::vector<std::string> calls = sdks.Calls("EventSdk");
        ASSERT_GE(calls.size(), 3u);
        // The first three calls are configure, build and setUserId; the properties begin with the
        // fourth.
        EXPECT_EQ(std::vector<std::string>(calls.begin() + 3, calls.end()), properties);
    }
}

TEST_F(AnalyticsStartupTest, AMissingOrMalformedKeyLeavesTheEventSdkOffWithABoundedQueue) {
    user->id = "user";
    // An empty key, one of three characters, one of twenty with a punctuation mark and one of
    // twenty with lower-case letters: the right length alone isn't enough.
    for (const char* key : {"", "abc", "TESTKEY0123456789AB!", "TESTKEY0123456789abc"}) {
        SCOPED_TRACE(key);
        AnalyticsRuntime::ResetForTests();
        AnalyticsRuntime::instance().Install(TestSupport::AnalyticsJournal::ProvidersOf(sdks));
        sdks.apiKey = key;
        LogLines keyLogs;
        Make()->Initialize();
        // Five more than the queue holds. The SDK doesn't start, so nothing flushes the queue, and
        // it must stay at its capacity instead of growing with each event.
        for (int i = 0; i < 1005; ++i)
            probe.LogEvent("E");
        // The bad key is reported once for the start, not again for each of the events.
        EXPECT_EQ(keyLogs.errors(),
                  (std::vector<std::string>{
                      "The event analytics API key is missing or malformed; event analytics stay off."}));
        EXPECT_TRUE(sdks.Calls("EventSdk").empty());
        EXPECT_FALSE(EventSdkAnalytics::initialized());
        EXPECT_EQ(AnalyticsRuntime::instance().eventSdkQueue().count(), AnalyticsQueue::DefaultCapacity);
    }
}

// One launch's late stage: the consent answers, the age and the kill switch
// at the gate and in later downloads.
TEST_F(AnalyticsStartupTest, TheLateStageFollowsConsentAgeAndTheKillSwitch) {
    // The two call lists hold everything the provider may receive in that row, in order; adStart
    // is the text that Ads makes of its one start.
    struct Row {
        const char* what;
        bool adult;
        int age;
        bool targetedAds;
        bool tracking;
        bool killSwitchAtGate;
        std::vector<bool> downloads; // kill switch of each later download, an event logged after each
        std::vector<std::string> attribution;
        std::vector<std::string> gameAnalytics;
        std::string adStart;
    };
    const std::vector<std::string> adultGame{"setCustomId(user)", "initialize()"};
    // Ads are targeted only if both the consent and the tracking answer allow it; with either one
    // off, attribution and game analytics still start. For the minor, attribution gets
    // setLimitDataSharing(true) before init, and game analytics stay off. With the switch on at
    // the gate attribution doesn't start, and a later download with the switch off doesn't start
    // it in that launch.
    const Row rows[] = {
        {"adult, all allowed",
         true,
         30,
         true,
         true,
         false,
         {},
         {"setCustomUserId(user)", "init()", "trackEvent(Held, {})"},
         adultGame,
         "user,targeted,adult,30"},
        {"no ads consent",
         true,
         30,
         false,
         true,
         false,
         {},
         {"setCustomUserId(user)", "init()", "trackEvent(Held, {})"},
         adultGame,
         "user,untargeted,adult,30"},
        {"tracking denied",
         true,
         30,
         true,
         false,
         false,
         {},
         {"setCustomUserId(user)", "init()", "trackEvent(Held, {})"},
         adultGame,
         "user,untargeted,adult,30"},
        {"minor of 12",
         false,
         12,
         false,
         true,
         false,
         {},
         {"setCustomUserId(user)", "setLimitDataSharing(true)", "init()", "trackEvent(Held, {})"},
         {},
         "user,untargeted,minor,12"},
        {"kill switch on at the gate, then off",
         true,
         30,
         true,
         true,
         true,
         {false},
         {},
         adultGame,
         "user,targeted,adult,30"},
        {"off, on, off",
         true,
         30,
         true,
         true,
         false,
         {true, false},
         {"setCustomUserId(user)", "init()", "trackEvent(Held, {})", "stopTracking()", "resumeTracking()",
          "trackEvent(After1, {})"},
         adultGame,
         "user,targeted,adult,30"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row is a launch of its own, so the runtime, the journal and the recorded ad starts
        // begin empty; the gate's fields are set anew because the fixture's gate is shared by the
        // rows.
        AnalyticsRuntime::ResetForTests();
        AnalyticsRuntime::instance().Install(TestSupport::AnalyticsJournal::ProvidersOf(sdks));
        sdks.journal.Clear();
        ads->starts.clear();
        user->id = "user";
        gate.adult = row.adult;
        gate.age = row.age;
        gate.targetedAds = row.targetedAds;
        gate.tracking = row.tracking;
        gate.shown = true;
        gate.delayedLogs = 0;
        // Written directly instead of through Download: the switch has to be in place before the
        // gate without an event being published.
        settings->record.attributionKillSwitch = row.killSwitchAtGate;
        auto initializer = Make();
        initializer->Initialize();
        // Logged before the late stage, so attribution has to hold it; where it starts, the event
        // must follow init.
        probe.LogEvent("Held");
        initializer->LateInitialize(gate);
        // In the last row After0 is logged with the switch on and is lost to attribution, while
        // After1 comes after resumeTracking and goes out. In the row before it, After0 reaches no
        // attribution either, because that was not started at the gate.
        for (std::size_t i = 0; i < row.downloads.size(); ++i) {
            settings->Download(row.downloads[i]);
            probe.LogEvent("After" + std::to_string(i));
        }
        EXPECT_EQ(sdks.Calls("Attribution"), row.attribution);
        EXPECT_EQ(sdks.Calls("GameAnalytics"), row.gameAnalytics);
        EXPECT_EQ(ads->starts, (std::vector<std::string>{row.adStart}));
        EXPECT_EQ(gate.delayedLogs, 1) << "the age entered in this launch is reported, attribution or not";
        // The event analytics SDK has every event whatever attribution does.
        EXPECT_EQ(sdks.journal.Count("EventSdk.logEvent"), 1 + row.downloads.size());
    }
}

// The minor and the kill switch at the gate again, now with a purchase, an
// ad's revenue and a story progress: nothing of them reaches the provider
// that the gate kept off.
TEST_F(AnalyticsStartupTest, PurchasesAdRevenueAndStoryProgressStayWithinTheConsentOfTheGate) {
    // keptOff names the provider that the row's answers keep from starting, and so the one whose
    // calls are compared.
    const struct {
        const char* what;
        bool adult;
        bool killSwitchAtGate;
        const char* keptOff;
    } rows[] = {
        {"minor of 12", false, false, "GameAnalytics"},
        {"kill switch on at the gate", true, true, "Attribution"},
    };
    InAppAnalytics purchases;
    AdsTracker ads;
    PlayersJourneyAnalytics journey;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        AnalyticsRuntime::ResetForTests();
        AnalyticsRuntime::instance().Install(TestSupport::AnalyticsJournal::ProvidersOf(sdks));
        sdks.journal.Clear();
        user->id = "user";
        gate.adult = row.adult;
        gate.age = row.adult ? 30 : 12;
        gate.shown = true;
        settings->record.attributionKillSwitch = row.killSwitchAtGate;
        auto initializer = Make();
        initializer->Initialize();
        initializer->LateInitialize(gate);
        // Taken after the gate and compared again after the reports, so the check concerns only
        // what the reports themselves would add.
        const std::vector<std::string> atTheGate = sdks.Calls(row.keptOff);

        // The calls address game analytics, attribution and the event SDK in turn, and each row
        // runs all of them, so a report that goes round the gate's decision on either provider is
        // noticed.
        purchases.GameMetricsTrackPurchase("EUR", 499, "Pack", "pack", "shop", "receipt", std::string("signature"));
        purchases.AttributionTrackPurchase("EUR", 4.99, "pack", "Pack");
        purchases.TrackStandardPurchase("pack", 4.99, "EUR", true);
        ads.LogAttributionAdRevenue(AdValueReport{1500000, "USD", 3}, "Adapter", "Vault");
        journey.LogStoryProgressToGameMetrics(LiveOps::Progression::PlayersJourneyLoot{}, 1200);

        EXPECT_EQ(sdks.Calls(row.keptOff), atTheGate);
    }
}

TEST_F(AnalyticsStartupTest, WithoutTheGateOnlyTheEventSdkRunsAndGameReportsAreDropped) {
    user->id = "user";
    // The initializer is destroyed at the end of this statement; the event SDK it started stays on
    // in the class-wide runtime, so E below is still sent.
    Make()->Initialize();
    probe.LogEvent("E");
    GameMetrics::AddDesignEvent("Design", AnalyticsParameters{{"a", "1"}}, true);
    AttributionAnalytics::TrackPurchase("EUR", 4.99, "sku.1", "Pack");
    EXPECT_EQ(sdks.journal.Count("EventSdk.logEvent"), 1u);
    EXPECT_TRUE(sdks.Calls("Attribution").empty());
    EXPECT_TRUE(sdks.Calls("GameAnalytics").empty());
    // The one held action is E, which LogEvent queues for attribution too. The purchase made
    // before attribution's start isn't queued, or the count would be 2.
    EXPECT_EQ(AnalyticsRuntime::instance().attributionQueue().count(), 1u);

    // A minor's launch never starts game analytics: its reports stay dropped.
    gate.adult = false;
    // Only adult changes and the age stays 30, so it is the adult answer that keeps game analytics
    // off.
    Make()->LateInitialize(gate);
    GameMetrics::AddDesignEvent("Design", AnalyticsParameters{{"a", "1"}}, true);
    EXPECT_FALSE(GameMetrics::started());
    EXPECT_TRUE(sdks.Calls("GameAnalytics").empty());
}

TEST_F(AnalyticsStartupTest, APurchaseIsRevenueOfCategoryIapOnlyWhileAttributionRunsWithTheSwitchOff) {
    user->id = "user";
    auto initializer = Make();
    initializer->Initialize();
    initializer->LateInitialize(gate);
    // Removes the calls of the start-up, so the list below holds the purchase alone.
    sdks.journal.Clear();
    AttributionAnalytics::TrackPurchase("EUR", 4.99, "sku.1", "Pack");
    // The caller passes no category; IAP is added on the way to the provider.
    EXPECT_EQ(sdks.Calls("Attribution"),
              (std::vector<std::string>{"trackRevenue(EUR, 4.99, sku.1, Pack, IAP, 1, 4.99)"}));
    settings->Download(true);
    AttributionAnalytics::TrackPurchase("EUR", 4.99, "sku.1", "Pack");
    // The download itself causes stopTracking. Had the purchase been sent after it, trackRevenue
    // would be the last call instead.
    EXPECT_EQ(sdks.Calls("Attribution").back(), "stopTracking()");
}

TEST_F(AnalyticsStartupTest, ASecondLateStartIsLoggedAndChangesNothing) {
    user->id = "user";
    auto initializer = Make();
    initializer->Initialize();
    initializer->LateInitialize(gate);
    // Counts the calls of all providers together, so the comparison below notices a repeated start
    // of any of them.
    const std::size_t calls = sdks.journal.calls().size();
    initializer->LateInitialize(gate);
    EXPECT_EQ(sdks.journal.calls().size(), calls);
    EXPECT_EQ(ads->starts.size(), 1u);
    EXPECT_EQ(logs.errors(),
              (std::vector<std::string>{
                  "LateInitialize was called again in this launch; the providers have been started already."}));
}

TEST_F(AnalyticsStartupTest, AGatePassedBeforeTheIdIsKnownStartsTheLateProvidersWithIt) {
    auto initializer = Make();
    initializer->Initialize();
    // The saved id is empty and its lookup is still waiting, so the late stage has to keep its
    // work until the id arrives: attribution and the ad system are both started with the user id.
    initializer->LateInitialize(gate);
    EXPECT_TRUE(sdks.Calls("Attribution").empty());
    EXPECT_TRUE(ads->starts.empty());
    AnswerLookup();
    ASSERT_FALSE(user->id.empty());
    // The id is the first thing attribution receives, before its init, so nothing is tracked
    // without it.
    EXPECT_EQ(sdks.Calls("Attribution").front(), "setCustomUserId(" + user->id + ")");
    EXPECT_EQ(ads->starts.size(), 1u);
    EXPECT_EQ(sdks.Calls("EventSdk")[2], "setUserId(" + user->id + ")") << "the event SDK first";
}

TEST_F(AnalyticsStartupTest, TheAppSdkTakesTheUserIdAndTheBuildTypeKeyWhenItsStartUpFinishes) {
    user->id = "user";
    auto initializer = Make();
    initializer->Initialize();
    initializer->LateInitialize(gate);
    EXPECT_TRUE(sdks.Calls("AppAnalytics").empty());
    // The app SDK's start-up finishes only when this executor runs. Until then the user id has to
    // wait, even though the event SDK and the late providers have theirs already.
    sdks.manualExecutor.RunPending();
    EXPECT_EQ(sdks.Calls("AppAnalytics"), (std::vector<std::string>{"setUserId(user)"}));
    EXPECT_EQ(sdks.Calls("CrashReporter"), (std::vector<std::string>{"setCustomKey(build_type, release)"}));
}

} // namespace
} // namespace Vellgate::Analytics::Testing
