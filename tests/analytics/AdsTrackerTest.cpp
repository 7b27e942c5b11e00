// The ad analytics as the event analytics SDK receives them: each
// operation's event and parameters in order, the run's mode suffix on
// locations and placement ids while a run goes on, and revenue in whole
// currency units from micros.

#include "analytics/AdsTracker.h"

#include "AnalyticsJournal.h"
#include "analytics/IAnalyticsRun.h"

#include <gtest/gtest.h>

namespace {

using namespace Vellgate::Analytics;
using TestSupport::LoggedEvent;
using Parameters = std::vector<std::pair<std::string, std::string>>;

// A run reduced to its suffix, without level chunk data.
class ModeRun final : public IAnalyticsRun {
public:
    std::string analyticsAppendString() const override { return "_TimeTrial"; }
    const Vellgate::Level::Generation::ILevelChunkDataProvider* levelChunkDataProvider() const override {
        return nullptr;
    }
};

TEST(AdsTrackerTest, EachOperationSendsItsEventInOrderWithTheRunsSuffixDuringARun) {
    TestSupport::AnalyticsJournal sdks;
    sdks.StartEventSdk();
    AdsTracker ads;
    // With (true, false) the plain event name and ShowedAd are expected, with (false, true) the
    // name ending in Retry and FailedShowingAd.
    ads.LogShowAttempt("EnergyServiceAdForEnergy", true, false);
    ads.LogShowAttempt("EnergyServiceAdForEnergy", false, true);
    // One result makes two events: one named after the location, and the common AdShown that
    // carries the location as its Source.
    ads.LogShowResult("EnergyServiceAdForEnergy", VideoPlayStatus::Dismissed, VideoClickStatus::NoClickInfo);
    ads.LogCacheAttemptSucceeded("unit-a");
    ads.LogCacheAttemptFailed("unit-a", "No fill");
    // An empty error text has to be reported as Unknown, so the outcome still says something after
    // "Fail: ".
    ads.LogCacheAttemptFailed("unit-a", "");
    // 1500 micros are 0.0015 of a currency unit.
    ads.LogAdRevenue("VaultScreen", "Precise", 1500, "USD", "Adapter");
    ModeRun run;
    // Set only now, so the calls above go out without a suffix. From here on it stands between the
    // location and the fixed rest of the name, as in RevivalPopup_TimeTrialResultOfAdShown.
    ads.SetRun([&run]() -> const IAnalyticsRun* { return &run; });
    ads.LogShowResult("RevivalPopup", VideoPlayStatus::Succeeded, VideoClickStatus::NoClickInfo);

    const std::vector<LoggedEvent> expected{
        {"EnergyServiceAdForEnergyAttemptToShowAd", {{"Outcome", "ShowedAd"}}},
        {"EnergyServiceAdForEnergyAttemptToShowAdRetry", {{"Outcome", "FailedShowingAd"}}},
        {"EnergyServiceAdForEnergyResultOfAdShown", {{"Outcome", "DismissedNoClickInfo"}}},
        {"AdShown", {{"Outcome", "DismissedNoClickInfo"}, {"Source", "EnergyServiceAdForEnergy"}}},
        {"AttemptToCache", {{"Placement", "unit-a"}, {"Outcome", "Success"}}},
        {"AttemptToCache", {{"Placement", "unit-a"}, {"Outcome", "Fail: No fill"}}},
        {"AttemptToCache", {{"Placement", "unit-a"}, {"Outcome", "Fail: Unknown"}}},
        {"AdRevenue",
         {{"Source", "VaultScreen"},
          {"Revenue", "0.0015"},
          {"Currency", "USD"},
          {"PrecisionType", "Precise"},
          {"SubNetwork", "Adapter"}}},
        {"RevivalPopup_TimeTrialResultOfAdShown", {{"Outcome", "SucceededNoClickInfo"}}},
        {"AdShown", {{"Outcome", "SucceededNoClickInfo"}, {"Source", "RevivalPopup_TimeTrial"}}},
    };
    // Comparing the whole list also catches an extra, missing or reordered event or parameter.
    EXPECT_EQ(sdks.EventSdkEvents(), expected);
}

TEST(AdsTrackerTest, RevenueIsMicrosAsWholeUnitsWithoutTrailingZeros) {
    struct Row {
        std::int64_t micros;
        std::string text;
    };
    // One micro needs all six decimals, 1500000 drops its trailing zeros to 1.5, and 1000000 drops
    // the point as well. INT64_MIN has no positive counterpart in 64 bits, so its digits can't be
    // had by simply negating the number; the row fixes its exact text.
    for (const Row& row : std::vector<Row>{{0, "0"},
                                           {1, "0.000001"},
                                           {999999, "0.999999"},
                                           {1000000, "1"},
                                           {1500000, "1.5"},
                                           {1234567, "1.234567"},
                                           {-2500000, "-2.5"},
                                           {INT64_MIN, "-9223372036854.775808"}})
        EXPECT_EQ(AdsTracker::FormatRevenue(row.micros), row.text) << row.micros;
}

} // namespace
