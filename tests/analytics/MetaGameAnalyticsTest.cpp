// The meta game's analytics as the providers receive them: a research
// followed by its balance snapshot, robots, features in lower case and the
// crew's app analytics events after their own.

#include "AnalyticsJournal.h"
#include "analytics/CrewAnalytics.h"
#include "analytics/FeatureUnlockAnalytics.h"
#include "analytics/PlayerCurrencySnapshotAnalytics.h"
#include "analytics/ResearchAnalytics.h"
#include "analytics/RobotAnalytics.h"

#include <gtest/gtest.h>

namespace Vellgate::Analytics {
namespace {

using TestSupport::LoggedEvent;

TEST(MetaGameAnalyticsTest, AResearchIsFollowedByASnapshotOfTheBalances) {
    TestSupport::AnalyticsJournal sdks;
    sdks.StartEventSdk();
    // The balances come through this callback; the 10 coins set here are the "10" expected under
    // Coins in the second event.
    auto snapshots = std::make_shared<PlayerCurrencySnapshotAnalytics>([] {
        PlayerCurrencyBalances balances;
        balances.coins = 10;
        return balances;
    });
    ResearchAnalytics research(snapshots);
    // One call has to yield both events, the research first. The -1 goes out as the text "-1" and
    // is not left out.
    research.LogResearchCompleted("Robot_Scout", -1, "Nilo");
    const std::vector<LoggedEvent> events = sdks.EventSdkEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(
        events[0],
        (LoggedEvent{"ResearchDone", {{"RewardId", "Robot_Scout"}, {"SpeedUpPaid", "-1"}, {"CharacterUsed", "Nilo"}}}));
    // The snapshot's trigger reads RobotCrafted, a word of its own and not the id of the research
    // event before it.
    EXPECT_EQ(events[1].eventId, "PlayerCurrencyState");
    EXPECT_EQ(events[1].parameters[0], (std::pair<std::string, std::string>{"Trigger", "RobotCrafted"}));
    EXPECT_EQ(events[1].parameters[1], (std::pair<std::string, std::string>{"Coins", "10"}));
}

TEST(MetaGameAnalyticsTest, RobotsAndFeaturesAreSent) {
    TestSupport::AnalyticsJournal sdks;
    sdks.StartEventSdk();
    RobotAnalytics robots;
    FeatureUnlockAnalytics features;
    robots.LogRobotUpgraded("Scout", 3);
    features.LogFeatureUnlock("PiggyBank");
    // Parameters are compared as an ordered list, so NewLevel must come before Identifier although
    // the call passes them the other way round. The feature id is lowered, PiggyBank to piggybank,
    // while the robot's Scout keeps its capital.
    EXPECT_EQ(sdks.EventSdkEvents(),
              (std::vector<LoggedEvent>{{"BotUpgraded", {{"NewLevel", "3"}, {"Identifier", "Scout"}}},
                                        {"FeatureUnlocked", {{"FeatureID", "piggybank"}}}}));
}

TEST(MetaGameAnalyticsTest, ASelectionAndALevelUpAlsoReachTheAppAnalyticsSdk) {
    TestSupport::AnalyticsJournal sdks;
    CrewAnalytics crew;
    crew.LogCharacterUnlocked("Nilo");
    crew.LogCharacterChanged("null", "Nilo");
    crew.LogCharacterLevelUp("Nilo", "1", 12);
    // The app platform SDK's start-up waits in the manual executor, so the calls have to be read
    // after it has run. Three crew calls give two entries: the unlock sends none here, and the
    // level-up sends its 12 while the "1" does not appear.
    sdks.manualExecutor.RunPending();
    EXPECT_EQ(sdks.Calls("AppAnalytics"),
              (std::vector<std::string>{"logEvent(content_selected, {content_type=Character Selection, item_id=Nilo})",
                                        "logEvent(level_up, {character=Nilo, level=12})"}));
}

} // namespace
} // namespace Vellgate::Analytics
