// Environment triggers and keycards: one fire per chunk pass, the keycard
// gate, the results' fire and reset, and the compound result's game-time
// delays (paused, and cancelled by a reset).
#include "core/app/RoutineUtil.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "interactables/CameraPoleObstacle.h"
#include "interactables/CompoundTriggerResult.h"
#include "interactables/EnrageCameraTriggerResult.h"
#include "interactables/KeycardPickupReaction.h"
#include "interactables/KeycardService.h"
#include "interactables/KeycardTriggerAction.h"
#include "interactables/ObstacleEnabler.h"
#include "interactables/ObstacleMover.h"
#include "interactables/TriggerAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Interactables;
using Engine::SceneObject;
using Engine::Vector3;

// Records each fire and reset, with the game time of the fire.
class Probe : public AbstractTriggerResult {
public:
    // The clock must be set before the first fire, as it is read without a check; MakeProbe sees
    // to that.
    void PerformAction() override { fires.push_back(*clock); }
    void ResetState() override { ++resets; }
    std::vector<float> fires;
    int resets = 0;
    const float* clock = nullptr;
};

// Runs triggers and results on an engine clock of fixed 0.1 s frames and a separate game clock
// that the tests can pause. The types under test get their game time and keycard service through
// providers that point into this fixture, so these are emptied after each test.
class EnvironmentTriggerTest : public ::testing::Test {
protected:
    static constexpr double Delta = 0.1;
    void SetUp() override {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::ReplayClock>(std::vector<double>{Delta}));
        // The provider reads the member on each call, so a compound result sees every step that
        // Frames adds.
        CompoundTriggerResult::InitializeType([this] { return gameTime; });
        KeycardTriggerAction::InitializeType([this] { return keycards; });
        // Starts a fresh run; keycards count only while one is going on, so the gate tests need
        // this.
        keycards->RunStarted(false);
    }
    void TearDown() override {
        // The runtime goes first, while the providers still answer, and only then are they
        // emptied. Left in place, they would point to a fixture that no longer exists.
        runtime.reset();
        CompoundTriggerResult::InitializeType({});
        KeycardTriggerAction::InitializeType({});
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Engine::Time::Reset();
    }
    // Builds a trigger under a chunk of its own, so two triggers in one test do not share a pass.
    // The result may be null, which the keycard test uses for a gate that sets nothing off.
    template <class T = TriggerAction>
    T* Trigger(AbstractTriggerResult* result) {
        SceneObject* chunk = SceneObject::Create("Chunk");
        auto* trigger = SceneObject::Create("Trigger", chunk->transform())->AddComponent<T>();
        trigger->result = result;
        return trigger;
    }
    Probe* MakeProbe() {
        auto* p = SceneObject::Create("Result")->AddComponent<Probe>();
        p->clock = &gameTime;
        return p;
    }
    // Frames of 0.1 s; the game clock runs unless paused.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The game clock moves before the frame runs, so whatever waits on it sees the new
            // time in that same frame. While paused the engine's frames go on and only the game
            // time stands still.
            if (!paused) gameTime += 0.1f;
            runtime->RunFrames(1);
        }
    }
    // Calls the reaction directly, without a player or physics, and checks that the card is taken
    // off the track. It does so even when a keycard is already held.
    void Pickup() {
        SceneObject* o = SceneObject::Create("Keycard");
        auto* card = o->AddComponent<KeycardPickup>();
        KeycardPickupReaction reaction;
        reaction.OnPlayerCollisionEnter(*card, nullptr);
        EXPECT_FALSE(card->active());
    }

    std::unique_ptr<Engine::Runtime> runtime;
    float gameTime = 0.0f;
    bool paused = false;
    std::shared_ptr<KeycardService> keycards = std::make_shared<KeycardService>();
};

