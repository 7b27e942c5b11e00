/*
 * Checks how an animator moves through the states of a controller: what triggers, conditions and
 * exit times do, how parameters and clip overrides behave, and when clip events fire. The tests
 * share a fixture that gives each of them a fresh controller with three states and records the
 * names of fired events. Time moves either by Advance, for exact steps on one animator, or by
 * RunFrames, which goes through the animation system and so also obeys the time scale and the
 * enabled flag. Triggers and conditions take effect on the next advance, while Play and CrossFade
 * change the state at once.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Animator;
using Engine::AnimatorController;
using Mode = AnimatorController::Condition::Mode;
using Type = AnimatorController::ParameterType;

// The events are optional, and a clip without them is silent.
std::shared_ptr<const AnimatorController::Clip> Clip(std::string name, float length, bool loop,
                                                     std::vector<AnimatorController::Event> events = {}) {
    return std::make_shared<AnimatorController::Clip>(AnimatorController::Clip{std::move(name), length, loop, events});
}

// Idle (loops, 1 s, event "Step" at 0.5) -> Run on "Go" (over 0.25 s) or "Go2"; Run
// (0.5 s) -> Jump on "Go"; Jump (1 s) -> Idle at exit time 0.75.
std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Runner";
    // After name and type come the float, integer and bool defaults in that order, so a later
    // default needs the earlier ones filled in.
    c->parameters = {{"Go", Type::Trigger},
                     {"Go2", Type::Trigger},
                     {"Speed", Type::Float, 1.5f},
                     {"Lives", Type::Int, 0.0f, 3},
                     {"Grounded", Type::Bool, 0.0f, 0, true}};
    c->clips = {Clip("idle", 1.0f, true, {{0.5f, "Step", 0.0f, 7, ""}}), Clip("run", 0.5f, true),
                Clip("jump", 1.0f, false)};
    // A transition lists its destination, its conditions, whether it has an exit time, that time,
    // and its duration. Run also returns to Idle when Speed falls below 0.5; the default of 1.5
    // keeps that way closed until a test lowers it.
    c->states = {
        {"Idle", "idle", 1.0f, {{"Run", {{Mode::If, "Go"}}, false, 1, 0.25f}, {"Run", {{Mode::If, "Go2"}}}}},
        {"Run", "run", 1.0f, {{"Jump", {{Mode::If, "Go"}}}, {"Idle", {{Mode::Less, "Speed", 0.5f}}, false, 1, 0.25f}}},
        {"Jump", "jump", 1.0f, {{"Idle", {}, true, 0.75f}}},
    };
    return c;
}

// Holds one animator on its own object, attached to a system that follows the runtime's frame
// loop.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        system = std::make_unique<Engine::AnimationSystem>(&runtime->loop());
        animator = Engine::SceneObject::Create("Model")->AddComponent<Animator>();
        animator->setRuntimeAnimatorController(controller);
        // The callback writes to the fixture, so the subscription is kept as a member next to the
        // list it fills.
        events = animator->animationEvent().Subscribe(
            [this](const AnimatorController::Event& e) { fired.push_back(e.functionName); });
    }
    // The time scale is static and must not leak into the next test, even when a check failed
    // halfway. The system is released before the runtime whose loop it was given.
    void TearDown() override {
        Engine::Time::setTimeScale(1.0f);
        system.reset();
        runtime.reset();
    }
    // During a transition this already names the destination state, not the one being left.
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    // Built before SetUp runs, and shared, so a test can wrap the same controller in an override.
    std::shared_ptr<AnimatorController> controller = MakeController();
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::AnimationSystem> system;
    Animator* animator = nullptr;
    Engine::Subscription events;
    std::vector<std::string> fired;
};

TEST_F(AnimatorTest, ATriggerIsConsumedByTheOneTransitionThatTakesIt) {
    EXPECT_EQ(State(), "Idle");
    animator->SetTrigger("Go");
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Run"); // not on to Jump: the trigger is spent
    EXPECT_FALSE(animator->GetTrigger("Go"));
    EXPECT_TRUE(animator->IsInTransition());
    // The hand-over lasts 0.25 s; 0.1 + 0.3 s is past it.
    animator->Advance(0.3f);
    EXPECT_FALSE(animator->IsInTransition());
    animator->SetTrigger("Go");
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Jump");
    // A trigger nothing tests stays set until reset.
    animator->SetTrigger("Go2");
    // Only Idle tests Go2. Jump has played at most 0.2 s here, well before its exit at 0.75, so
    // the trigger cannot be consumed by a return to Idle.
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->GetTrigger("Go2"));
    animator->ResetTrigger("Go2");
    EXPECT_FALSE(animator->GetTrigger("Go2"));
}

TEST_F(AnimatorTest, ExitTimesAndConditionsDecideWhenAStateIsLeft) {
    animator->Play("Jump");
    struct Step {
        float dt;
        const char* state;
    };
    // Jump stands at 0.5, then 0.7, then 0.8; only the last step crosses the exit time of 0.75.
    for (const Step s : {Step{0.5f, "Jump"}, Step{0.2f, "Jump"}, Step{0.1f, "Idle"}}) {
        animator->Advance(s.dt);
        EXPECT_EQ(State(), s.state) << s.dt;
    }
    animator->Play("Run");
    animator->SetFloat("Speed", 0.25f); // a float condition
    // The condition is evaluated on an advance, and a tiny step is enough because this transition
    // has no exit time.
    animator->Advance(0.01f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ParametersByNameAndHashResetToTheirDefaults) {
    // Name and hash reach the same parameter, so the test mixes the two on purpose.
    const int lives = AnimatorController::StringToHash("Lives");
    EXPECT_TRUE(animator->HasParameter(lives));
    EXPECT_FALSE(animator->HasParameter(AnimatorController::StringToHash("Missing")));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger(lives), 3);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    animator->SetFloat("Speed", 9.0f);
    animator->SetInteger(lives, 0);
    animator->SetBool("Grounded", false);
    animator->SetTrigger("Go2");
    animator->SetFloat("Missing", 4.0f); // ignored
    // An unknown parameter reads as 0, and writing to it does not create it.
    EXPECT_EQ(animator->GetFloat("Missing"), 0.0f);
    // Besides restoring the values, this clears triggers that are still set.
    animator->ResetParametersToDefaults();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("Lives"), 3);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_FALSE(animator->GetTrigger("Go2"));
}

TEST_F(AnimatorTest, ASlotSwappedMidStatePlaysTheNewClipFromTheStatesTime) {
    auto overrides = std::make_shared<Engine::AnimatorOverrideController>(controller);
    animator->setOverrideController(overrides);
    animator->Advance(0.4f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().clipName, "idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f);
    // The slot is addressed by the name of the controller's own clip. The state keeps its 0.4 s,
    // which in the new 2 s clip is a normalized time of 0.2.
    overrides->SetClip("idle", Clip("idle_variation", 2.0f, true, {{1.5f, "Wave", 0.0f, 0, ""}}));
    EXPECT_EQ(State(), "Idle"); // the state and its time stay
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().clipName, "idle_variation");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f);
    animator->Advance(0.2f); // passes 0.5: the old clip's event is gone
    // The time goes from 0.6 to 1.6 s and passes the new clip's event at 1.5.
    animator->Advance(1.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"Wave"});
    EXPECT_TRUE(overrides->HasDefaultClip("idle"));
    // Only the controller's own clip names count as slots; a replacement does not become one.
    EXPECT_FALSE(overrides->HasDefaultClip("idle_variation"));
}

TEST_F(AnimatorTest, AnEventFiresOncePerLoopAtHalfSpeedAndNeverAtTimeScaleZero) {
    animator->setSpeed(0.5f);
    // The clip plays 2 s in all, so the event at 0.5 fires at 0.5 and again at 1.5.
    runtime->RunFrames(240); // 4 s at 1/60: two loops of the 1 s clip at half speed
    EXPECT_EQ(fired, (std::vector<std::string>{"Step", "Step"}));
    Engine::Time::setTimeScale(0.0f);
    runtime->RunFrames(600);
    EXPECT_EQ(fired.size(), 2u);
    // Normalized time counts completed loops too, so it reads 2 and does not wrap to 0.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 2.0f, 1e-4f); // stood still
    // Time must run again first, or the check below would pass without the disabled flag having
    // any effect.
    Engine::Time::setTimeScale(1.0f);
    animator->setEnabled(false); // a disabled animator is not advanced
    runtime->RunFrames(240);
    EXPECT_EQ(fired.size(), 2u);
}

} // namespace

// The queries an animation component checks its designer data with, and
// the hand-over to a state that a transition is taking.
TEST_F(AnimatorTest, StatesAndTheNextStateOfATransitionAreQueried) {
    EXPECT_TRUE(animator->HasState(0, AnimatorController::StringToHash("Jump")));
    EXPECT_FALSE(animator->HasState(0, AnimatorController::StringToHash("Fly")));
    // The controller has a single layer, so even a known state is not found on layer 1.
    EXPECT_FALSE(animator->HasState(1, AnimatorController::StringToHash("Jump")));

    // Outside a transition the next state's info is empty: no name, and a hash of 0.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "");
    animator->SetTrigger("Go"); // Idle -> Run over 0.25 s
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Run");
    animator->Advance(0.2f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).nameHash, 0);
}

TEST_F(AnimatorTest, ACrossFadeEntersTheStateAtItsOffsetOverAShareOfItsLength) {
    animator->CrossFade("Jump", 0.5f, 0, 0.25f); // 1 s clip: 0.5 s hand-over, from 0.25 s
    // The new state is current from the call itself, before any time has passed, and is reported
    // as the next state as well while the fade runs.
    EXPECT_EQ(State(), "Jump");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Jump");
    animator->Advance(0.4f);
    EXPECT_TRUE(animator->IsInTransition(0));
    // The fade lasts 0.5 s: 0.4 s is still inside it, 0.6 s is past it.
    animator->Advance(0.2f);
    EXPECT_FALSE(animator->IsInTransition(0));

    animator->CrossFadeInFixedTime("Run", 0.1f);
    EXPECT_EQ(State(), "Run");
    // An unknown state and a layer that does not exist are both ignored, so Run stays current.
    animator->CrossFade("Fly", 0.5f);
    animator->CrossFade("Idle", 0.5f, 1);
    EXPECT_EQ(State(), "Run");
}
