// The analytics facade read through the journal: what reaches each
// provider when it has started and when it has not, shortening, replay
// order, failure statuses, the queue's contract and the text helpers.

#include "AnalyticsFixture.h"
#include "analytics/ABTestAnalytics.h"
#include "analytics/AnalyticsQueue.h"
#include "analytics/AttributionAnalytics.h"
#include "analytics/EventSdkAnalytics.h"
#include "analytics/LevelGenerationAnalytics.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

namespace Vellgate::Analytics::Testing {
namespace {

// Each test gets its own journal, log recorder, settings and gate. sdks is declared first, so it
// is set up before the other members and outlives them.
class AnalyticsLoggerTest : public ::testing::Test {
protected:
    void StartAttribution() {
        // The start makes calls of its own (the user id and init). Clearing the journal leaves
        // only what a test's events cause, but it also removes earlier calls of the other
        // providers, so this goes before the events under test.
        AttributionAnalytics::Init("user", settings, gate);
        sdks.journal.Clear();
    }

    TestSupport::AnalyticsJournal sdks;
    LogLines logs;
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    Gate gate;
    Probe probe;
};

// Expected word for word in two places, the error log and the crash reporter's non-fatal record.
const char* const TruncationError =
    "Parameter limit exceeded for event E, count 12, limit 10. Parameter list will be truncated.";

TEST_F(AnalyticsLoggerTest, AfterTheStartTwelveParametersReachTheEventSdkAsTheFirstTenAndAttributionWhole) {
    sdks.StartEventSdk();
    StartAttribution();
    // Twelve parameters, a to l, are two over the event SDK's limit of ten: it receives a to j,
    // while attribution has no such limit and receives all twelve.
    const AnalyticsParameters parameters = Lettered(12);
    probe.LogEvent("E", parameters);

    EXPECT_EQ(sdks.Calls("EventSdk"), (std::vector<std::string>{"logEvent(E, " + LetteredText(10) + ", false)"}));
    EXPECT_EQ(logs.errors(), (std::vector<std::string>{TruncationError}));
    EXPECT_EQ(sdks.Calls("CrashReporter"),
              (std::vector<std::string>{std::string("recordNonFatal(") + TruncationError + ")"}));
    EXPECT_EQ(sdks.Calls("Attribution"), (std::vector<std::string>{"trackEvent(E, " + LetteredText(12) + ")"}));
    EXPECT_EQ(parameters.size(), 12u) << "the caller's map is left whole";

    // Exactly at the limit nothing is cut or reported.
    sdks.journal.Clear();
    probe.LogEvent("F", Lettered(10));
    EXPECT_EQ(sdks.Calls("EventSdk"), (std::vector<std::string>{"logEvent(F, " + LetteredText(10) + ", false)"}));
    EXPECT_TRUE(sdks.Calls("CrashReporter").empty());
}

TEST_F(AnalyticsLoggerTest, BeforeTheStartEventsAreHeldAndReplayedWholeInLogOrderPerProvider) {
    // The map is changed after the first call to show that the queue holds its own copy: E must
    // replay with a=1 and Last with a=changed.
    AnalyticsParameters reused = Lettered(12);
    probe.LogEvent("E", reused);
    reused.insert_or_assign("a", "changed");
    probe.LogEvent("Timed", nullptr, true);
    // The end of a timed event is queued for the event SDK alone, in its place between Timed and
    // Last; attribution later receives only the event itself.
    probe.EndTimedEventSdkEvent("Timed");
    probe.LogEvent("Last", reused);
    EXPECT_TRUE(sdks.journal.calls().empty()) << sdks.journal.Describe();

    EventSdkAnalytics::Init("user", std::nullopt);
    const std::vector<std::string> sdk = sdks.Calls("EventSdk");
    // Four calls of the SDK's set-up followed by the four held ones. The assertion stops the test
    // here, because the iterators below need at least that many.
    ASSERT_EQ(sdk.size(), 8u) << sdks.journal.Describe();
    // LetteredText starts with the four characters {a=1, so substr(4) keeps everything from the
    // comma before b, and the changed first value can be put in front of it.
    EXPECT_EQ(std::vector<std::string>(sdk.begin() + 4, sdk.end()),
              (std::vector<std::string>{"logEvent(E, " + LetteredText(12) + ", false)", "logEvent(Timed, true)",
                                        "endTimedEvent(Timed)",
                                        "logEvent(Last, {a=changed" + LetteredText(12).substr(4) + ", false)"}))
        << "replayed with every parameter, as they were when logged";
    // The replay sends all twelve parameters, so neither of the two truncation reports may appear.
    EXPECT_TRUE(sdks.Calls("CrashReporter").empty());
    EXPECT_TRUE(logs.errors().empty());
    EXPECT_TRUE(sdks.Calls("Attribution").empty()) << "each provider waits for its own start";

    // The event SDK's flush left this queue alone: it still holds E, Timed and Last, which follow
    // the two set-up calls.
    AttributionAnalytics::Init("user", settings, gate);
    EXPECT_EQ(sdks.Calls("Attribution"),
              (std::vector<std::string>{"setCustomUserId(user)", "init()", "trackEvent(E, " + LetteredText(12) + ")",
                                        "trackEvent(Timed, {})",
                                        "trackEvent(Last, {a=changed" + LetteredText(12).substr(4) + ")"}));

    // Started: later events go out at once, the queues stay flushed.
    sdks.journal.Clear();
    probe.LogEvent("After");
    EXPECT_EQ(sdks.Calls("EventSdk"), (std::vector<std::string>{"logEvent(After, false)"}));
    EXPECT_EQ(sdks.Calls("Attribution"), (std::vector<std::string>{"trackEvent(After, {})"}));
    EXPECT_TRUE(AnalyticsRuntime::instance().eventSdkQueue().hasFlushed());
}

TEST_F(AnalyticsLoggerTest, AFailureStatusIsLoggedWithTheContractsWordingAndTheEventDropped) {
    sdks.StartEventSdk();
    struct Row {
        Engine::PlatformAnswer answer;
        std::vector<std::string> errors;
    };
    // Compared letter by letter, so the repeated word belongs to the expected text.
    const std::string failed = "Failed to log EventSdk event E with with status: Failed";
    // A Failed status and a call that fails altogether lead to the same line, without the reason
    // "offline". LoggingDelayed and Recorded count as accepted and log nothing.
    const Row rows[] = {
        {Engine::PlatformAnswer::Value("Failed"), {failed}},
        {Engine::PlatformAnswer::Failure("offline"), {failed}},
        {Engine::PlatformAnswer::Value("LoggingDelayed"), {}},
        {Engine::PlatformAnswer::Value("Recorded"), {}},
        // A status the SDK does not know: the facade still does not throw.
        {Engine::PlatformAnswer::Value("Exploded"),
         {"Could not log event E: Unknown event status in the platform script: Exploded"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer.text);
        // A recorder for each row, so the errors of one row aren't counted in the next.
        LogLines rowLogs;
        sdks.script.Enqueue(Engine::EventAnalyticsSdk::LogEventCall, row.answer);
        EXPECT_NO_THROW(probe.LogEventSdkEvent("E", nullptr, false));
        EXPECT_EQ(rowLogs.errors(), row.errors);
    }
    // One call for each row: a failed event isn't sent again together with the next one.
    EXPECT_EQ(sdks.journal.Count("EventSdk.logEvent"), std::size(rows)) << "nothing is retried";
}

TEST(AnalyticsQueueTest, FlushRunsWhatIsEnqueuedMeanwhileThenRefusesBothCalls) {
    AnalyticsQueue queue("EventSdk");
    std::vector<std::string> ran;
    // The first action enqueues another while Flush is running it. That one has to line up behind
    // "second", which was there before it, and still run within the same Flush.
    queue.Enqueue([&] {
        ran.push_back("first");
        queue.Enqueue([&] { ran.push_back("logged while replaying"); });
    });
    queue.Enqueue([&] { ran.push_back("second"); });
    queue.Flush();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "logged while replaying"}));
    EXPECT_TRUE(queue.hasFlushed());
    EXPECT_EQ(queue.count(), 0u);

