// The facade's app analytics sends: deferred until the app platform SDK's
// start-up has finished, refused or dropped by its outcome, and typed.

#include "AnalyticsFixture.h"
#include "engine/platform/TaskPool.h"

#include <gtest/gtest.h>

#include <set>

namespace Vellgate::Analytics::Testing {
namespace {

class AppAnalyticsTest : public ::testing::Test {
protected:
    std::vector<std::string> AppAnalyticsCalls() const { return sdks.Calls("AppAnalytics"); }

    TestSupport::AnalyticsJournal sdks;
    LogLines logs;
    Probe probe;
};

TEST_F(AppAnalyticsTest, TheWhenReadyFormSendsInCallOrderOnceTheStartUpHasFinished) {
    const AppAnalyticsParameters one{{"level", std::int64_t{3}}};
    probe.LogAppAnalyticsEventWhenReady("first");
    probe.LogAppAnalyticsEventWhenReady("second", &one);
    EXPECT_TRUE(AppAnalyticsCalls().empty()) << "the start-up has not finished";

    sdks.manualExecutor.RunPending();
    EXPECT_EQ(AppAnalyticsCalls(), (std::vector<std::string>{"logEvent(first)", "logEvent(second, {level=3})"}));

    // Finished: the next one goes out at once.
    probe.LogAppAnalyticsEventWhenReady("third");
    EXPECT_EQ(AppAnalyticsCalls().back(), "logEvent(third)");
    EXPECT_TRUE(logs.errors().empty());
}

TEST_F(AppAnalyticsTest, AnUnusableSdkTakesNothingAndWithoutAnSdkTheSendIsRefused) {
    sdks.script.Enqueue("AppPlatformSdk.DefaultInstance", "false");
    probe.LogAppAnalyticsEventWhenReady("dropped");
    sdks.manualExecutor.RunPending();
    EXPECT_TRUE(AppAnalyticsCalls().empty());
    EXPECT_TRUE(logs.errors().empty()) << "dropped silently";

    AnalyticsProviders none = AnalyticsRuntime::instance().providers();
    none.appSdk = nullptr;
    AnalyticsRuntime::instance().Install(none);
    probe.LogAppAnalyticsEventWhenReady("refused");
    EXPECT_EQ(logs.errors(),
              (std::vector<std::string>{"Trying to log event before AnalyticsSdk has been initialized"}));
}

TEST_F(AppAnalyticsTest, OnlyTextWholeNumbersOfSixtyFourBitsAndDoublesAreSent) {
    sdks.manualExecutor.RunPending();
    (void)sdks.appSdk->InitAsync();
    sdks.manualExecutor.RunPending();
    ASSERT_TRUE(sdks.appSdk->initDone());
    const std::string shortError = "AppAnalytics - Could not cast to compatible type for app analytics";
    struct Row {
        const char* what;
        AppAnalyticsParameters parameters;
        std::string sent;
        std::string error;
    };
    const Row rows[] = {
        {"empty", {}, "logEvent(E)", ""},
        {"one double", {{"v", 1.5}}, "logEvent(E, {v=1.5})", ""},
        {"one text", {{"name", std::string("Rex")}}, "logEvent(E, {name=Rex})", ""},
        {"one 32-bit", {{"level", std::int32_t{3}}}, "", shortError},
        {"one without value", {{"level", std::monostate{}}}, "", shortError},
        {"three",
         {{"level", std::int64_t{4}}, {"character", std::string("Rex")}, {"score", std::int64_t{900}}},
         "logEvent(E, {level=4, character=Rex, score=900})",
         ""},
        {"three, one 32-bit",
         {{"level", std::int32_t{4}}, {"character", std::string("Rex")}, {"score", std::int64_t{900}}},
         "",
         shortError + ". Event will not be sent."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        sdks.journal.Clear();
        LogLines rowLogs;
        probe.LogAppAnalyticsEventWhenReady("E", &row.parameters);
        EXPECT_EQ(AppAnalyticsCalls(),
                  row.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.sent});
        EXPECT_EQ(rowLogs.errors(),
                  row.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.error});
    }
    // The typed form keeps the types in the journal.
    sdks.journal.Clear();
    const AppAnalyticsParameters typed{{"n", std::int64_t{1}}, {"d", 0.25}, {"s", std::string("x")}};
    probe.LogAppAnalyticsEventWhenReady("T", &typed);
    const auto calls = sdks.journal.CallsOf("AppAnalytics");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].JsonLine().find(R"([["n",{"i64":1}],["d",{"f64":0.25}],["s",{"s":"x"}]])"), std::string::npos)
        << calls[0].JsonLine();
}

// Run under ThreadSanitizer by the CI: the start-up finishes on a real
// worker while the main thread keeps logging.
TEST(AppAnalyticsThreads, WhenReadySendsFromTheTaskPoolAreOrderedAndOnlyTheAppSdkRecordsOnWorkers) {
    Engine::TaskPool pool(2);
    TestSupport::AnalyticsJournal sdks(&pool);
    Probe probe;
    constexpr int Events = 200;
    for (int i = 0; i < Events; ++i) {
        const AppAnalyticsParameters parameters{{"i", std::int64_t{i}}};
        probe.LogAppAnalyticsEventWhenReady("E", &parameters);
        if (i == 10) (void)sdks.appSdk->InitAsync();
    }
    pool.Shutdown();
    const auto calls = sdks.journal.CallsOf("AppAnalytics");
    ASSERT_EQ(calls.size(), static_cast<std::size_t>(Events));
    std::int64_t last = -1;
    for (const auto& call : calls) {
        const auto& pairs = std::get<Engine::PlatformValue::TypedPairs>(call.values[1].value());
        const std::int64_t i = std::get<std::int64_t>(pairs[0].second);
        // Those that waited go in their order; the rest once it finished.
        EXPECT_GT(i, last);
        last = i;
    }
    const std::set<std::string> workerProviders = [&] {
        std::set<std::string> names;
        for (const auto& call : sdks.journal.calls())
            if (!call.onMainThread) names.emplace(call.provider());
        return names;
    }();
    for (const std::string& provider : workerProviders)
        EXPECT_TRUE(provider == "AppPlatformSdk" || provider == "AppAnalytics" || provider == "CrashReporter")
            << provider;
}

} // namespace
} // namespace Vellgate::Analytics::Testing
