// The rewarded-video stand-in: fills and failures from the script, each
// scripted play's events in order, raised only on the executor, and nothing
// heard after the listeners are dropped.

#include "engine/platform/RewardedVideo.h"

#include "engine/platform/ManualExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

struct RewardedVideoFixture : ::testing::Test {
    PlatformJournal journal;
    PlatformScript script;
    ManualExecutor executor;
    RewardedVideo sdk{journal, script, executor};
    std::vector<std::string> heard;

    std::shared_ptr<RewardedVideo::Ad> Listening(const std::string& placementId) {
        auto ad = sdk.CreateAd(placementId);
        ad->Listen({[this] { heard.push_back("loaded"); },
                    [this](const std::string& m) { heard.push_back("failedToLoad " + m); },
                    [this] { heard.push_back("opening"); },
                    [this](const std::string& m) { heard.push_back("failedToShow " + m); },
                    [this] { heard.push_back("earned"); }, [this] { heard.push_back("closed"); },
                    [this](const RewardedVideo::AdValue& v) {
                        heard.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + " " +
                                        std::to_string(v.precisionType));
                    }});
        return ad;
    }
};

TEST_F(RewardedVideoFixture, LoadsFillOrFailFromTheScriptAndRaiseNothingInsideTheCall) {
    auto ad = Listening("unit-a");
    ad->Load({{"npa", "1"}});
    EXPECT_TRUE(heard.empty());
    executor.RunPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"failedToLoad No fill"})) << "no ad address, no fill";
    EXPECT_FALSE(ad->IsLoaded());

    script.Enqueue("RewardedVideo.Load", PlatformAnswer::Failure("Network error"));
    script.Enqueue("RewardedVideo.Load", "fill");
    ad->Load();
    ad->Load();
    executor.RunPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"failedToLoad No fill", "failedToLoad Network error", "loaded"}));
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(journal.CallsTo("RewardedVideo.Load"),
              (std::vector<std::vector<std::string>>{{"unit-a", "npa=1"}, {"unit-a"}, {"unit-a"}}));
}

TEST_F(RewardedVideoFixture, EachScriptedPlayRaisesItsEventsInOrder) {
    struct Row {
        std::string outcome;
        std::vector<std::string> events;
    };
    const std::vector<Row> rows{
        {"EarnedThenClosed", {"opening", "earned", "closed"}},
        {"ClosedWithoutReward", {"opening", "closed"}},
        {"FailedToShow", {"failedToShow Internal error"}},
        {"RewardAfterClose", {"opening", "closed", "earned"}},
        {"ClosedTwice", {"opening", "earned", "closed", "closed"}},
        {"Late", {"opening"}},
        {"NoEnd", {"opening"}},
        {"Sideways", {"failedToShow Unknown outcome Sideways"}},
    };
    sdk.setFillByDefault(true);
    for (const auto& row : rows) {
        heard.clear();
        auto ad = Listening("unit");
        ad->Load();
        executor.RunPending();
        script.Enqueue("RewardedVideo.Show", row.outcome);
        ad->Show();
        EXPECT_FALSE(ad->IsLoaded()) << row.outcome;
        executor.RunPending();
        heard.erase(heard.begin());
        EXPECT_EQ(heard, row.events) << row.outcome;
    }
    // The late play's end arrives when released.
    heard.clear();
    sdk.ReleaseLateEvents();
    executor.RunPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"earned", "closed"}));
}

TEST_F(RewardedVideoFixture, AnUnloadedShowFailsAPaidValueFollowsTheOpeningAndDroppedListenersHearNothing) {
    auto ad = Listening("unit");
    ad->Show();
    executor.RunPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"failedToShow Ad not loaded"}));

    heard.clear();
    script.Enqueue("RewardedVideo.Load", "fill");
    script.Enqueue("RewardedVideo.Paid", "1500 USD 3");
    ad->Load();
    executor.RunPending();
    ad->Show();
    executor.RunOne();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "paid 1500 USD 3", "earned", "closed"}));

    heard.clear();
    script.Enqueue("RewardedVideo.Load", "fill");
    ad->Load();
    ad->StopListening();
    executor.RunPending();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(ad->IsLoaded()) << "the ad still loads; only nobody hears it";
}

TEST_F(RewardedVideoFixture, StartCompletesOnTheExecutorAndTheConfigurationIsJournaled) {
    std::map<std::string, std::string> status;
    sdk.Start([&](const std::map<std::string, std::string>& s) { status = s; });
    EXPECT_TRUE(status.empty());
    executor.RunPending();
    EXPECT_EQ(status, (std::map<std::string, std::string>{{RewardedVideo::AdapterClassName, "Ready"}}));

    sdk.SetRequestConfiguration({true, false, "PG", {"device-1", "device-2"}});
    EXPECT_EQ(sdk.requestConfiguration().maxAdContentRating, "PG");
    EXPECT_EQ(journal.CallsTo("RewardedVideo.SetRequestConfiguration"),
              (std::vector<std::vector<std::string>>{{"true", "false", "PG", "device-1,device-2"}}));
}

} // namespace
