/*
 * Checks the scaled game clock against hand-worked numbers, then the waits built on it and the
 * unit conversions of a new GameData. A GameTime starts from a base scale; modifiers multiply that
 * base, and Update takes engine seconds, ages the modifiers and moves the game clock by the scaled
 * frame. Adding or removing a modifier or changing the base re-evaluates the scale without an
 * Update, so several checks run no frame at all. The waits share one GameTime with the test and
 * finish when its clock has moved far enough.
 */
#include "run/level/GameTime.h"

#include "core/app/Wait.h"
#include "core/values/EventVariableFloat.h"
#include "run/level/GameData.h"
#include "run/level/WaitForGameTime.h"
#include "run/level/WaitGameTimeExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Vellgate::Tests {
namespace {

using Core::Util::Easings;
using Run::Level::GameTime;

// A power of two, so whole seconds of frames sum exactly.
constexpr float Frame = 1.0f / 64.0f;

// Runs whole frames of engine time.
void Advance(GameTime& time, float seconds) {
    // Rounds to the nearest whole frame, so 1 second is 64 updates and 0 seconds is none.
    const int frames = static_cast<int>(std::lround(seconds / Frame));
    for (int i = 0; i < frames; ++i)
        time.Update(Frame);
}

// Runs one table through a fresh GameTime per row: set up the modifiers, advance, then compare the
// scale and the number of modifiers left. The count tells a modifier resting at its target from
// one that has been dropped.
TEST(GameTimeTest, TimeScaleIsTheBaseTimesEveryModifier) {
    struct Case {
        const char* name;
        float base;
        std::function<void(GameTime&)> setUp;
        float seconds;
        float expectedScale;
        std::size_t modifiersLeft;
    };
    // Rows with 0 seconds run no Update, so they see what AddTimeModifier itself evaluated. The
    // three-argument overload takes a start scale and a duration and ends at 1; the four-argument
    // one also names the end scale.
    const std::vector<Case> cases = {
        {"base 0 freezes after the first update", 0.0f, [](GameTime&) {}, Frame, 0.0f, 0},
        {"a ramp from 0 starts at 0", 1.0f,
         [](GameTime& t) { t.AddTimeModifier(0.0f, 3.0f, Easings::Functions::CubicEaseOut); }, 0.0f, 0.0f, 1},
        {"a cubic ramp rises fast at first", 1.0f,
         [](GameTime& t) { t.AddTimeModifier(0.0f, 3.0f, Easings::Functions::CubicEaseOut); }, 1.0f,
         Easings::CubicEaseOut(1.0f / 3.0f), 1},
        {"a ramp reaches 1 after its duration and is gone", 1.0f,
         [](GameTime& t) { t.AddTimeModifier(0.0f, 3.0f, Easings::Functions::CubicEaseOut); }, 3.0f, 1.0f, 0},
        {"two halves multiply", 1.0f,
         [](GameTime& t) {
             // Two modifiers with identical arguments both count: 0.5 × 0.5 = 0.25. The second
             // does not replace the first.
             t.AddTimeModifier(0.5f, 0.5f, 10.0f, Easings::Functions::Linear);
             t.AddTimeModifier(0.5f, 0.5f, 10.0f, Easings::Functions::Linear);
         },
         1.0f, 0.25f, 2},
        {"1 to 0.2 snaps back to the base at its end", 2.0f,
         [](GameTime& t) { t.AddTimeModifier(1.0f, 0.2f, 1.0f, Easings::Functions::Linear); }, 1.0f, 2.0f, 0},
        {"modifiers run on engine time even at base 0", 0.0f,
         [](GameTime& t) { t.AddTimeModifier(0.0f, 1.0f, Easings::Functions::Linear); }, 1.0f, 0.0f, 0},
        {"duration 0 is its target at once", 1.0f,
         [](GameTime& t) { t.AddTimeModifier(1.0f, 0.5f, 0.0f, Easings::Functions::Linear); }, 0.0f, 0.5f, 1},
        {"duration -1 is its target at once", 1.0f,
         [](GameTime& t) { t.AddTimeModifier(0.25f, -1.0f, Easings::Functions::CubicEaseOut); }, 0.0f, 1.0f, 1},
        {"a zero-length modifier is gone at the next update", 1.0f,
         [](GameTime& t) { t.AddTimeModifier(1.0f, 0.5f, 0.0f, Easings::Functions::Linear); }, Frame, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTime time(c.base);
        // A new clock reads 1 whatever its base, even base 0, so a reader that comes before the
        // first evaluation does not see the base yet.
        EXPECT_FLOAT_EQ(time.timeScale().value(), 1.0f); // until the first evaluation
        c.setUp(time);
        Advance(time, c.seconds);
        EXPECT_NEAR(time.timeScale().value(), c.expectedScale, 1e-4f);
        // Zero and negative durations are where a progress of elapsed / duration could turn into 0
        // / 0, and a NaN would stay in the summed clock from then on.
        EXPECT_FALSE(std::isnan(time.time().value()));
        EXPECT_EQ(time.modifierCount(), c.modifiersLeft);
    }
}

TEST(GameTimeTest, ARampFrom1To02EndsAbruptly) {
    GameTime time(1.0f);
    time.AddTimeModifier(1.0f, 0.2f, 1.0f, Easings::Functions::Linear);
    Advance(time, 1.0f - Frame);
    // After 63 of 64 frames the ramp stands at 1 - 0.8 × 63/64 = 0.2125, one frame short of its
    // target.
    EXPECT_NEAR(time.timeScale().value(), 0.2f + 0.8f * Frame, 1e-3f);
    // The 64th frame completes the duration and the modifier is dropped, so the scale jumps to the
    // base instead of resting at 0.2.
    time.Update(Frame);
    EXPECT_FLOAT_EQ(time.timeScale().value(), 1.0f);
}

// No Update is called here: 0 × 0.5 = 0, then 1 × 0.5 = 0.5 once the base changes, then 1 with the
// modifier gone.
TEST(GameTimeTest, BaseChangesAndRemovalReevaluateAtOnce) {
    GameTime time(0.0f);
    time.AddTimeModifier(0.5f, 0.5f, 5.0f, Easings::Functions::Linear);
    EXPECT_FLOAT_EQ(time.timeScale().value(), 0.0f);
    time.baseTimeScale().setValue(1.0f);
    EXPECT_FLOAT_EQ(time.timeScale().value(), 0.5f);
    time.RemoveTimeModifiers();
    EXPECT_FLOAT_EQ(time.timeScale().value(), 1.0f);
    EXPECT_FLOAT_EQ(time.GetTimeScale(), 1.0f);
}

TEST(GameTimeTest, GameClockAdvancesByFrameTimeTimesScale) {
    GameTime time(1.0f);
    time.AddTimeModifier(0.5f, 0.5f, 100.0f, Easings::Functions::Linear);
    time.Update(0.1f);
    // deltaTime is the scaled frame, 0.1 × 0.5 = 0.05, not the engine time passed in.
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(time.time().value(), 0.05f);
}

TEST(GameTimeTest, GameTimeWaitsCountGameSeconds) {
    auto time = std::make_shared<GameTime>(1.0f);
    time->AddTimeModifier(0.5f, 0.5f, 100.0f, Easings::Functions::Linear);
    Run::Level::WaitForGameTime wait(2.0f, time);
    auto fluent = Run::Level::WaitGameTimeExtensions::GameSeconds(Core::App::Wait::For(2.0f), time);
    int frames = 0;
    // At half speed two game seconds take four engine seconds, 256 frames. The cap of 1000 turns a
    // wait that does not finish into a failed check instead of a hang.
    while (wait.keepWaiting() && frames < 1000) {
        time->Update(Frame);
        ++frames;
    }
    EXPECT_NEAR(frames * Frame, 4.0f, 2 * Frame);
    // The fluent wait was not polled in the loop, so its first MoveNext has to find the two game
    // seconds already gone.
    EXPECT_FALSE(fluent->MoveNext());

    auto frozen = std::make_shared<GameTime>(0.0f);
    Run::Level::WaitForGameTime never(2.0f, frozen);
    // Ten engine seconds at base 0 do not bring the game clock to 2, so the wait still holds.
    Advance(*frozen, 10.0f);
    EXPECT_TRUE(never.keepWaiting());
}

TEST(GameDataTest, NewAssetDefaultsAndDistanceConversions) {
    Run::Level::GameData data;
    // Three world units make one metre of run distance, so 300 units are 100 metres. The expected
    // distance in GeneratedTrackTest divides by the same 3.
    EXPECT_FLOAT_EQ(data.metersToUnitsFactor(), 3.0f);
    EXPECT_FLOAT_EQ(data.ConvertWorldUnitsToRunDistance(300.0f), 100.0f);
    EXPECT_FLOAT_EQ(data.ConvertRunDistanceToWorldUnits(100.0f), 300.0f);
    EXPECT_FLOAT_EQ(data.ConvertWorldUnitsToRunDistance(data.ConvertRunDistanceToWorldUnits(57.0f)), 57.0f);
    EXPECT_FLOAT_EQ(data.revivePopupDelayShort(), 2.0f);
    EXPECT_FLOAT_EQ(data.revivePopupDelayMedium(), 3.0f);
    EXPECT_FLOAT_EQ(data.revivePopupDelayLong(), 4.0f);
    EXPECT_EQ(data.maxVideoAdRevivesPrRun(), 4);
    EXPECT_EQ(data.shieldHitGraceSaves(), 3);
    data.InitData(); // without movement data: nothing to recompute
}

} // namespace
} // namespace Vellgate::Tests
