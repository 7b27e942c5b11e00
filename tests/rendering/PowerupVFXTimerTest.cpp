// A powerup's effect following its time left: one loop per timing crossed
// downwards, and the custom end timing that stops and replays the effect.

#include "rendering/PowerupVFXTimer.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "rendering/SegmentedVFX.h"
#include "rendering/ToggleSceneObjectVFX.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Vellgate::Rendering::PowerupVFXTimer;
using Vellgate::Rendering::SegmentedVFX;

// Feeds a powerup timer falling and rising times left and checks which loop its segmented effect
// is on and whether it plays. Fresh builds the effect with its timer and brings it to its first
// loop, and the tests then call OnTimeLeftUpdated with the time left and the full duration. The
// timer compares each value with the one before, so the order of the calls matters.
class PowerupVFXTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime = std::make_unique<Engine::Runtime>();
        Fresh();
    }
    // A bubble with a start, three loops and an end, already looping on
    // its first loop.
    void Fresh() {
        // Builds a new object each time and points timer and segmented at it, so no earlier time
        // left carries over from one row to the next.
        Engine::SceneObject* o = Engine::SceneObject::Create("Shield");
        std::vector<Vellgate::Rendering::ToggleSceneObjectVFX*> segments;
        for (const char* name : {"Start", "Loop0", "Loop1", "Loop2", "End"})
            segments.push_back(Engine::SceneObject::Create(name, o->transform())
                                   ->AddComponent<Vellgate::Rendering::ToggleSceneObjectVFX>());
        timer = o->AddComponent<PowerupVFXTimer>();
        segmented = o->AddComponent<SegmentedVFX>();
        timer->_rootVfx = segmented;
        timer->_segmentedVfx = segmented;
        // Seconds left, in falling order: at 10 the second loop takes over, at 5 the third.
        timer->_loopChangeTimings = {10.0f, 5.0f};
        segmented->Play(0.0f);
        // Ending the start segment lets the effect move on to its loops without waiting for it to
        // finish.
        segments.front()->Stop();
    }
    std::unique_ptr<Engine::Runtime> runtime;
    PowerupVFXTimer* timer = nullptr;
    SegmentedVFX* segmented = nullptr;
};

TEST_F(PowerupVFXTimerTest, EachTimingCrossedDownwardsMovesTheLoopOnOnce) {
    struct Row {
        std::vector<float> remaining;
        std::vector<int> loops;
    };
    // In the second row a single update from 12 to 4 passes both 10 and 5 and moves on two loops.
    // In the third the time rises to 9.5 and falls again, but stays below 10, so nothing is
    // crossed twice.
    const Row rows[] = {{{12, 9, 4}, {0, 1, 2}}, {{12, 4}, {0, 2}}, {{12, 9, 9.5f, 9}, {0, 1, 1, 1}}};
    for (const Row& row : rows) {
        Fresh();
        for (std::size_t i = 0; i < row.remaining.size(); ++i) {
            timer->OnTimeLeftUpdated(row.remaining[i], 20.0f);
            EXPECT_EQ(segmented->currentLoop(), row.loops[i]) << i;
        }
    }
}

TEST_F(PowerupVFXTimerTest, SharesOfTheDurationWhenTimingsArePercentages) {
    timer->_usePercentages = true;
    // Half of the duration of 20 is 10, so going from 20 to 9 crosses it.
    timer->_loopChangeTimings = {0.5f};
    timer->OnTimeLeftUpdated(20.0f, 20.0f);
    timer->OnTimeLeftUpdated(9.0f, 20.0f);
    EXPECT_EQ(segmented->currentLoop(), 1);
}

TEST_F(PowerupVFXTimerTest, TheCustomEndTimingStopsTheEffectAndARestartPlaysItAgain) {
    // No loop timings, so the end timing alone acts on the effect.
    timer->_loopChangeTimings = {};
    timer->_useCustomEndTiming = true;
    timer->PlayVFX();
    timer->OnTimeLeftUpdated(3.0f, 10.0f);
    EXPECT_TRUE(segmented->isPlaying());
    // The end timing lies between 3 and 1 seconds left: the effect still plays at 3 and is stopped
    // by 1.
    timer->OnTimeLeftUpdated(1.0f, 10.0f);
    EXPECT_FALSE(segmented->isPlaying());
    timer->OnTimeLeftUpdated(0.5f, 10.0f);
    EXPECT_FALSE(segmented->isPlaying());
    // Counted after the stop, so the one extra play can come only from the time left jumping back
    // up to 10.
    const int plays = segmented->playCount();
    timer->OnTimeLeftUpdated(10.0f, 10.0f); // restarted
    EXPECT_TRUE(segmented->isPlaying());
    EXPECT_EQ(segmented->playCount(), plays + 1);
}

} // namespace
