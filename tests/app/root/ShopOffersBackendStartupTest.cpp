// The shop offers and the daily surprise against the test backend's sample
// settings, whose "shopOffers" record pays 5 keys a key video and puts the
// key offer on a 24 h cool-down after each video; a malformed record
// leaves the asset's defaults. Three autopiloted runs after the tutorial
// make the daily surprise active on the next read, and drawing the
// flash deals in the menu leaves a seeded run's digest as it was.

#include "SampleSettings.h"
#include "SettableNetworkClock.h"
#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "analytics/FeatureUnlockAnalytics.h"
#include "analytics/IFeatureUnlockAnalytics.h"
#include "app/root/Service.h"
#include "app/states/Autopilot.h"
#include "engine/base/Random.h"
#include "engine/base/TimeZone.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/ShopOffers.h"
#include "shop/IShopOffersManager.h"
#include "shop/services/ShopOfferData.h"

#include <gtest/gtest.h>

#include <string>

namespace Vellgate::Tests {
namespace ShopOffersBackendStartup {

using App::Root::Service;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

// Starts a full game against a scripted settings answer and compares the shop's offer times,
// rewards and random draws with what that answer implies. A test builds its own StartupHarness and
// hands it to Start, which returns once the menu is up and the settings download has ended; only
// then do the offers reflect the served record. The clock member is shared by the fixture and the
// running game, so a test moves network time by assigning to it. Autoplay drives runs on the same
// harness and returns a digest that two games can be compared by.
class ShopOffersBackendStartupTest : public SuiteBackendTest {
protected:
    void SetUp() override {
        SuiteBackendTest::SetUp();
        // With a zero offset, UTC clock times and the Local end times expected below show the same
        // digits: a video at 15:00 UTC plus 24 h reads 15:00 Local.
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::Zero));
    }
    void TearDown() override { Engine::TimeZone::Reset(); }
    // Starts against the backend serving `body`, on the test's network clock.
    void Start(StartupHarness& game, const std::string& body) {
        // The answer, the clock binding and the backend address must be in place before
        // game.Start(), since the game begins its settings download as it starts up.
        backend->Script("/api/v2/settings", SettingsAnswer(body));
        SettableNetworkClock::BindInstead(game.settings, clock);
        game.settings.UseBackend(backend->httpUrl("/"));
        game.settings.offline = false;
        game.Start();
        ASSERT_GT(game.StepUntilMenu(900), 0);
        ASSERT_TRUE(game.StepUntil(
            [] { return !Service::Get<Online::IOnlineSettings<Online::SettingsData>>()->isDownloading(); }, 600));
    }
    static std::shared_ptr<Shop::IShopOffersManager> Offers() { return Service::Get<Shop::IShopOffersManager>(); }
    // Plays `runs` autopiloted runs of `seconds` each; the pilot's digest.
    static std::string Autoplay(StartupHarness& game, int runs, double seconds) {
        Engine::SceneObject* pilotObject = game.runtime->scenes().CreateObject("Autopilot");
        // Runs load scenes, and the pilot has to outlive those loads to count its runs and keep
        // its digest.
        game.runtime->scenes().DontDestroyOnLoad(pilotObject);
        auto* pilot = pilotObject->AddComponent<App::States::Autopilot>();
        pilot->seed = 5;
        pilot->runSeconds = seconds;
        pilot->tutorialRunSeconds = seconds;
        pilot->runs = runs;
        Engine::ScriptedInputSource keys(160.0f);
        Engine::InputSystem input(game.runtime->loop(), &keys);
        pilot->steeringInput = &keys;
        // The bound keeps a stuck pilot from hanging the suite: 3 runs allow at most 10800 steps.
        // The expectation after the loop tells a finished pilot from an exhausted bound.
        for (int frame = 0; frame < 60 * 60 * runs && !pilot->quitRequested(); ++frame)
            game.Step();
        EXPECT_TRUE(pilot->quitRequested()) << "the runs were played";
        return pilot->digest();
    }

    std::shared_ptr<SettableNetworkClock> clock =
        std::make_shared<SettableNetworkClock>(DateTime(2024, 3, 9, 15, 0, 0, DateTimeKind::Utc));
};

TEST_F(ShopOffersBackendStartupTest, TheServedRecordSetsTheKeyAmountAndTheCooldownAfterEachVideo) {
    StartupHarness game("shopoffers-served");
    Start(game, TestSupport::SampleSettingsOnLocalTime());
    auto offers = Offers();
    EXPECT_EQ(offers->GetAdForKeysReward().count(), 5) << "the served amount, whatever the asset says";
    EXPECT_EQ(offers->GetAdForCoinsReward(),
              Service::Get<Shop::Services::ShopOfferData>()->adForCoinsData.defaultReward)
        << "coinAmount -1: the asset's count";

    offers->ConsumeAdForKeys();
    EXPECT_EQ(offers->keyEndTime(), DateTime(2024, 3, 10, 15, 0, 0, DateTimeKind::Local));
    // The second video comes three hours into the first cool-down. The end is counted from this
    // video, giving 18:00 on the 10th, and is not added to the earlier end, which would give 15:00
    // on the 11th.
    clock->time = DateTime(2024, 3, 9, 18, 0, 0, DateTimeKind::Utc);
    offers->ConsumeAdForKeys();
    EXPECT_EQ(offers->keyEndTime(), DateTime(2024, 3, 10, 18, 0, 0, DateTimeKind::Local))
        << "each key video moves the refresh to a cool-down after it";
    // No coin video was used, and the key cool-down leaves the coin offer at its local midnight.
    EXPECT_EQ(offers->coinEndTime(), DateTime(2024, 3, 10, 0, 0, 0, DateTimeKind::Local));
}

