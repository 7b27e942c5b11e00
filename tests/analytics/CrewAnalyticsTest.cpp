// The crew's events as the event analytics SDK receives them (names,
// parameters in order), and the currency snapshots' triggers by name.

#include "analytics/CrewAnalytics.h"

#include "AnalyticsJournal.h"
#include "analytics/PlayerCurrencySnapshotAnalytics.h"

#include <gtest/gtest.h>

namespace {

using Vellgate::Analytics::CrewAnalytics;
using Parameters = std::vector<std::pair<std::string, std::string>>;

TEST(CrewAnalyticsTest, EachCrewEventKeepsItsNameAndParametersInOrder) {
    TestSupport::AnalyticsJournal sdks;
    sdks.StartEventSdk();
    CrewAnalytics analytics;
    analytics.LogCharacterUnlocked("Nilo");
    analytics.LogCharacterChanged("Aria", "Nilo");
    analytics.LogCharacterLevelUp("Aria", "1", 10);
    const auto events = sdks.EventSdkEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].eventId, "CharacterUnlocked");
    EXPECT_EQ(events[0].parameters, (Parameters{{"CharacterName", "Nilo"}}));
    EXPECT_EQ(events[1].eventId, "CharacterActivated");
    EXPECT_EQ(events[1].parameters, (Parameters{{"OldCharacterName", "Aria"}, {"NewCharacterName", "Nilo"}}));
    EXPECT_EQ(events[2].eventId, "CharacterLevelUp");
    EXPECT_EQ(events[2].parameters, (Parameters{{"CharacterName", "Aria"}, {"NewEvolution", "1"}, {"NewLevel", "10"}}));
}

TEST(CrewAnalyticsTest, SnapshotsKeepTheirTriggersByName) {
    using Vellgate::Economy::PlayerCurrencySnapshotTrigger;
    Vellgate::Analytics::PlayerCurrencySnapshotAnalytics snapshots;
    for (int trigger = 0; trigger <= 7; ++trigger)
        snapshots.LogSnapshot(static_cast<PlayerCurrencySnapshotTrigger>(trigger));
    EXPECT_EQ(snapshots.loggedTriggers(),
              (std::vector<std::string>{"AppStarted", "RobotCrafted", "HideoutRoomUpgraded", "PowerupUpgraded",
                                        "CharacterLeveledUp", "CharacterEvolved", "RobotLeveledUp", "RobotEvolved"}));
}

} // namespace
