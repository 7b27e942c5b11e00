// The mission events: a start and a claim name the mission, its crew, its
// slots and which rewards the crew's strength unlocked (the claim also what
// finishing early cost); a refresh pairs the old and new unstarted
// missions by position.

#include "analytics/MissionAnalytics.h"

#include "AnalyticsJournal.h"

#include <gtest/gtest.h>

namespace {

using Vellgate::Analytics::MissionAnalytics;
using Vellgate::Analytics::MissionReport;
using Parameters = std::vector<std::pair<std::string, std::string>>;

// Reports differ just in their id and started flag. A reward is a name, an amount and the strength
// that unlocks it: Coins at 0, Keys at 20. The null assignee and null slot bring out the words
// written for an empty place.
MissionReport Report(std::string id, bool started) {
    MissionReport report;
    report.missionId = std::move(id);
    report.hasBeenStarted = started;
    report.assignees = {nullptr};
    report.slots = {nullptr};
    report.rewards = {{"Coins", 10, 0}, {"Keys", 2, 20}};
    return report;
}

TEST(MissionAnalyticsTest, StartClaimAndRefreshCarryTheirParameters) {
    TestSupport::AnalyticsJournal sdks;
    sdks.StartEventSdk();
    // With all three collaborators null, the expected values below have to come from the reports
    // alone.
    MissionAnalytics analytics(nullptr, nullptr, nullptr);
    // Strength 10 reaches the 0 of Coins but not the 20 of Keys, so RewardUnlocked is "Coins_10;"
    // while RewardID still lists both rewards.
    analytics.LogMissionStarted(Report("g", true), 10);
    MissionReport claimed = Report("g", true);
    claimed.paidFinishPrice = "Coins_25";
    // A strength of exactly 20 unlocks Keys as well, so the limit is inclusive.
    analytics.LogClaimedEvent(claimed, 20);
    // Started missions drop out before the pairing, so old meets new although it stands at index 1
    // here; the 0 in MissionRefresh0 is the pair's position, not that index.
    const std::vector<MissionReport> before{Report("started", true), Report("old", false)};
    const std::vector<MissionReport> after{Report("new", false)};
    analytics.LogMissionRefresh(before, after);

    const auto events = sdks.EventSdkEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].eventId, "HideoutMissionStarted");
    EXPECT_EQ(events[0].parameters, (Parameters{{"MissionId", "g"},
                                                {"AssigneesUsed", "null"},
                                                {"ActiveBonusEffects", ""},
                                                {"Slot0", "null;False"},
                                                {"RewardID", "Coins_10;Keys_2;"},
                                                {"RewardUnlocked", "Coins_10;"}}));
    EXPECT_EQ(events[1].eventId, "HideoutMissionDone");
    EXPECT_EQ(events[1].parameters[1], (std::pair<std::string, std::string>{"SpeedUpPaid", "Coins_25"}));
    EXPECT_EQ(events[1].parameters.back(), (std::pair<std::string, std::string>{"RewardUnlocked", "Coins_10;Keys_2;"}));
    EXPECT_EQ(events[2].eventId, "MissionRefresh0");
    // A refresh writes the null slot as "null_0;" where a start writes "null;False", so the two
    // events cannot share one slot format.
    EXPECT_EQ(events[2].parameters, (Parameters{{"OldMission", "old"},
                                                {"OldMissionSlots", "null_0;"},
                                                {"OldMissionRewards", "Coins_10;Keys_2;"},
                                                {"NewMission", "new"},
                                                {"NewMissionSlots", "null_0;"},
                                                {"NewMissionRewards", "Coins_10;Keys_2;"}}));
}

} // namespace