TEST_F(EnvironmentTriggerTest, FiresOncePerPassAndAgainOnlyAfterItsChunkComesBack) {
    Probe* probe = MakeProbe();
    TriggerAction* trigger = Trigger(probe);
    trigger->OnPlayerCollision(nullptr);
    // The second contact of the same pass is ignored; still one fire.
    trigger->OnPlayerCollision(nullptr);
    EXPECT_EQ(probe->fires.size(), 1u);
    // The result has three states: empty before the trigger is reached, true once it has fired,
    // and false when a gate refused.
    EXPECT_EQ(trigger->triggerResult(), std::optional<bool>(true));

    // Switching the trigger off resets its result at once; switching it on again empties the
    // trigger's own state, so the next contact fires.
    trigger->sceneObject()->SetActive(false); // the chunk goes back to its pool
    EXPECT_EQ(probe->resets, 1);
    trigger->sceneObject()->SetActive(true);
    EXPECT_FALSE(trigger->triggerResult().has_value());
    trigger->OnPlayerCollision(nullptr);
    EXPECT_EQ(probe->fires.size(), 2u);
}

TEST_F(EnvironmentTriggerTest, KeycardGateRows) {
    std::vector<float> changes;
    // The subscription must be kept in a variable, since it ends when the object is destroyed.
    // Changes are noted as 1 for gained and 0 for lost.
    auto sub = keycards->onKeycardAvailabilityChanged().Subscribe([&](bool v) { changes.push_back(v ? 1.0f : 0.0f); });

    // Reached without a keycard: closed for the pass, even after a pickup.
    Probe* first = MakeProbe();
    auto* gate = Trigger<KeycardTriggerAction>(first);
    gate->OnPlayerCollision(nullptr);
    // A refusal is stored as false, which differs from not yet reached. That is why the later
    // contact with a keycard in hand neither opens the gate nor uses the keycard.
    EXPECT_EQ(gate->triggerResult(), std::optional<bool>(false));
    Pickup();
    EXPECT_TRUE(keycards->HasKeycard());
    gate->OnPlayerCollision(nullptr);
    EXPECT_TRUE(first->fires.empty());
    EXPECT_TRUE(keycards->HasKeycard()) << "the keycard stays for the next gate";

    // A second keycard while one is held changes nothing.
    Pickup();
    EXPECT_EQ(changes, (std::vector<float>{1.0f}));

    // The next gate opens and uses it up.
    Probe* second = MakeProbe();
    // A new trigger under a new chunk has no stored refusal, so the keycard held since the first
    // pickup opens it.
    auto* next = Trigger<KeycardTriggerAction>(second);
    next->OnPlayerCollision(nullptr);
    EXPECT_EQ(second->fires.size(), 1u);
    EXPECT_FALSE(keycards->HasKeycard());
    EXPECT_EQ(changes, (std::vector<float>{1.0f, 0.0f}));

    // A gate without a result still uses a keycard up.
    Pickup();
    Trigger<KeycardTriggerAction>(nullptr)->OnPlayerCollision(nullptr);
    EXPECT_FALSE(keycards->HasKeycard());

    // Outside a run no keycard counts; a resumed run brings its own back.
    Pickup();
    // The end of the run only hides the keycard. Starting with true resumes the run and gives it
    // back, whereas the fixture starts its runs with false.
    keycards->RunEnded();
    EXPECT_FALSE(keycards->HasKeycard());
    keycards->RunStarted(true);
    EXPECT_TRUE(keycards->HasKeycard());
}

