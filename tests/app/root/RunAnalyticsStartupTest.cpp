// A run's analytics in the running game, read from the journal of the SDK
// stand-ins: the run starts once, reports the tutorial, and a paused run
// left to the menu ends with the end-of-run series in its order, as a run
// abandoned, then sets the crash key back to no chunk. The hack-ball
// record is made new as any run is created.

#include "AnalyticsJournal.h"
#include "StartupHarness.h"
#include "analytics/IHackBallChallengeAnalytics.h"
#include "app/states/AppMenuState.h"
#include "engine/platform/AppAnalyticsStandard.h"
#include "engine/platform/PlatformJournal.h"
#include "interactables/IHackBallRunData.h"
#include "run/IGameController.h"
#include "run/IRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

TEST(RunAnalyticsStartup, APausedRunLeftToTheMenuEndsWithTheSeriesInOrderAsAbandoned) {
    StartupHarness game("run-analytics");
    auto journal = std::make_shared<Engine::PlatformJournal>();
    game.settings.analyticsJournal = journal;
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto controller = Service::Get<Run::IGameController>();
    auto hackBalls = Service::Get<Analytics::IHackBallChallengeAnalytics>();
    ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
    game.Step(45 * 60);
    ASSERT_NE(controller->currentRun(), nullptr);
    hackBalls->hackBallRunData()->AddHackBallPickedUp(); // written during this run
    controller->PauseRun();
    game.Step(30);
    controller->StopRun();
    for (int frame = 0; frame < 600 && !dynamic_cast<App::States::AppMenuState*>(game.machine()->currentState());
         ++frame)
        game.Step();
    game.Step(10);
    EXPECT_EQ(hackBalls->hackBallRunData()->hackBallsPickedUp(), 0)
        << "back in the menu the next run is made, and the record is the new run's, whatever its mode";

    std::vector<TestSupport::LoggedEvent> run;
    for (TestSupport::LoggedEvent& event : TestSupport::EventSdkEventsOf(*journal))
        if (event.eventId.rfind("UI", 0) != 0 && event.eventId.rfind("Pop-Up", 0) != 0 &&
            event.eventId.rfind("AgeGate", 0) != 0 && event.eventId != "ConsentGiven" &&
            // The app's loading, its launch balances and the leaderboard's
            // first score, and the tutorial's frame-rate reports are not the run's.
            event.eventId != "LoadingCompleted" && event.eventId != "TutorialBenchmarkResult" &&
            event.eventId != "PlayerCurrencyState" && event.eventId != "NewHighScore" &&
            // The menu's shop page, shown when the menu loads its pages.
            event.eventId != "ShopShown")
            run.push_back(std::move(event));
    std::vector<std::string> ids;
    for (const auto& event : run)
        ids.push_back(event.eventId);
    // The chunk events name the zones the run passed; the rest is fixed.
    std::vector<std::string> fixed;
    for (const std::string& id : ids)
        if (id.rfind("ChunkCompletion", 0) != 0 && (fixed.empty() || fixed.back() != id)) fixed.push_back(id);
    EXPECT_EQ(fixed, (std::vector<std::string>{"RunStarted", "EndOfRunTimedAggregates", "AreaCompletion",
                                               "EndOfRunAggregates", "ActiveBonusEffects", "EndOfRunMission",
                                               "EndOfRunItemsUsage1", "EndOfRunItemsUsage2", "SoftCurrencyEarned"}))
        << "the run's coins are reported as it pays them";
    const auto area = std::find(ids.begin(), ids.end(), "AreaCompletion");
    const auto aggregates = std::find(ids.begin(), ids.end(), "EndOfRunAggregates");
    ASSERT_NE(area, ids.end());
    EXPECT_GT(aggregates - area, 1) << "the chunk completions of at least one zone between";
    EXPECT_TRUE(std::all_of(area + 1, aggregates,
                            [](const std::string& id) { return id.rfind("ChunkCompletionZone", 0) == 0; }));

    ASSERT_FALSE(run.empty());
    EXPECT_EQ(run.front().parameters.at(0), (std::pair<std::string, std::string>{"TutorialRun", "True"}))
        << "a new player's first run is the tutorial";
    const auto timed =
        std::find_if(run.begin(), run.end(), [](const auto& e) { return e.eventId == "EndOfRunTimedAggregates"; });
    ASSERT_GE(timed->parameters.size(), 3u) << "45 s of running";
    EXPECT_EQ(timed->parameters[0].first, "0-19");
    EXPECT_EQ(timed->parameters[1].first, "20-39");
    const auto& report = run[static_cast<std::size_t>(aggregates - ids.begin())].parameters;
    EXPECT_EQ(report.at(5), (std::pair<std::string, std::string>{"NewRecord", "Abandoned"}));

    std::vector<std::string> appEvents;
    for (const auto& call : journal->CallsTo("AppAnalytics.logEvent"))
        if (!call.empty()) appEvents.push_back(call.front());
    EXPECT_EQ(std::count(appEvents.begin(), appEvents.end(),
                         Engine::AppAnalyticsEventName(Engine::AppAnalyticsEvent::PostScore)),
              1)
        << "the post-score event, once";
    const std::vector<std::vector<std::string>> keys = journal->CallsTo("CrashReporter.setCustomKey");
    std::vector<std::string> chunks;
    for (const auto& key : keys)
        if (key.at(0) == "CurrentChunk") chunks.push_back(key.at(1));
    // Made with the prepared run, at its start, each chunk entered, after
    // the run, and made again with the next run.
    ASSERT_GE(chunks.size(), 5u);
    EXPECT_EQ(chunks[0], "None");
    EXPECT_EQ(chunks[1], "IntroChunk_tutorial");
    EXPECT_TRUE(std::all_of(chunks.begin() + 2, chunks.end() - 2, [](const std::string& c) {
        return c.rfind("Main_Tutorial_", 0) == 0 && c.find("(Clone)") == std::string::npos;
    })) << "the tutorial's chunks by name";
    EXPECT_EQ(chunks[chunks.size() - 2], "None");
    EXPECT_EQ(chunks.back(), "None");
}

} // namespace
} // namespace Vellgate::Tests