    // A try block instead of EXPECT_THROW, since the message is checked as well; ADD_FAILURE
    // reports a call that returns without throwing.
    try {
        queue.Enqueue([] {});
        ADD_FAILURE() << "enqueue after flush";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Attempting to enqueue action after queue was flushed.");
    }
    try {
        queue.Flush();
        ADD_FAILURE() << "second flush";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Queue has already been flushed.");
    }
}

TEST(AnalyticsQueueTest, AFullQueueDropsTheOldestWithOneWarningPerHundredAndADiscardingOneKeepsNothing) {
    LogLines logs;
    AnalyticsQueue queue("Attribution");
    std::vector<int> ran;
    for (int i = 0; i < 1000; ++i)
        queue.Enqueue([&ran, i] { ran.push_back(i); });
    EXPECT_TRUE(logs.warnings().empty()) << "1,000 actions fit";
    // 201 more actions push out numbers 0 to 200, so 201 to 1200 remain and run in their order.
    for (int i = 1000; i < 1201; ++i)
        queue.Enqueue([&ran, i] { ran.push_back(i); });
    EXPECT_EQ(queue.count(), 1000u);
    EXPECT_EQ(queue.dropped(), 201u);
    EXPECT_EQ(logs.warnings().size(), 3u) << "drops 1, 101 and 201";
    queue.Flush();
    ASSERT_EQ(ran.size(), 1000u);
    EXPECT_EQ(ran.front(), 201);
    EXPECT_EQ(ran.back(), 1200);

    // Discard loses both the action held before it and the one enqueued after it. Unlike a flushed
    // queue, a discarded one accepts the later Enqueue without throwing, and hasFlushed stays
    // false because nothing was run.
    AnalyticsQueue killed("Attribution");
    bool reached = false;
    killed.Enqueue([&] { reached = true; });
    killed.Discard();
    killed.Enqueue([&] { reached = true; });
    EXPECT_EQ(killed.count(), 0u);
    EXPECT_FALSE(killed.hasFlushed());
    EXPECT_FALSE(reached);
}

