// The application's life cycle as its analytics report it, through the
// real application-state relay on a running engine: the marker file
// across launches (a launch that ends in the foreground is reported once
// by the next), the focus losses with their context, time and count, and
// the run-caught pair with its number forms.

#include "AnalyticsFixture.h"
#include "analytics/AppTerminationAnalytics.h"
#include "analytics/ApplicationAnalytics.h"
#include "analytics/CharacterAnalytics.h"
#include "core/app/ApplicationState.h"
#include "engine/base/TextFormat.h"
#include "engine/base/TextFormatHalfEven.h"
#include "engine/loop/FrameLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/LevelChunk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace Vellgate::Analytics::Testing {
namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;
namespace fs = std::filesystem;

// Each test gets its own data folder and journal. The engine is not made in SetUp: a test calls
// Launch() first, because Focus() uses the runtime.
class LifecycleAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Core::App::ApplicationState::ResetForTests();
        // A random number in the name keeps a marker left by another run from being taken for this
        // test's own.
        folder = fs::temp_directory_path() / ("vg-lifecycle-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        sdks.StartEventSdk();
    }
    void TearDown() override {
        // The engine goes before the application state is reset, the same order as in Launch(),
        // and the folder is removed last.
        runtime.reset();
        Core::App::ApplicationState::ResetForTests();
        std::error_code ignored;
        // The error_code form reports a failed removal through its argument instead of a
        // filesystem exception, so cleanup does not fail the test.
        fs::remove_all(folder, ignored);
    }
    // A fresh engine, as a new launch of the app has.
    void Launch() {
        // The old engine is destroyed before the state is reset and a new one is built. The folder
        // is left alone, so a marker file carries over from one launch to the next.
        runtime.reset();
        Core::App::ApplicationState::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>();
    }
    // Posting alone is not enough: a frame is run so that the handlers have acted before the
    // caller checks the result.
    void Focus(bool focused) {
        runtime->loop().PostFocus(focused);
        runtime->RunFrame();
    }
    std::vector<std::string> EventIds() const {
        std::vector<std::string> ids;
        for (const auto& event : sdks.EventSdkEvents())
            ids.push_back(event.eventId);
        return ids;
    }

    TestSupport::AnalyticsJournal sdks;
    LogLines logs;
    fs::path folder;
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(LifecycleAnalyticsTest, ALaunchEndedInTheForegroundIsReportedOnceByTheNext) {
    // Each row depends on how the row before it ended. Row 1 ends with its marker in place, so row
    // 2 reports; row 2 quits, so row 3 reports nothing; row 3 ends like row 1, so row 4 reports
    // again. Reordering the rows changes the expected reports.
    struct Row {
        const char* name;
        // This shapes the next row's report, not this row's own.
        bool quitsCleanly;
        std::vector<std::string> reported;
    } launches[] = {
        {"first launch: no marker yet", false, {}},
        {"after a launch killed in the foreground", true, {"AbnormalTermination"}},
        {"after a clean quit", false, {}},
        {"after a launch killed in the foreground again", false, {"AbnormalTermination"}},
    };
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.name);
        Launch();
        // The journal outlives each launch, so it is emptied to leave only what this launch
        // reports.
        sdks.journal.Clear();
        // The object is destroyed at the end of each pass, before the next Launch() drops the
        // engine. Its destruction must leave the marker behind, or row 2 would have nothing to
        // report.
        auto analytics = std::make_unique<AppTerminationAnalytics>(folder);
        analytics->Initialize();
        EXPECT_EQ(EventIds(), launch.reported);
        // Initialize() has to leave a marker in every row, whether or not it found one from the
        // launch before.
        EXPECT_TRUE(analytics->FileExists()) << "in the foreground";
        Focus(false);
        EXPECT_FALSE(analytics->FileExists()) << "in the background";
        // Coming back to the foreground restores the marker, and this is the state in which a
        // launch without a clean quit ends.
        Focus(true);
        EXPECT_TRUE(analytics->FileExists());
        if (launch.quitsCleanly) {
            runtime->loop().Quit();
            runtime->RunFrame();
            EXPECT_FALSE(analytics->FileExists()) << "quit removes the marker";
        }
        // Otherwise the engine goes without quitting, as a killed process does.
    }
    // Going through all four launches, with and without an earlier marker, must log no error.
    EXPECT_TRUE(logs.errors().empty());
}