TEST_F(EnvironmentTriggerTest, CompoundDelaysCountGameTimeWaitLongerWhilePausedAndEndWithAReset) {
    Probe* now = MakeProbe();
    Probe* later = MakeProbe();
    auto* compound = SceneObject::Create("Compound")->AddComponent<CompoundTriggerResult>();
    // Each step is a delay in seconds of game time and the results to fire after it.
    compound->_all = {{0.0f, {now}}, {1.5f, {later}}};
    compound->PerformAction();
    // The step without a delay fires inside PerformAction, before any frame has run, so its time
    // is exactly 0.
    EXPECT_EQ(now->fires, (std::vector<float>{0.0f}));
    Frames(10);
    paused = true;
    // By now 2 s of engine time but only 1 s of game time have passed. A delay counted in engine
    // time would already have fired the 1.5 s step, which the check below rules out.
    Frames(10); // a paused run holds the delay
    paused = false;
    EXPECT_TRUE(later->fires.empty());
    // Six frames take the game time to about 1.6 s. Sums of 0.1 in floats need not land exactly on
    // 1.5, so the step may come one frame late; the tolerance of 0.11 allows for that.
    Frames(6);
    ASSERT_EQ(later->fires.size(), 1u);
    EXPECT_NEAR(later->fires[0], 1.5f, 0.11f);

    // Fired again and reset before the delay ends: the delayed step never comes.
    compound->PerformAction();
    // Only 0.5 s of the 1.5 s delay has passed when the reset comes. It reaches the results of
    // both steps, even the one that has not fired this time.
    Frames(5);
    compound->ResetState();
    EXPECT_EQ(now->resets, 1);
    EXPECT_EQ(later->resets, 1);
    // 3 s more are twice the delay, so a step that had survived the reset would have fired a
    // second time.
    Frames(30);
    EXPECT_EQ(later->fires.size(), 1u);
}

TEST_F(EnvironmentTriggerTest, EnablerShowsAndHidesItsGroups) {
    SceneObject* barrier = SceneObject::Create("Barrier");
    SceneObject* hidden = SceneObject::Create("Ramp");
    hidden->SetActive(false);
    auto* enabler = SceneObject::Create("Enabler")->AddComponent<ObstacleEnabler>();
    // The first flag of a group is its state after a reset, the second its state after the action:
    // the barrier goes from shown to hidden and the ramp the other way.
    enabler->_objectGroups = {{{barrier}, true, false}, {{hidden}, false, true}};
    enabler->PerformAction();
    EXPECT_FALSE(barrier->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    enabler->ResetState();
    EXPECT_TRUE(barrier->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(EnvironmentTriggerTest, MoverTweensAndAResetStopsItAndJumpsBack) {
    // The tweens are moved by hand here, so the times below are exact and no frames are run.
    Engine::TweenManager tweens;
    SceneObject* gate = SceneObject::Create("Gate");
    gate->transform()->setLocalPosition({1, 0, 0});
    auto* mover = gate->AddComponent<ObstacleMover>();
    mover->_shouldMove = true;
    mover->_targetPosition = {1, 4, 0};
    mover->_moveDuration = 1.0f;
    mover->_moveCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    mover->_shouldRotate = true;
    mover->_targetRotation = {0, 90, 0};
    mover->_rotationDuration = 1.0f;
    mover->PerformAction();
    // Half of a linear 1 s move from y 0 to y 4 gives y 2.
    tweens.Update(0.5f, 0.5f);
    EXPECT_NEAR(gate->transform()->localPosition().y, 2.0f, 1e-4f);
    mover->ResetState();
    // If the move were still running, this second half would bring the gate to y 4 and 90 degrees.
    // Finding it at its start shows that the reset stopped the tweens as well as moving the object
    // back.
    tweens.Update(0.5f, 0.5f);
    EXPECT_NEAR(gate->transform()->localPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(gate->transform()->localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Engine::Angle(gate->transform()->localRotation(), Engine::QuaternionIdentity), 0.0f, 0.05f);
    EXPECT_FALSE(tweens.IsTweening(gate->transform()));
}

TEST_F(EnvironmentTriggerTest, EnrageResultDrivesThePoleOnItsObject) {
    SceneObject* pole = SceneObject::Create("Pole");
    auto* camera = pole->AddComponent<CameraPoleObstacle>();
    auto* result = pole->AddComponent<EnrageCameraTriggerResult>();
    // Reset fills in the result's link to the pole on the same object, so the pole has to be added
    // first. It is a different call from ResetState, which undoes the action.
    result->Reset();
    ASSERT_EQ(result->_cameraPoleObstacle, camera);
    result->PerformAction();
    EXPECT_TRUE(camera->isEnraged());
    result->ResetState();
    EXPECT_FALSE(camera->isEnraged());
}

} // namespace
