// The power gloves' grace after their time runs out: none without a late
// demolition, one grace of gracePeriodOnHit for a demolition in the last
// window, and renewed graces up to maxGracePeriod seconds of overtime.

#include "PowerupFixture.h"

#include <gtest/gtest.h>

namespace {

using Vellgate::Interactables::Powerup;
using Vellgate::Interactables::PowerupOrigin;
using Vellgate::Tests::PowerupFixture;

// Gloves of 10 s with the given grace values, started in a run.
Vellgate::Interactables::PowerGlovesPowerup& StartedGloves(PowerupFixture& f, float onHit, float maximum) {
    auto& gloves = *f.set.powerGloves;
    f.data->_powerGloves.gracePeriodOnHit = onHit;
    f.data->_powerGloves.maxGracePeriod = maximum;
    gloves.RunStarted(nullptr);
    gloves.Start(PowerupOrigin::Pickup);
    return gloves;
}

TEST(PowerGlovesTest, GraceAndOvertime) {
    struct Row {
        const char* name;
        int lastHitFrame;      // frames of 0.25 s after which the runner smashes (-1: never)
        bool hitEveryOvertime; // a demolition before every frame of overtime
        int endFrame;          // the update after which the gloves are off
    };
    // Duration 10 s: the time runs out on update 40.
    const Row rows[] = {
        {"no late demolition", 30, false, 40},
        {"a demolition 0.25 s before the end", 39, false, 42},
        {"demolitions through the overtime", 39, true, 40 + 80},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PowerupFixture f;
        auto& gloves = StartedGloves(f, 0.5f, 20.0f);
        ASSERT_FLOAT_EQ(gloves.timeLeft(), 10.0f);
        int frame = 0;
        while (gloves.state() == Powerup::State::Active && frame < 500) {
            if (frame == row.lastHitFrame || (row.hitEveryOvertime && frame >= 40)) gloves.OnObstacleHit();
            gloves.Update(0.25f);
            ++frame;
            if (gloves.state() == Powerup::State::Active && frame >= 40) {
                EXPECT_EQ(gloves.timeLeft(), 0.0f);
            }
        }
        EXPECT_EQ(frame, row.endFrame);
    }
}

TEST(PowerGlovesTest, ARestartStartsAFreshGrace) {
    PowerupFixture f;
    auto& gloves = StartedGloves(f, 0.5f, 1.0f);
    gloves.Update(9.75f);
    gloves.OnObstacleHit();
    EXPECT_FLOAT_EQ(gloves.currentGracePeriodDuration(), 0.5f);
    gloves.Start(PowerupOrigin::Pickup);
    EXPECT_EQ(gloves.currentGracePeriodDuration(), 0.0f);
    EXPECT_FLOAT_EQ(gloves.gracePeriodMaxDuration(), 1.0f);
    EXPECT_FLOAT_EQ(gloves.timeLeft(), 10.0f);
}

} // namespace