TEST_F(LifecycleAnalyticsTest, MarkerTroubleIsLoggedAndTheFocusHandlersGoOn) {
    Launch();
    AppTerminationAnalytics analytics(folder);
    analytics.Initialize();
    // The first call removes the marker that Initialize() made. The second finds none, and is
    // expected to log one error and return.
    analytics.LostFocus();
    analytics.LostFocus();
    EXPECT_EQ(logs.errors(), (std::vector<std::string>{"File not present"}));

    // A data folder that cannot hold the marker (here a file stands in its
    // place, which stops even a superuser, as a read-only or full disk does).
    const fs::path blocked = folder / "blocked";
    { std::ofstream(blocked).put('x'); }
    // The path given as the data folder is a regular file, so no marker can be created beneath it.
    AppTerminationAnalytics unwritable(blocked);
    EXPECT_NO_THROW(unwritable.Initialize());
    EXPECT_FALSE(unwritable.FileExists());
    ASSERT_EQ(logs.errors().size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the rest of the message is left open.
    EXPECT_EQ(logs.errors()[1].rfind("Could not create ", 0), 0u) << logs.errors()[1];
    // Both objects are still alive and each hears this loss. Two errors were logged before and
    // each handler adds one, which makes four.
    Focus(false);
    EXPECT_EQ(logs.errors().size(), 4u)
        << "both handlers log and go on: the first marker is gone, the second never was";
}

TEST_F(LifecycleAnalyticsTest, FocusLossesNameTheViewOnTopTheRoundedTimeAndTheCountOfThisLaunch) {
    // The rows run against one analytics object, so Count rises from 1 to 3 and depends on their
    // order.
    struct Loss {
        // An empty view name is reported as Loading. Each "(Clone)" is dropped, not just one at
        // the end: Shop(Clone)Popup(Clone) becomes ShopPopup.
        std::string view;
        // One decimal at most is written: 12.46 gives 12.5, 40.0 gives 40, and the exact half
        // 12.25 goes to the even 12.2.
        double seconds;
        Parameters expected;
    } losses[] = {
        {"", 12.46, {{"Context", "Loading"}, {"Time", "12.5"}, {"Count", "1"}}},
        {"MainScreen(Clone)", 40.0, {{"Context", "MainScreen"}, {"Time", "40"}, {"Count", "2"}}},
        {"Shop(Clone)Popup(Clone)", 12.25, {{"Context", "ShopPopup"}, {"Time", "12.2"}, {"Count", "3"}}},
    };
    Launch();
    std::string view;
    double seconds = 0.0;
    // Both callbacks read the local variables by reference, so the loop can change the view and
    // the time without a new object. The variables must outlive the analytics.
    auto analytics = std::make_unique<ApplicationAnalytics>([&] { return view; }, [&] { return seconds; });
    for (const Loss& loss : losses) {
        view = loss.view;
        seconds = loss.seconds;
        Focus(false);
        // Focus is given back so that the next row loses it again. Three events in all show that
        // regaining it logs nothing.
        Focus(true);
    }
    auto events = sdks.EventSdkEvents();
    ASSERT_EQ(events.size(), 3u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].eventId, "AppMinimized");
        EXPECT_EQ(events[i].parameters, losses[i].expected);
    }

    // The analytics object is released while its engine still exists; Launch() then replaces the
    // engine.
    analytics.reset();
    Launch();
    sdks.journal.Clear();
    analytics = std::make_unique<ApplicationAnalytics>([&] { return view; }, [&] { return seconds; });
    Focus(false);
    events = sdks.EventSdkEvents();
    ASSERT_EQ(events.size(), 1u);
    // Count is the last parameter. The view and time still hold the last row's values and are not
    // checked here.
    EXPECT_EQ(events[0].parameters.back(), (std::pair<std::string, std::string>{"Count", "1"})) << "a new launch";
}

