// The headless particle life cycle: how long an effect emits and lives,
// and that its stop callback comes once, on the step it dies.
#include "engine/vfx/ParticleSystem.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // The effect is a raw pointer to a component on the object created here, so the fixture does
    // not own it. A fresh fixture is built for each test, so settings and the stop count do not
    // carry over from one test to the next.
    void SetUp() override {
        runtime = std::make_unique<Engine::Runtime>();
        effect = Engine::SceneObject::Create("Effect")->AddComponent<Engine::ParticleSystem>();
        effect->onStopped = [this] { ++stopped; };
    }
    // Steps of 0.1 until the effect dies; the number of steps taken.
    int StepsUntilDead(int limit = 1000) {
        // Counts from 1, so an effect that dies during the first Advance gives 1. The limit turns
        // an effect that never dies into -1, which is more than one step from the smallest
        // expected count, 3, and so fails the check instead of looping forever.
        for (int i = 1; i <= limit; ++i) {
            effect->Advance(0.1f);
            if (!effect->IsAlive()) return i;
        }
        return -1;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::ParticleSystem* effect = nullptr;
    int stopped = 0;
};

TEST_F(ParticleSystemTest, AliveUntilTheLastEmissionPlusTheLongestLifetime) {
    struct Case {
        float delay, duration, lifetime;
        int steps; // of 0.1 until dead
    };
    // Steps are (delay + duration + lifetime) / 0.1. The second row gives 0.5 + 1.0 + 0.5 = 2.0,
    // so 20 steps. The third has no lifetime and ends with its emission, after 3.
    const Case cases[] = {{0.0f, 1.0f, 0.5f, 15}, {0.5f, 1.0f, 0.5f, 20}, {0.0f, 0.3f, 0.0f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // One effect serves all the rows, so the count must start again for each.
        stopped = 0;
        effect->startDelay = c.delay;
        effect->duration = c.duration;
        effect->startLifetime = c.lifetime;
        effect->Play();
        EXPECT_TRUE(effect->isPlaying());
        EXPECT_EQ(effect->isEmitting(), c.delay == 0.0f) << "nothing comes out during the delay";
        // 0.1f has no exact binary form and its sums drift, so death may fall one step to either
        // side.
        EXPECT_NEAR(StepsUntilDead(), c.steps, 1);
        EXPECT_EQ(stopped, 1);
        effect->Advance(0.1f);
        EXPECT_EQ(stopped, 1) << "the callback comes once";
    }
}

TEST_F(ParticleSystemTest, PlayForADurationOrUntilStopped) {
    effect->startLifetime = 1.0f;
    effect->Play(2.0f);
    // 19 steps reach about 1.9, just short of the asked 2.0, and the 0.2 after them reaches about
    // 2.1. Neither check sits on the boundary, where rounding would decide it.
    for (int i = 0; i < 19; ++i)
        effect->Advance(0.1f);
    EXPECT_TRUE(effect->isEmitting());
    effect->Advance(0.2f);
    EXPECT_FALSE(effect->isEmitting()) << "emission ends after the asked duration";
    EXPECT_TRUE(effect->IsAlive()) << "its particles still live";

    effect->Play(0.0f);
    for (int i = 0; i < 100; ++i)
        effect->Advance(0.1f);
    EXPECT_TRUE(effect->isEmitting()) << "no duration: until stopped";
    effect->Stop();
    EXPECT_FALSE(effect->isEmitting());
    EXPECT_TRUE(effect->IsAlive());
    // Only emission ended with Stop. With a lifetime of 1.0, the last particles need about 10 more
    // steps.
    EXPECT_NEAR(StepsUntilDead(), 10, 1);

    effect->looping = true;
    effect->Play();
    for (int i = 0; i < 100; ++i)
        effect->Advance(0.1f);
    EXPECT_TRUE(effect->isEmitting()) << "a looping effect emits until stopped";
}

TEST_F(ParticleSystemTest, ClearingOrStoppingDuringTheDelayEndsAtOnce) {
    effect->startDelay = 1.0f;
    effect->Play();
    // Half of the 1.0 delay has passed, so there are no particles for a plain Stop to wait for.
    effect->Advance(0.5f);
    effect->Stop();
    EXPECT_FALSE(effect->IsAlive()) << "nothing was emitted yet";
    EXPECT_EQ(stopped, 1);

    effect->startDelay = 0.0f;
    effect->Play();
    effect->Advance(0.5f);
    // Passing true ends the effect at once, without the wait for living particles that a plain
    // Stop allows.
    effect->Stop(true);
    EXPECT_FALSE(effect->IsAlive());
    EXPECT_EQ(stopped, 2);
    effect->Stop(true);
    EXPECT_EQ(stopped, 2) << "a dead effect does not stop again";
}

TEST_F(ParticleSystemTest, APausedClockHoldsTheEffectAndPlayStartsOver) {
    effect->duration = 1.0f;
    effect->startLifetime = 0.0f;
    effect->Play();
    // A step of zero stands for the paused clock and must use up none of the duration.
    effect->Advance(0.0f);
    effect->Advance(0.8f);
    effect->Play();
    // 1.6 has now passed since the first Play, more than the duration of 1.0, but only 0.8 since
    // the second. The 0.3 that follows makes 1.1 and ends it.
    effect->Advance(0.8f);
    EXPECT_TRUE(effect->IsAlive()) << "the second play counts from its own start";
    effect->Advance(0.3f);
    EXPECT_FALSE(effect->IsAlive());
    // Playing again over a running effect does not count as a stop; only the final death does.
    EXPECT_EQ(stopped, 1);
}

} // namespace
