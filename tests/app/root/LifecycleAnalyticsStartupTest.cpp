// The application's life cycle in the running game, read from the journal
// of the SDK stand-ins: the loading report once, the foreground marker in
// the data folder, a launch ended without quitting (as a killed process)
// reported once by the next, and a focus loss over the main screen.

#include "AnalyticsJournal.h"
#include "StartupHarness.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/PlatformJournal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

long Count(const Engine::PlatformJournal& journal, const std::string& id) {
    const auto events = TestSupport::EventSdkEventsOf(journal);
    return std::count_if(events.begin(), events.end(), [&](const auto& event) { return event.eventId == id; });
}

TEST(LifecycleAnalyticsStartup, AKilledLaunchIsReportedOnceByTheNextAndAFocusLossNamesTheMainScreen) {
    StartupHarness game("lifecycle-analytics");
    auto journal = std::make_shared<Engine::PlatformJournal>();
    game.settings.analyticsJournal = journal;
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    const std::filesystem::path marker = game.dataFolder / "app-started";
    EXPECT_TRUE(std::filesystem::exists(marker)) << "in the foreground";
    EXPECT_EQ(Count(*journal, "LoadingCompleted"), 1);
    EXPECT_EQ(Count(*journal, "AbnormalTermination"), 0) << "a first launch";

    journal->Clear();
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_EQ(Count(*journal, "AbnormalTermination"), 1);
    EXPECT_EQ(Count(*journal, "LoadingCompleted"), 1);

    journal->Clear();
    game.runtime->loop().PostFocus(false);
    game.Step(2);
    EXPECT_FALSE(std::filesystem::exists(marker)) << "in the background";
    const auto events = TestSupport::EventSdkEventsOf(*journal);
    const auto minimized =
        std::find_if(events.begin(), events.end(), [](const auto& event) { return event.eventId == "AppMinimized"; });
    ASSERT_NE(minimized, events.end());
    ASSERT_EQ(minimized->parameters.size(), 3u);
    EXPECT_EQ(minimized->parameters[0], (std::pair<std::string, std::string>{"Context", "MainScreen"}));
    EXPECT_EQ(minimized->parameters[2], (std::pair<std::string, std::string>{"Count", "1"}));
}

} // namespace
} // namespace Vellgate::Tests
