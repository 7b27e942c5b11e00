// The journey bar's geometry: the fill is piecewise linear between the
// reward icons and full at the last reward; the popup's arrow follows the
// fill's end but never drops below its minimum.

#include "liveops/progression/PlayersJourneyChapter.h"
#include "liveops/progressionviews/PlayersJourneyPopupRewardSlider.h"
#include "liveops/progressionviews/PlayersJourneyRewardSlider.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vellgate::Tests {
namespace {

using LiveOps::Progression::PlayersJourneyChapter;
using LiveOps::Progression::PlayersJourneyLoot;
using LiveOps::ProgressionViews::PlayersJourneyPopupRewardSlider;
using LiveOps::ProgressionViews::PlayersJourneyRewardSlider;

PlayersJourneyChapter Chapter(const std::vector<int>& marks) {
    PlayersJourneyChapter chapter;
    for (int mark : marks) {
        PlayersJourneyLoot reward;
        reward._requiredScore = mark;
        chapter._chapterRewards.push_back(reward);
    }
    chapter.SetRewardStartIndex(1);
    return chapter;
}

struct BarCase {
    const char* name;
    long long progress;
    float expected;
};

// Rewards at 100, 300 and 400, their icons at 50, 150 and 400 along the
// bar: uneven spacing shows the value follows the icons, not the score.
TEST(PlayersJourneyBarTest, TheFillIsPiecewiseLinearBetweenTheIconsAndFullAtTheLastReward) {
    const PlayersJourneyChapter chapter = Chapter({100, 300, 400});
    const std::vector<float> positions{50.0f, 150.0f, 400.0f};
    const BarCase cases[] = {
        {"nothing yet", 0, 0.0f},
        {"half way to the first reward", 50, 25.0f / 400.0f},
        {"exactly on the first reward", 100, 50.0f / 400.0f},
        {"half way between the first two", 200, 100.0f / 400.0f},
        {"just before the last", 399, (150.0f + 250.0f * 0.99f) / 400.0f},
        {"exactly on the last reward", 400, 1.0f},
        {"past the last reward", 5000, 1.0f},
        {"a negative progress stays at 0", -20, 0.0f},
    };
    for (const BarCase& c : cases)
        EXPECT_NEAR(PlayersJourneyRewardSlider::SliderValue(chapter, positions, c.progress), c.expected, 1e-5f)
            << c.name;
}

TEST(PlayersJourneyBarTest, ABarWithoutIconsIsEmpty) {
    EXPECT_EQ(PlayersJourneyRewardSlider::SliderValue(Chapter({}), {}, 10), 0.0f);
    EXPECT_EQ(PlayersJourneyRewardSlider::SliderValue(Chapter({100}), {}, 10), 0.0f);
}

struct ArrowCase {
    const char* name;
    float value;
    float expected;
};

// A bar 400 high with the template's offset -2 and minimum 4.
TEST(PlayersJourneyBarTest, TheArrowFollowsTheFillAboveItsMinimum) {
    const ArrowCase cases[] = {
        {"empty bar: the minimum", 0.0f, 4.0f},
        {"exactly at the minimum", 6.0f / 400.0f, 4.0f},
        {"just above it", 0.5f, 198.0f},
        {"full bar", 1.0f, 398.0f},
    };
    for (const ArrowCase& c : cases)
        EXPECT_FLOAT_EQ(PlayersJourneyPopupRewardSlider::ArrowY(c.value, 400.0f, -2.0f, 4.0f), c.expected) << c.name;
}

} // namespace
} // namespace Vellgate::Tests
