/*
 * Checks camera shakes from the strength curve up to the effect that plays them. A shake is
 * started on the modifier and known afterwards by its handle; the fixture then advances game time
 * and runs frames, and reads the result as the rig's local position. The hops are random, so the
 * tests check bounds, rest positions and handle states instead of exact paths. The effect's tests
 * reuse the same fixture and modifier, with the effect starting and stopping its own shake.
 */
#include "run/camera/CameraModifier.h"

#include "../FakeServices.h"
#include "core/values/EventVariableFloat.h"
#include "engine/base/Random.h"
#include "engine/base/VectorUtil.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "run/camera/CameraShakeParameters.h"
#include "run/camera/CameraShakeVFX.h"
#include "run/level/IGameTime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Vellgate::Run::Camera::CameraModifier;
using Vellgate::Run::Camera::CameraShakeParameters;

using RunTest::ManualGameTime;

CameraShakeParameters Params(float delay, float duration, float strength, float falloff = 1.0f) {
    CameraShakeParameters p;
    p._shakeDelay = delay;
    p._shakeDuration = duration;
    p._shakeStrength = strength;
    p._shakeFalloff = falloff;
    return p;
}

TEST(CameraShakeParametersTest, StrengthFallsOffInsideItsWindowAndIsActiveDuringTheDelay) {
    const CameraShakeParameters p = Params(0.5f, 1.0f, 2.0f, 2.0f);
    // Inside the window the strength is multiplied by the remaining share raised to the falloff.
    // At 1.25 s, 0.75 s into the 1 s window, that is 2 · 0.25² = 0.125. The end is exclusive: at
    // 1.5 s the shake is already inactive.
    const std::vector<std::tuple<float, float, bool>> rows = {
        {0.0f, 0.0f, true},    {0.4f, 0.0f, true},  {0.5f, 2.0f, true}, {1.0f, 0.5f, true},
        {1.25f, 0.125f, true}, {1.5f, 0.0f, false}, {3.0f, 0.0f, false}};
    for (auto [t, strength, active] : rows) {
        EXPECT_FLOAT_EQ(p.GetShakeStrength(t), strength) << t;
        EXPECT_EQ(p.IsShakeActive(t), active) << t;
    }
}

class CameraModifierTest : public ::testing::Test {
protected:
    CameraModifierTest() {
        // The shared random source starts from a fixed state, so the hops, and with them the
        // minimum widths expected below, repeat from run to run.
        Engine::Random::ResetShared(11);
        CameraModifier::InitializeType([this] { return gameTime; });
        modifier = Engine::SceneObject::Create("Rig")->AddComponent<CameraModifier>();
        // One frame passes before the first test step, so the new component is up and running when
        // a shake is started.
        runtime.RunFrame();
    }
    ~CameraModifierTest() override { CameraModifier::ResetTypeForTests(); }

    // One frame of 1/60 s, game time advancing with it.
    Engine::Vector3 Frame() {
        // Game time moves first, so the frame that follows already sees the new time.
        gameTime->Advance(1.0f / 60.0f);
        runtime.RunFrame();
        return modifier->transform()->localPosition();
    }

    Engine::Runtime runtime;
    std::shared_ptr<ManualGameTime> gameTime = std::make_shared<ManualGameTime>();
    CameraModifier* modifier = nullptr;
};

TEST_F(CameraModifierTest, ADelayKeepsTheRigAtRestUntilTheShakeBegins) {
    const CameraShakeParameters delayed = Params(0.5f, 1.0f, 0.5f);
    auto shake = modifier->Shake(&delayed);
    // 28 frames are 0.467 s, still inside the delay of 0.5 s. The next 30 end at 0.967 s, well
    // before the shake's end at 1.5 s.
    for (int i = 0; i < 28; ++i)
        ASSERT_EQ(Frame(), Engine::Vector3(0.0f)) << "frame " << i;
    float moved = 0.0f;
    for (int i = 0; i < 30; ++i) {
        const float length = Engine::Magnitude(Frame());
        EXPECT_LE(length, 0.5f + 1e-5f);
        moved = std::max(moved, length);
    }
    EXPECT_GT(moved, 0.05f);
    EXPECT_TRUE(modifier->IsShaking(shake));
}

TEST_F(CameraModifierTest, TheStrongestShakeSetsTheHopSizeAndTheWeakerOneCarriesOn) {
    // A falloff of 0 keeps the strength constant until the shake ends, which makes both bounds
    // below simple numbers.
    const CameraShakeParameters weak = Params(0.0f, 2.0f, 0.05f, 0.0f);
    const CameraShakeParameters strong = Params(0.0f, 0.5f, 1.0f, 0.0f);
    auto weakShake = modifier->Shake(&weak);
    auto strongShake = modifier->Shake(&strong);
    float widest = 0.0f;
    for (int i = 0; i < 30; ++i)
        widest = std::max(widest, Engine::Magnitude(Frame()));
    // The weak shake alone could not pass 0.05, so a width over 0.2 proves that the strong one
    // sets the size.
    EXPECT_GT(widest, 0.2f);
    for (int i = 0; i < 20; ++i)
        Frame(); // the last strong hop settles
    // 50 frames are 0.833 s: past the strong shake's 0.5 s but well inside the weak one's 2 s, so
    // the frames below show the weak one alone.
    EXPECT_FALSE(modifier->IsShaking(strongShake));
    EXPECT_TRUE(modifier->IsShaking(weakShake));
    for (int i = 0; i < 30; ++i)
        EXPECT_LE(Engine::Magnitude(Frame()), 0.05f + 1e-5f);
}

