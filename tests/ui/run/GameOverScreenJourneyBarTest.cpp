// The players' journey bar value for a progress towards the next reward,
// with the default fudges of 0.1 at either end.

#include "ui/run/GameOverScreen.h"

#include <gtest/gtest.h>

namespace {

using Vellgate::UI::Run::GameOverScreen;

TEST(GameOverScreenJourneyBar, NoProgressIsEmptyAnyProgressShowsAndAReachedRewardIsFull) {
    struct Row {
        float progress;
        float value;
    } rows[] = {
        {-0.5f, 0.0f}, {0.0f, 0.0f}, {0.001f, 0.1008f}, {0.5f, 0.5f}, {0.999f, 0.8992f}, {1.0f, 1.0f}, {3.0f, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.progress);
        EXPECT_NEAR(GameOverScreen::JourneyBarValue(row.progress, 0.1f, 0.1f), row.value, 1e-5f);
    }
}

} // namespace
