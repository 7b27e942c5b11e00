// The leaderboard's opening scroll: the target's row goes to the middle of
// the viewport where the list allows it, never above its top nor below
// its bottom.

#include "liveops/progressionviews/SinglePlayerLeaderboardPopup.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using LiveOps::ProgressionViews::SinglePlayerLeaderboardPopup;

struct ScrollCase {
    const char* name;
    float contentY, targetY;
    float expected;
};

// A viewport 400 high over a list 1000 high: the offset runs from 0 to 600.
TEST(LeaderboardScrollTest, TheTargetIsCentredWithinTheList) {
    const ScrollCase cases[] = {
        {"a row near the top stays at the top", 0.0f, -100.0f, 0.0f},
        {"exactly where centring starts", 0.0f, -200.0f, 0.0f},
        {"a row in the middle is centred", 0.0f, -500.0f, 300.0f},
        {"exactly where the bottom is reached", 0.0f, -800.0f, 600.0f},
        {"the last row: the bottom of the list", 0.0f, -950.0f, 600.0f},
        {"an already scrolled list gives the same offset", 300.0f, -200.0f, 300.0f},
    };
    for (const ScrollCase& c : cases)
        EXPECT_FLOAT_EQ(SinglePlayerLeaderboardPopup::ScrollOffset(c.contentY, c.targetY, 400.0f, 1000.0f), c.expected)
            << c.name;
}

TEST(LeaderboardScrollTest, AListShorterThanItsViewportDoesNotScroll) {
    EXPECT_EQ(SinglePlayerLeaderboardPopup::ScrollOffset(0.0f, -250.0f, 400.0f, 300.0f), 0.0f);
}

} // namespace
} // namespace Vellgate::Tests