TEST_F(ShopOffersBackendStartupTest, AMalformedRecordLeavesTheAssetsDefaults) {
    StartupHarness game("shopoffers-malformed");
    std::string body = TestSupport::SampleSettingsOnLocalTime();
    // This text must match the sample settings character for character, spaces included; the
    // assertion on the search result stops the test if the sample changes.
    const std::string served =
        R"("shopOffers": {"keyAmount": 5, "switchToCooldown": true, "cooldown": 24, "coinAmount": -1})";
    const std::size_t at = body.find(served);
    ASSERT_NE(at, std::string::npos);
    // Text for a number, a list for a flag and an object for the hours: three fields of the wrong
    // type, while the rest of the settings body stays valid.
    body.replace(at, served.size(), R"("shopOffers": {"keyAmount": "five", "switchToCooldown": [], "cooldown": {}})");
    Start(game, body);
    auto offers = Offers();
    const auto data = Service::Get<Shop::Services::ShopOfferData>();
    EXPECT_EQ(offers->GetAdForKeysReward(), data->adForKeysData.defaultReward);
    offers->ConsumeAdForKeys();
    EXPECT_EQ(offers->keyEndTime(), DateTime(2024, 3, 10, 0, 0, 0, DateTimeKind::Local)) << "no cool-down";
}

TEST_F(ShopOffersBackendStartupTest, ThreeRunsAfterTheTutorialUnlockTheDailySurprise) {
    StartupHarness game("dailysurprise-runs");
    Start(game, TestSupport::SampleSettingsOnLocalTime());
    // The tutorial is finished before the pilot starts, and the total below is exactly 3, so the
    // tutorial does not count as a run.
    ASSERT_TRUE(game.FinishPrimaryTutorial());
    ASSERT_GT(game.StepUntilMenu(900), 0);
    Autoplay(game, 3, 8.0);
    game.Step(120);
    ASSERT_EQ(Service::Get<Persistence::Save::ISaveGame>()->stats().totalRuns(), 3);
    // The first read after the third run unlocks it; later reads log nothing.
    auto surprise = Service::Get<LiveOps::Progression::IDailySurpriseService>();
    EXPECT_TRUE(surprise->isActive());
    EXPECT_TRUE(surprise->newSurprise());
    EXPECT_TRUE(surprise->isUnlocked());
    auto analytics = std::dynamic_pointer_cast<Analytics::FeatureUnlockAnalytics>(
        Service::Get<Analytics::IFeatureUnlockAnalytics>());
    ASSERT_NE(analytics, nullptr);
    int unlocked = 0;
    // Three reads of the service came before this count, so a total of 1 shows that the unlock is
    // reported once and not per read.
    for (const auto& event : analytics->recorded())
        if (event.name == "FeatureUnlocked" && event.parameters.contains("FeatureID") &&
            event.parameters.at("FeatureID") == "dailysurprise")
            ++unlocked;
    EXPECT_EQ(unlocked, 1);
}

TEST_F(ShopOffersBackendStartupTest, DrawingFlashDealsInTheMenuLeavesASeededRunAsItWas) {
    std::string digests[2];
    for (int drawn = 0; drawn < 2; ++drawn) {
        SCOPED_TRACE(drawn);
        // Both passes reseed the shared generator before the game is built, so they start from the
        // same random state and differ only in the drawing.
        Engine::Random::ResetShared(5);
        StartupHarness game(drawn ? "shopoffers-drawn" : "shopoffers-plain");
        Start(game, TestSupport::SampleSettingsOnLocalTime());
        if (drawn) {
            for (int period = 0; period < 6; ++period) {
                // Hours 0, 4, 8, 12, 16 and 20 fall into six different four-hour periods, so no
                // call can be answered with the deals of the call before it.
                clock->time = DateTime(2024, 3, 9, 4 * period, 0, 0, DateTimeKind::Utc);
                ASSERT_TRUE(Offers()->GetFlashDeals());
            }
            // Back to the starting time, so that the autoplayed run sees the same network clock in
            // both passes.
            clock->time = DateTime(2024, 3, 9, 15, 0, 0, DateTimeKind::Utc);
        }
        digests[drawn] = Autoplay(game, 1, 10.0);
    }
    // Two empty digests would also be equal, so the comparison below means something only if this
    // holds.
    EXPECT_FALSE(digests[0].empty());
    EXPECT_EQ(digests[1], digests[0]);
}

} // namespace ShopOffersBackendStartup
} // namespace Vellgate::Tests
