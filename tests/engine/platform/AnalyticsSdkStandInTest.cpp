// The analytics SDKs' stand-ins and their journal lines: typed arguments,
// the key recorded by its length only, the status a script answers, and
// where and when each call happened.

#include "engine/base/Errors.h"
#include "engine/platform/AppAnalytics.h"
#include "engine/platform/AppAnalyticsStandard.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/EventAnalyticsSdk.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

using namespace Engine;

std::vector<std::string> Lines(const PlatformJournal& journal) {
    std::vector<std::string> lines;
    for (const PlatformCall& call : journal.calls())
        lines.push_back(call.JsonLine());
    return lines;
}

TEST(AnalyticsSdkStandIns, EachCallIsOneJsonLineWithTypedArgumentsAndNoKey) {
    PlatformJournal journal;
    PlatformScript script;
    std::int64_t frame = 7;
    journal.SetFrameSource([&] { return frame; });
    EventAnalyticsSdk events(journal, script);
    AttributionSdk attribution(journal);
    AppAnalytics app(journal);

    // The key has 20 characters, and its journal line keeps only that length, as "<key:20>". The
    // Describe check below also makes sure that its first ten characters do not show up in the
    // readable dump.
    events.Build("ABCDEFGHIJ0123456789");
    events.LogEvent("E", {{"a", "1"}, {"q\"uote", "line\nbreak"}}, true);
    frame = 8;
    attribution.TrackRevenue("EUR", 4.99, "sku.1", "Pack", "IAP", 1, 4.99);
    app.LogEvent("level_up", {{"level", std::int64_t{3}}, {"ratio", 0.5}, {"character", std::string("Rex")}});

    EXPECT_EQ(
        Lines(journal),
        (std::vector<std::string>{
            R"({"seq":1,"frame":7,"thread":"main","provider":"EventSdk","operation":"build","arguments":["<key:20>"]})",
            R"({"seq":2,"frame":7,"thread":"main","provider":"EventSdk","operation":"logEvent","arguments":["E",[["a","1"],["q\"uote","line\u000abreak"]],true]})",
            R"({"seq":3,"frame":8,"thread":"main","provider":"Attribution","operation":"trackRevenue","arguments":["EUR",4.99,"sku.1","Pack","IAP",1,4.99]})",
            R"({"seq":4,"frame":8,"thread":"main","provider":"AppAnalytics","operation":"logEvent","arguments":["level_up",[["level",{"i64":3}],["ratio",{"f64":0.5}],["character",{"s":"Rex"}]]]})",
        }));
    EXPECT_EQ(journal.Describe().find("ABCDEFGHIJ"), std::string::npos);
    EXPECT_EQ(journal.CallsTo("EventSdk.logEvent"),
              (std::vector<std::vector<std::string>>{{"E", "{a=1, q\"uote=line\nbreak}", "true"}}));
}

TEST(AnalyticsSdkStandIns, LogEventAnswersTheScriptedStatusAndRecordedByDefault) {
    PlatformJournal journal;
    PlatformScript script;
    EventAnalyticsSdk events(journal, script);
    // Calls take the oldest answer left: a status name maps to that status, a failure becomes
    // Failed, an unknown name throws, and the fourth call finds the queue empty and gets Recorded.
    script.Enqueue(EventAnalyticsSdk::LogEventCall, "LoggingDelayed");
    script.Enqueue(EventAnalyticsSdk::LogEventCall, PlatformAnswer::Failure("offline"));
    script.Enqueue(EventAnalyticsSdk::LogEventCall, "Nonsense");
    EXPECT_EQ(events.LogEvent("E", false), EventSdkStatus::LoggingDelayed);
    EXPECT_EQ(events.LogEvent("E", false), EventSdkStatus::Failed);
    EXPECT_THROW(events.LogEvent("E", false), InvalidDataError);
    EXPECT_EQ(events.LogEvent("E", false), EventSdkStatus::Recorded);
    EXPECT_EQ(EventSdkStatusName(EventSdkStatus::Failed), "Failed");
    // The count includes the call that threw, so a call must reach the journal even when its
    // scripted answer cannot be interpreted.
    EXPECT_EQ(journal.Count("EventSdk.logEvent"), 4u);
}

TEST(AnalyticsSdkStandIns, AWorkersCallIsMarkedAndCarriesTheFrameTheMainThreadLastRecorded) {
    PlatformJournal journal;
    journal.SetFrameSource([] { return std::int64_t{42}; });
    CrashReporter reporter(journal);
    reporter.SetCustomKey("currentUI", "Main");
    std::thread worker([&] {
        reporter.RecordNonFatal("worker report");
        reporter.SetCustomKey("build_type", "release");
    });
    // Without the join the journal could be read before the worker's two calls are in it, and the
    // count of three would depend on timing.
    worker.join();
    const auto calls = journal.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0].onMainThread);
    EXPECT_FALSE(calls[1].onMainThread);
    EXPECT_EQ(calls[1].frame, 42);
    EXPECT_NE(calls[1].JsonLine().find(R"("thread":"worker","provider":"CrashReporter","operation":"recordNonFatal")"),
              std::string::npos);
    EXPECT_EQ(reporter.customKey("build_type"), "release");
}

TEST(AnalyticsSdkStandIns, StreamToWritesWhatIsThereAndEveryLaterCallAndRefusesAnUnwritableFile) {
    const auto file =
        std::filesystem::temp_directory_path() / ("vellgate-journal-" + std::to_string(::getpid()) + ".jsonl");
    {
        PlatformJournal journal;
        AttributionSdk attribution(journal);
        attribution.Init();
        // Init is already in the journal here, so the file must begin with that line and then gain
        // the one for StopTracking. It is read while the journal is still open, so a line may not
        // linger in a buffer.
        journal.StreamTo(file);
        attribution.StopTracking();
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        EXPECT_EQ(lines, Lines(journal));
        // The path runs through a regular file as though it were a folder, so opening it fails
        // whatever permissions the user has.
        EXPECT_THROW(journal.StreamTo(file / "not-a-folder" / "x"), IOError);
    }
    std::filesystem::remove(file);
}

TEST(AnalyticsSdkStandIns, EveryStandardRoleHasItsOwnName) {
    std::set<std::string_view> events, parameters;
    // The loop relies on the enumerators being numbered from 0 without gaps and on PostScore being
    // the last. The set folds equal names together, so two events sharing a name would leave 7
    // instead of 8.
    for (int i = 0; i <= static_cast<int>(AppAnalyticsEvent::PostScore); ++i)
        events.insert(AppAnalyticsEventName(static_cast<AppAnalyticsEvent>(i)));
    for (int i = 0; i <= static_cast<int>(AppAnalyticsParameter::Score); ++i)
        parameters.insert(AppAnalyticsParameterName(static_cast<AppAnalyticsParameter>(i)));
    EXPECT_EQ(events.size(), 8u);
    EXPECT_EQ(parameters.size(), 13u);
    // A single empty name would still count as distinct, so the sizes alone would not catch it.
    EXPECT_FALSE(events.contains(""));
    EXPECT_FALSE(parameters.contains(""));
}

} // namespace
