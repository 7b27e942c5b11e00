// In-level ad spaces in the running game: the default settings start no
// session and every billboard keeps its placeholder; settings served with
// a placeholder ratio of 0 start the session during loading, and the
// billboards of a run report to its analytics.

#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "analytics/ISingleRunAnalytics.h"
#include "app/root/Service.h"
#include "app/states/Autopilot.h"
#include "core/injection/Resolver.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/InLevelAds.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "run/IGameController.h"
#include "run/IRunData.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// Both tests run the whole game through StartupHarness, building a new game for each table row.
// Service::Get finds the ads object that game uses, so its journal shows what loading asked for
// and sessionStarted() what came of it. The first test goes on from the menu into piloted play and
// reads the run's analytics; the second replaces the ads binding and measures the time from the
// session request to the menu. Scripted answers, settings and bindings are in place before
// game.Start(), since loading is what uses them.
class InLevelAdsStartup : public SuiteBackendTest {};

TEST_F(InLevelAdsStartup, TheServedRatioDecidesTheSessionAndTheBillboardsReport) {
    struct Row {
        const char* settings; // null: the built-in settings, offline
        bool session;
    };
    const Row rows[] = {{nullptr, false}, {R"({"result": {"adSpacePlaceholderRatio": 0}})", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.settings ? row.settings : "built-in");
        StartupHarness game(row.settings ? "in-level-ads-served" : "in-level-ads-default");
        ASSERT_TRUE(game.PrepareReturningPlayer());
        if (row.settings) {
            backend->Script("/api/v2/settings", SettingsAnswer(row.settings));
            game.settings.UseBackend(backend->httpUrl("/"));
            game.settings.offline = false;
        }
        game.Start();
        ASSERT_GT(game.StepUntilMenu(2000, true), 0);
        auto ads = Service::Get<Engine::InLevelAds>();
        EXPECT_EQ(ads->sessionStarted(), row.session);
        // The flag alone can't tell a session that was never requested from one that was refused,
        // nor one request from two. The size check also guards starts[0] below.
        const auto starts = ads->journal().CallsTo("InLevelAds.StartSession");
        ASSERT_EQ(starts.size(), row.session ? 1u : 0u);
        if (row.session) EXPECT_EQ(starts[0].at(0), "Shop/InGameAdSettings");

        // The pilot steers a run past its first chunks, which recycle them.
        auto controller = Service::Get<Run::IGameController>();
        Engine::SceneObject* pilotObject = game.runtime->scenes().CreateObject("Autopilot");
        game.runtime->scenes().DontDestroyOnLoad(pilotObject);
        auto* pilot = pilotObject->AddComponent<App::States::Autopilot>();
        pilot->runSeconds = 200.0;
        pilot->tutorialRunSeconds = 120.0;
        // Both locals are declared after game and so are destroyed before it, which matters
        // because input is built on the game's loop. The pilot holds a bare pointer to keys, so it
        // has to be destroyed within this iteration.
        Engine::ScriptedInputSource keys(160.0f);
        Engine::InputSystem input(game.runtime->loop(), &keys);
        pilot->steeringInput = &keys;
        // At 60 frames a second this is 100 s, below both the 200 and the 120 given to the pilot;
        // the next check needs a run still in progress.
        game.Step(100 * 60);
        ASSERT_NE(controller->runData(), nullptr);
        const auto spaces = controller->runData()->singleRunAnalytics().GetCurrentSaveData().adSpaces;
        // An equality, so the built-in row also fails if even one billboard reports.
        EXPECT_EQ(!spaces.empty(), row.session);
        if (row.session) {
            ASSERT_TRUE(spaces.contains("6:1"));
            EXPECT_GT(spaces.at("6:1").front().Item1, 0.0f) << "an age in real seconds";
        }
        Engine::Object::Destroy(pilotObject);
        controller->StopRun();
        game.Step(30);
    }
}

} // namespace
} // namespace Vellgate::Tests

namespace Vellgate::Tests {
namespace {

// A session the SDK does not start holds loading for 2 s of real time at
// most, then the menu comes without ads.
TEST_F(InLevelAdsStartup, LoadingWaitsAtMostTwoSecondsForTheSession) {
    struct Row {
        bool refused;
        double atLeast, below;
    };
    // The lower bound of 2 s fails if loading gives up at the first refusal, the upper bound of 3
    // s if it keeps waiting.
    for (const Row row : {Row{false, 0.0, 1.0}, Row{true, 2.0, 3.0}}) {
        SCOPED_TRACE(row.refused);
        backend->Script("/api/v2/settings", SettingsAnswer(R"({"result": {"adSpacePlaceholderRatio": 0.5}})"));
        StartupHarness game(row.refused ? "in-level-ads-refused" : "in-level-ads-started");
        game.settings.UseBackend(backend->httpUrl("/"));
        game.settings.offline = false;
        game.settings.adjustBindings = [refused = row.refused](Core::Injection::Resolver& r) {
            r.Unbind<Engine::InLevelAds>();
            r.ResultOf([refused] {
                 // Member order matters: ads is constructed from references to journal and script,
                 // so both must exist before it and outlive it.
                 struct Platform {
                     Engine::PlatformJournal journal;
                     Engine::PlatformScript script;
                     Engine::InLevelAds ads{journal, script};
                 };
                 auto platform = std::make_shared<Platform>();
                 if (refused)
                     for (int i = 0; i < 4; ++i)
                         platform->script.Enqueue("InLevelAds.StartSession", Engine::PlatformAnswer::Failure("down"));
                 // The aliasing constructor points at ads but shares ownership of the whole
                 // Platform, so journal and script live as long as anyone holds the ads.
                 return std::shared_ptr<Engine::InLevelAds>(platform, &platform->ads);
             }).ResolvesOwnType();
        };
        game.Start();
        double askedAt = -1.0;
        for (int i = 0; i < 2000 && !game.inMenu(); ++i) {
            game.Step();
            // Checked after each step until the first request is seen, so repeated requests don't
            // move the starting time. A menu that arrives in the same step gives a wait of 0,
            // which the first row allows.
            if (askedAt < 0 &&
                !Service::Get<Engine::InLevelAds>()->journal().CallsTo("InLevelAds.StartSession").empty())
                askedAt = game.realTime;
        }
        ASSERT_TRUE(game.inMenu());
        // Without this, a request that never came could pass: a menu at 1.5 s minus the initial -1
        // gives 2.5, inside the refused row's bounds.
        ASSERT_GE(askedAt, 0.0);
        EXPECT_NE(Service::Get<Engine::InLevelAds>()->sessionStarted(), row.refused);
        EXPECT_GE(game.realTime - askedAt, row.atLeast);
        EXPECT_LT(game.realTime - askedAt, row.below);
    }
}

} // namespace
} // namespace Vellgate::Tests
