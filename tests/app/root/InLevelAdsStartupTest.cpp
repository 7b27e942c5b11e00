// The in-level ad session in the running game: the default settings start
// none; settings served with a placeholder ratio below 1 start it during
// loading, which waits for it at most 2 s of real time.

#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "app/root/Service.h"
#include "core/injection/Resolver.h"
#include "engine/platform/InLevelAds.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

class InLevelAdsStartup : public SuiteBackendTest {};

TEST_F(InLevelAdsStartup, TheServedRatioDecidesTheSession) {
    struct Row {
        const char* settings; // null: the built-in settings, offline
        bool session;
    };
    const Row rows[] = {{nullptr, false}, {R"({"result": {"adSpacePlaceholderRatio": 0}})", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.settings ? row.settings : "built-in");
        StartupHarness game(row.settings ? "in-level-ads-served" : "in-level-ads-default");
        if (row.settings) {
            backend->Script("/api/v2/settings", SettingsAnswer(row.settings));
            game.settings.UseBackend(backend->httpUrl("/"));
            game.settings.offline = false;
        }
        game.Start();
        ASSERT_GT(game.StepUntilMenu(2000, true), 0);
        auto ads = Service::Get<Engine::InLevelAds>();
        EXPECT_EQ(ads->sessionStarted(), row.session);
        const auto starts = ads->journal().CallsTo("InLevelAds.StartSession");
        ASSERT_EQ(starts.size(), row.session ? 1u : 0u);
        if (row.session) EXPECT_EQ(starts[0].at(0), "Shop/InGameAdSettings");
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
    for (const Row row : {Row{false, 0.0, 1.0}, Row{true, 2.0, 3.0}}) {
        SCOPED_TRACE(row.refused);
        backend->Script("/api/v2/settings", SettingsAnswer(R"({"result": {"adSpacePlaceholderRatio": 0.5}})"));
        StartupHarness game(row.refused ? "in-level-ads-refused" : "in-level-ads-started");
        game.settings.UseBackend(backend->httpUrl("/"));
        game.settings.offline = false;
        game.settings.adjustBindings = [refused = row.refused](Core::Injection::Resolver& r) {
            r.Unbind<Engine::InLevelAds>();
            r.ResultOf([refused] {
                 struct Platform {
                     Engine::PlatformJournal journal;
                     Engine::PlatformScript script;
                     Engine::InLevelAds ads{journal, script};
                 };
                 auto platform = std::make_shared<Platform>();
                 if (refused)
                     for (int i = 0; i < 4; ++i)
                         platform->script.Enqueue("InLevelAds.StartSession", Engine::PlatformAnswer::Failure("down"));
                 return std::shared_ptr<Engine::InLevelAds>(platform, &platform->ads);
             }).ResolvesOwnType();
        };
        game.Start();
        double askedAt = -1.0;
        for (int i = 0; i < 2000 && !game.inMenu(); ++i) {
            game.Step();
            if (askedAt < 0 &&
                !Service::Get<Engine::InLevelAds>()->journal().CallsTo("InLevelAds.StartSession").empty())
                askedAt = game.realTime;
        }
        ASSERT_TRUE(game.inMenu());
        ASSERT_GE(askedAt, 0.0);
        EXPECT_NE(Service::Get<Engine::InLevelAds>()->sessionStarted(), row.refused);
        EXPECT_GE(game.realTime - askedAt, row.atLeast);
        EXPECT_LT(game.realTime - askedAt, row.below);
    }
}

} // namespace
} // namespace Vellgate::Tests