TEST_F(CameraModifierTest, AnEndedShakeLeavesTheRigExactlyAtZeroAfterAnOffset) {
    modifier->SetOffset(Engine::Vector3(1.0f, 2.0f, 3.0f), Engine::QuaternionIdentity);
    EXPECT_EQ(modifier->transform()->localPosition(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    const CameraShakeParameters p = Params(0.0f, 0.25f, 0.3f);
    auto shake = modifier->Shake(&p);
    for (int i = 0; i < 20; ++i)
        Frame();
    // The shake lasts 15 of the 20 frames. At its end the rig goes to zero, not back to the offset
    // set before, so that offset has to be set again if it is still wanted.
    EXPECT_EQ(modifier->transform()->localPosition(), Engine::Vector3(0.0f));
    EXPECT_FALSE(modifier->IsAnyShaking());
    EXPECT_FALSE(modifier->IsShaking(shake));
}

TEST_F(CameraModifierTest, HandlesStopsAndTheDefaultShake) {
    const CameraShakeParameters p = Params(0.0f, 1.0f, 0.3f);
    // Both shakes use the same parameters, yet each call gives its own handle; stopping the first
    // must not touch the second.
    auto a = modifier->Shake(&p);
    auto b = modifier->Shake(&p);
    EXPECT_TRUE(modifier->IsShaking(a));
    EXPECT_FALSE(modifier->IsShaking(nullptr));
    EXPECT_FALSE(modifier->IsShaking(std::make_shared<int>(3)));
    modifier->StopShake(a);
    // Stopping a handle the modifier did not give out does nothing, so the second shake is still
    // running afterwards.
    modifier->StopShake(std::make_shared<int>(4));
    EXPECT_FALSE(modifier->IsShaking(a));
    EXPECT_TRUE(modifier->IsShaking(b));
    modifier->StopAllShaking();
    EXPECT_FALSE(modifier->IsAnyShaking());
    // The rig's position is brought back by the frame after the stop, so one is run before it is
    // checked.
    Frame();
    EXPECT_EQ(modifier->transform()->localPosition(), Engine::Vector3(0.0f));

    // A null provider is the designer's default shake.
    CameraShakeParameters fallback = Params(0.0f, 0.5f, 0.2f);
    modifier->_defaultCameraShake = &fallback;
    auto d = modifier->Shake(nullptr);
    // 20 frames are 0.333 s of the default shake's 0.5 s; after 40 frames, 0.667 s, it is over.
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_TRUE(modifier->IsShaking(d));
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_FALSE(modifier->IsShaking(d));
}

TEST_F(CameraModifierTest, APausedGameDoesNotShake) {
    // Without a delay and with 10 s to run, this shake would move the rig at once if it went by
    // frame time instead of game time.
    gameTime->SetScale(0.0f);
    const CameraShakeParameters p = Params(0.0f, 10.0f, 0.5f);
    auto shake = modifier->Shake(&p);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Frame(), Engine::Vector3(0.0f));
}

} // namespace

namespace {

using Vellgate::Run::Camera::CameraShakeVFX;

class CameraShakeVFXTest : public CameraModifierTest {
protected:
    CameraShakeVFXTest() {
        // The base constructor has already made the modifier that the effect is given here. On the
        // way out, this function is dropped before the base part it captures is destroyed.
        CameraShakeVFX::InitializeType([this] { return modifier; });
    }
    ~CameraShakeVFXTest() override { CameraShakeVFX::ResetTypeForTests(); }
};

TEST_F(CameraShakeVFXTest, RunsWhileItsShakeDoesAndStopsOnlyThatShake) {
    const CameraShakeParameters shake = Params(0.0f, 0.5f, 1.0f);
    const CameraShakeParameters other = Params(0.0f, 5.0f, 1.0f);
    auto* effect = Engine::SceneObject::Create("Shake")->AddComponent<CameraShakeVFX>();
    effect->_cameraShakeParameters = &shake;
    effect->_timeMode = Vellgate::Rendering::TimeMode::ScaledSeconds;
    int stopped = 0;
    auto subscription = effect->stopped().Subscribe([&] { ++stopped; });

    effect->Play(0.0f);
    EXPECT_TRUE(effect->isPlaying());
    // A second shake, started beside the effect's own, shows that Stop ends a single handle and
    // not whatever is shaking.
    const CameraModifier::Handle background = modifier->Shake(&other);
    effect->Stop();
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(modifier->IsShaking(background)) << "another shake goes on";

    effect->Play(0.0f);
    // 40 frames cover the 0.5 s shake, which needs 30. The effect reports that it is no longer
    // playing without a call to Stop.
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_FALSE(effect->isPlaying()) << "its shake ran out";
    effect->Stop();
    // The stopped event belongs to a Stop that ends a running shake. One that ran out raises
    // nothing, even when Stop is called later.
    EXPECT_EQ(stopped, 1) << "ended by itself: nothing to stop";
}

} // namespace