// The value is scaled first and the half judged afterwards. 12.35 times 10 gives 123.5, which goes
// to 124 and so 12.4, although the stored double lies just below 12.35. A small negative such as
// -0.04 must come out as 0 without a minus sign.
TEST_F(LifecycleAnalyticsTest, HalvesGoToTheEvenNeighbourOnTheScaledValue) {
    struct Row {
        double value;
        // This is the most decimals written, not a fixed width: 12.3 at 2 stays 12.3, and 40.0 at
        // 1 becomes 40.
        int decimals;
        const char* text;
    } rows[] = {
        {12.25, 1, "12.2"}, {12.35, 1, "12.4"}, {12.5, 0, "12"},   {13.5, 0, "14"},
        {40.0, 1, "40"},    {-0.04, 1, "0"},    {12.3, 2, "12.3"}, {2.675, 2, "2.68"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Engine::FormatHalfEven(row.value, row.decimals), row.text) << row.value << " at " << row.decimals;
}

TEST_F(LifecycleAnalyticsTest, RunCaughtSendsTheTechnicalEventFirstWithItsKeysInFixedOrder) {
    Launch();
    // The object's name supplies the last part of the chunk text: with Zone3 set and "(Clone)"
    // dropped, Main;Zone3;Bridge_03 is expected.
    auto* current = Engine::SceneObject::Create("Bridge_03(Clone)")->AddComponent<Level::LevelChunk>();
    current->setZone(Level::LevelZone::Zone3);
    auto* previous = Engine::SceneObject::Create("Start_01(Clone)")->AddComponent<Level::LevelChunk>();
    previous->setZone(Level::LevelZone::Zone2);
    std::string suffix;
    CharacterAnalytics::TechnicalFacts facts;
    // Suffix and facts are fetched through callbacks that capture by reference, so each row takes
    // effect by assigning the locals before the call.
    CharacterAnalytics analytics([&] { return suffix; }, [&](CharacterAnalytics::TechnicalFacts& out) { out = facts; });
    struct Death {
        const char* suffix;
        // With no lag spikes the seconds are reported as N/A, whatever sinceSpike holds.
        int spikes;
        // 12 seconds is written as 10+, but exactly 10 is still a number. This text keeps its one
        // decimal, 10.0, unlike the speed, where 12 stands without one.
        float sinceSpike;
        // Two decimals at most. The float nearest to 12.345 lies slightly above it, so 12.35 is
        // expected and not the even 12.34.
        float speed;
        // A null previous chunk is allowed and gives an empty text.
        const Level::LevelChunk* previous;
        const char* secondsText;
        const char* speedText;
        const char* previousText;
    } deaths[] = {
        {"", 0, 0.0f, 12.3f, nullptr, "N/A", "12.3", ""},
        {"", 2, 12.0f, 12.0f, previous, "10+", "12", "Main;Zone2;Start_01"},
        {"", 1, 10.0f, 12.345f, previous, "10.0", "12.35", "Main;Zone2;Start_01"},
        {"GoldRush3", 1, 3.46f, 12.3456f, previous, "3.5", "12.35", "Main;Zone2;Start_01"},
    };
    for (const Death& death : deaths) {
        SCOPED_TRACE(death.secondsText);
        sdks.journal.Clear();
        suffix = death.suffix;
        // The values are filled in by position. The last three come out as HighQuality for true,
        // LowFrameRate for false, and 0.750 with three fixed decimals.
        facts = {death.spikes, death.sinceSpike, "1.2", "0.4", "0", "90;3;1", true, false, 0.75f};
        analytics.LogCharacterCaught(true, 1234.0f, death.speed, 8, current, death.previous, "Left", 7.5f, 2.5f);
        const auto events = sdks.EventSdkEvents();
        ASSERT_EQ(events.size(), 2u);
        // The suffix goes on the end of both event names, as in RunCaughtTechnicalGoldRush3 and
        // RunCaughtGoldRush3; an empty one leaves them bare.
        EXPECT_EQ(events[0].eventId, std::string("RunCaughtTechnical") + death.suffix);
        EXPECT_EQ(events[0].parameters, (Parameters{{"LagSpikeCount", std::to_string(death.spikes)},
                                                    {"SecondsSinceLagSpike", death.secondsText},
                                                    {"FramePercentageOver17ms", "1.2"},
                                                    {"FramePercentageOver23ms", "0.4"},
                                                    {"FramePercentageOver34ms", "0"},
                                                    {"FrameCountsRaw", "90;3;1"},
                                                    {"HDGraphics", "HighQuality"},
                                                    {"FrameRate", "LowFrameRate"},
                                                    {"RenderScale", "0.750"}}));
        EXPECT_EQ(events[1].eventId, std::string("RunCaught") + death.suffix);
        EXPECT_EQ(events[1].parameters, (Parameters{{"WasStumbling", "True"},
                                                    {"Distance", "1234"},
                                                    {"Speed", death.speedText},
                                                    {"CurrentChunkLength", "N/A"},
                                                    {"LastCollisionType", "HardLeft"},
                                                    {"CurrentLevelChunk", "Main;Zone3;Bridge_03"},
                                                    {"PreviousLevelChunk", death.previousText},
                                                    {"Lane", "Left"},
                                                    {"DistanceInChunk", "8"},
                                                    {"HeightAboveChunk", "2"}}));
    }
}

} // namespace
} // namespace Vellgate::Analytics::Testing