TEST_F(AnalyticsLoggerTest, TheAlternateStoreNeverStartsSoItsHookReachesNothing) {
    // With the event SDK running, an event that went to the wrong provider would show up in the
    // journal.
    sdks.StartEventSdk();
    probe.LogAlternateStoreAnalyticsEvent("E", nullptr);
    EXPECT_FALSE(AnalyticsRuntime::instance().alternateStoreQueue().hasFlushed());
    EXPECT_TRUE(sdks.journal.calls().empty());
}

TEST(AnalyticsLoggerTexts, StripTemplateInstanceNameCutsAtTheFirstClone) {
    // Everything from the first marker on is cut, so the x between two markers goes too, and a
    // name that begins with the marker becomes empty.
    const std::pair<const char*, const char*> rows[] = {
        {"Main(Clone)x(Clone)", "Main"}, {"Main(Clone)", "Main"}, {"Main", "Main"}, {"(Clone)", ""}, {"", ""}};
    for (const auto& [name, stripped] : rows)
        EXPECT_EQ(AnalyticsLogger::StripTemplateInstanceName(name), stripped) << name;
}

TEST(AnalyticsLoggerTexts, GenerateCurrencyStringNamesOnlyCountsOfOneOrMore) {
    struct Row {
        std::vector<CurrencyAnalyticsItem> items;
        const char* amounts;
        const char* types;
    };
    // Each item gives one entry at the same position in both texts, so amounts and types can be
    // matched up again. An empty list still gives "0" and "NoCurrency", the same as a single item
    // with count 0.
    const Row rows[] = {
        {{{"Coins", 5}, {"Keys", 0}}, "5;0", "Coins;NoCurrency"},
        {{}, "0", "NoCurrency"},
        {{{"Coins", 1}}, "1", "Coins"},
        {{{std::nullopt, 0}, {"Keys", 3}}, "0;3", "NoCurrency;Keys"},
    };
    for (const Row& row : rows) {
        // Filled beforehand, so a function that appends to its outputs or leaves them unset fails
        // the comparison.
        std::string amounts = "stale", types = "stale";
        AnalyticsLogger::GenerateCurrencyString(row.items, amounts, types);
        EXPECT_EQ(amounts, row.amounts);
        EXPECT_EQ(types, row.types);
    }
}

TEST_F(AnalyticsLoggerTest, TheSmallAnalyticsClassesSendTheirEventsThroughTheFacade) {
    sdks.StartEventSdk();
    StartAttribution();
    ABTestAnalytics().LogTestIdentifier("test-7", "B");
    LevelGenerationAnalytics().LogCantFindNewRootError("Failed to find new root after Start. Fallback depth 5");
    EXPECT_EQ(sdks.Calls("EventSdk"),
              (std::vector<std::string>{
                  "logEvent(ABTestIdentifier, {ABTestID=test-7, ABVariation=B}, false)",
                  "logEvent(LevelGenerationError, {ErrorType=CantFindRoot, ErrorMessage=Failed to find new root after "
                  "Start. Fallback depth 5}, false)"}));
    // Attribution receives both events as well; here only their number is checked.
    EXPECT_EQ(sdks.Calls("Attribution").size(), 2u);
}

} // namespace
} // namespace Vellgate::Analytics::Testing
