// The level-generation analytics in their recording form: each event is
// kept with its parameters, in the order logged.

#include "analytics/LevelGenerationAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using Vellgate::Analytics::LevelGenerationAnalytics;

namespace {

TEST(LevelGenerationAnalyticsTest, ACantFindRootErrorIsALevelGenerationErrorWithItsMessage) {
    LevelGenerationAnalytics analytics;
    EXPECT_TRUE(analytics.loggedEvents().empty());

    // The message holds full stops and a number, and is expected back unchanged.
    analytics.LogCantFindNewRootError("Failed to find new root after Start. Fix found root. Fallback depth 5");
    analytics.LogCantFindNewRootError("second");
    // The count is asserted because entries 0 and 1 are read below.
    ASSERT_EQ(analytics.loggedEvents().size(), 2u);
    const auto& event = analytics.loggedEvents()[0];
    EXPECT_EQ(event.eventId, "LevelGenerationError");
    EXPECT_EQ(event.parameters,
              (std::vector<std::pair<std::string, std::string>>{
                  {"ErrorType", "CantFindRoot"},
                  {"ErrorMessage", "Failed to find new root after Start. Fix found root. Fallback depth 5"}}));
    // Parameter 1 is the message, after ErrorType at 0. The second call must have its own entry
    // with its own text, leaving the first as it was.
    EXPECT_EQ(analytics.loggedEvents()[1].parameters[1].second, "second");
}

} // namespace
