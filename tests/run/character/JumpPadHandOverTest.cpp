// The runner's side of a jump pad: the "JumpPad" trigger hands the runner
// over, the pad's lift replaces the vertical movement until the pad ends
// it, and the game speed is held for the lift.
#include "RunnerFixture.h"
#include "interactables/JumpPad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace RunnerTest;
using Engine::Vector3;
using Vellgate::Run::Character::Character;

// Keeps both kinds of call in one list so their order can be checked. The end of an override has
// no target speed and is stored as -1, so {-1, 0} means ended at once.
class RecordingSpeed final : public FixedSpeed {
public:
    void OverrideGameSpeed(float target, float time) override { calls.push_back({target, time}); }
    void EndOverride(float time) override { calls.push_back({-1.0f, time}); }
    std::vector<std::pair<float, float>> calls;
};

class JumpPadHandOverTest : public RunnerFixture {
protected:
    Character* Make() {
        auto* c = Engine::SceneManager::active()->Instantiate(*runnerTemplate);
        c->Init(nullptr, nullptr, nullptr, &recordingSpeed);
        c->InitializePosition({0, 0, 0}, Engine::Quaternion{1, 0, 0, 0});
        c->ChangeGameSpeed(12.5f);
        c->ToggleCharacterController(true);
        return c;
    }
    // Returns the pad and passes its trigger back through the reference. The fields are set before
    // DoInit. With a linear curve, 10 units in 1 second means 1 unit for each step of 0.1.
    Vellgate::Interactables::JumpPad* Pad(Engine::BoxCollider*& trigger) {
        trigger = TaggedBox("JumpPad", {0, 0.5f, 3}, {2, 1, 1}, true);
        auto* pad = trigger->sceneObject()->AddComponent<Vellgate::Interactables::JumpPad>();
        pad->_collider = trigger;
        pad->_heightToJumpTo = 10.0f;
        pad->_timeForTransition = 1.0f;
        pad->_transitionCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        pad->DoInit(nullptr);
        return pad;
    }
    RecordingSpeed recordingSpeed;
};

TEST_F(JumpPadHandOverTest, TheTriggerHandsTheRunnerToThePadWhoseLiftCarriesItUntilThePadEndsIt) {
    Character* c = Make();
    Engine::BoxCollider* trigger = nullptr;
    auto* pad = Pad(trigger);
    int started = 0, ended = 0;
    std::vector<float> speeds;
    auto s1 = c->onJumpPadStarted().Subscribe([&] { ++started; });
    auto s2 = c->onJumpPadEnded().Subscribe([&] { ++ended; });
    auto s3 = c->onVerticalSpeedChanged().Subscribe([&](float v) { speeds.push_back(v); });

    // Everything checked up to the first pad update follows from this one call: the hand-over does
    // not wait for a frame or a move.
    c->OnTriggerEnter(*trigger);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(c->usingJumpPad());
    EXPECT_EQ(c->currentJumpPad(), pad);
    EXPECT_FALSE(c->verticalMovement()->isEnabled());
    ASSERT_EQ(recordingSpeed.calls.size(), 1u);
    EXPECT_EQ(recordingSpeed.calls[0], (std::pair<float, float>{25.0f, 0.0f}));

    const float startY = c->transform()->position().y;
    // The chunk steps the pad before the runner moves, each physics step.
    for (int i = 0; i < 5; ++i) {
        pad->DoUpdate(0.1f, true);
        const Vector3 p = c->transform()->position();
        // The requested height is 0 in every step, so any rise measured afterwards comes from the
        // pad's lift and not from the target position.
        c->MoveCharacter({p.x, 0.0f, p.z + 0.25f}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, 0.1f);
    }
    // Five steps of 0.1 are half of the transition, and half of 10 units is 5.
    EXPECT_NEAR(c->transform()->position().y - startY, 5.0f, 0.05f);
    ASSERT_FALSE(speeds.empty());
    EXPECT_NEAR(speeds.back(), 10.0f, 0.01f); // 1 unit per 0.1 s
    // Half a second is left and six steps give 0.6, one to spare for rounding in the summed time.
    // The loop stops as soon as the pad lets go, so the pad is not stepped after its end.
    for (int i = 0; i < 6 && c->usingJumpPad(); ++i)
        pad->DoUpdate(0.1f, true);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(c->usingJumpPad());
    EXPECT_TRUE(c->verticalMovement()->isEnabled());
    EXPECT_EQ(recordingSpeed.calls.back(), (std::pair<float, float>{-1.0f, 0.0f}));
}

TEST_F(JumpPadHandOverTest, AJumpPadTagWithoutAPadIsIgnored) {
    Character* c = Make();
    // The same tag and box as a real pad's trigger, but without the JumpPad component, so the tag
    // alone must not take the runner off its vertical movement.
    Engine::BoxCollider* stray = TaggedBox("JumpPad", {0, 0.5f, 3}, {2, 1, 1}, true);
    int started = 0;
    auto s = c->onJumpPadStarted().Subscribe([&] { ++started; });
    c->OnTriggerEnter(*stray);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(c->usingJumpPad());
    EXPECT_TRUE(c->verticalMovement()->isEnabled());
}

} // namespace
