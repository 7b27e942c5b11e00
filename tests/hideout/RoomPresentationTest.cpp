// A room model's applicator following its room's state machine: leaves
// before enters, list order, one-shots, the first binding only, and the
// scene-object presentation.

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "hideout/HideoutRoomActivePresentation.h"
#include "hideout/IEffectsStatePresentation.h"
#include "hideout/RandomRotationController.h"
#include "hideout/RoomEffectsStateApplicator.h"
#include "hideout/RoomEffectsStateKey.h"
#include "hideout/RoomEffectsStateMachine.h"
#include "hideout/RoomSceneObjectsState.h"
#include "hideout/RoomStateMaterials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using Hideout::RoomEffectsStateKey;
using Journal = std::vector<std::string>;

// Writes its name to a journal shared by the presentations, which makes the order of calls across
// them visible. Update is empty, so only state changes leave a line.
class JournalPresentation final : public Engine::Behaviour, public Hideout::IEffectsStatePresentation {
public:
    const RoomEffectsStateKey* stateKey() const override { return key; }
    void OnEnteredState() override { journal->push_back("enter " + name); }
    void OnLeftState() override { journal->push_back("leave " + name); }
    void Update() override {}

    const RoomEffectsStateKey* key = nullptr;
    std::string name;
    Journal* journal = nullptr;
};

// C, bound to the finished state, sits between B and D, which are bound to the working one. That
// shows whether the applicator follows the list or the grouping by state. `idle` and `locked` have
// no presentation, so moving to them may only cause leaves.
class RoomPresentationTest : public ::testing::Test {
protected:
    RoomPresentationTest() {
        model = Engine::SceneObject::Create("RoomModel");
        applicator = model->AddComponent<Hideout::RoomEffectsStateApplicator>();
        Add("A", &working);
        Add("B", &working);
        Add("C", &finished);
        Add("D", &working);
    }
    void Add(const std::string& name, const RoomEffectsStateKey* key) {
        auto* presentation = model->AddComponent<JournalPresentation>();
        presentation->key = key;
        presentation->name = name;
        presentation->journal = &journal;
        // The applicator gets its list by hand, and the order of these calls is the order the
        // tests expect.
        applicator->_presentations.push_back(presentation);
    }
    // Hands over the lines and empties the journal, so each check covers only what happened since
    // the last one.
    Journal Take() { return std::exchange(journal, {}); }

    Engine::Runtime runtime;
    // The keys carry no values here and are told apart by their addresses.
    RoomEffectsStateKey idle, working, finished, locked;
    Engine::SceneObject* model = nullptr;
    Hideout::RoomEffectsStateApplicator* applicator = nullptr;
    Journal journal;
};

TEST_F(RoomPresentationTest, TheMachinesKeysLeaveTheOldStateBeforeEnteringTheNewInListOrder) {
    Hideout::RoomEffectsStateMachine machine(&working);
    applicator->setEffectsStateMachine(&machine);
    EXPECT_EQ(Take(), (Journal{"enter A", "enter B", "enter D"})) << "the current key at once";
    struct Step {
        const RoomEffectsStateKey* key;
        Journal shown;
    };
    // Each step begins where the last one ended. Setting the current key again does nothing. Going
    // from working to finished gives the leave of D before the enter of C, although C comes first
    // in the list, so the leaves are a full pass of their own. A null key leaves the old state and
    // enters nothing.
    const std::vector<Step> steps = {
        {&working, {}},
        {&finished, {"leave A", "leave B", "leave D", "enter C"}},
        {&idle, {"leave C"}},
        {&locked, {}},
        {&working, {"enter A", "enter B", "enter D"}},
        {nullptr, {"leave A", "leave B", "leave D"}},
    };
    for (const Step& step : steps) {
        machine.SetState(step.key);
        EXPECT_EQ(Take(), step.shown);
    }
}

TEST_F(RoomPresentationTest, AOneShotEntersAgainWithoutALeaveAndTheFirstBindingStays) {
    Hideout::RoomEffectsStateMachine machine(&finished);
    Hideout::RoomEffectsStateMachine other(&idle);
    applicator->setEffectsStateMachine(&machine);
    // A second binding is ignored, not swapped in, so changes of `other` must stay silent below.
    applicator->setEffectsStateMachine(&other);
    EXPECT_EQ(applicator->effectsStateMachine(), &machine);
    // Drops the "enter C" that the binding itself caused.
    Take();
    machine.TriggerOnce(&finished);
    EXPECT_EQ(Take(), (Journal{"enter C"}));
    // The key differs from the current state, yet C gets no leave: a one-shot plays over the state
    // without replacing it.
    machine.TriggerOnce(&working);
    EXPECT_EQ(Take(), (Journal{"enter A", "enter B", "enter D"}));
    other.SetState(&working);
    EXPECT_TRUE(Take().empty());
    // The one-shot's presentations were never remembered: only C leaves.
    machine.SetState(&idle);
    EXPECT_EQ(Take(), (Journal{"leave C"}));
}

TEST_F(RoomPresentationTest, SceneObjectsTakeTheirEnterAndLeaveFlagsAndMissingTargetsAreSkipped) {
    auto* lamp = Engine::SceneObject::Create("Lamp");
    auto* door = Engine::SceneObject::Create("Door");
    auto* states = model->AddComponent<Hideout::RoomSceneObjectsState>();
    states->_stateKey = &idle;
    // Each entry is a target, its flag on entering and its flag on leaving. The null target stands
    // in the middle so that the door after it proves the loop carries on.
    states->_sceneObjectStates = {{lamp, true, false}, {nullptr, true, true}, {door, false, true}};
    applicator->_presentations.push_back(states);
    Hideout::RoomEffectsStateMachine machine(&idle);
    applicator->setEffectsStateMachine(&machine);
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_FALSE(door->activeSelf());
    machine.SetState(&working);
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_TRUE(door->activeSelf());
}

// The leaving material is set from the start but must not be used while its flag is off, so the
// first leave keeps the glow. Turning the flag on later acts at the next leave, which is why the
// machine goes through the working state once more.
TEST_F(RoomPresentationTest, MaterialsSwapOnEnteringAndOnLeavingOnlyWhenTold) {
    auto day = std::make_shared<Engine::Material>("Standard", "Day");
    auto glow = std::make_shared<Engine::Material>("Standard", "Glow");
    auto night = std::make_shared<Engine::Material>("Standard", "Night");
    auto* screen = Engine::SceneObject::Create("Screen")->AddComponent<Engine::MeshRenderer>();
    auto* sign = Engine::SceneObject::Create("Sign")->AddComponent<Engine::MeshRenderer>();
    screen->setSharedMaterial(day);
    sign->setSharedMaterial(day);
    auto* materials = model->AddComponent<Hideout::RoomStateMaterials>();
    materials->_stateKey = &working;
    materials->_materialInState = glow;
    materials->_materialOnLeaving = night;
    // The null renderer comes before the sign, so the sign changes only if the gap is skipped and
    // the rest still handled.
    materials->_targetRenderers = {screen, nullptr, sign};
    // Replaces the list, so the journal presentations take no part here.
    applicator->_presentations = {materials};
    Hideout::RoomEffectsStateMachine machine(&working);
    applicator->setEffectsStateMachine(&machine);
    EXPECT_EQ(screen->sharedMaterial(), glow);
    EXPECT_EQ(sign->sharedMaterial(), glow);
    machine.SetState(&idle);
    EXPECT_EQ(screen->sharedMaterial(), glow) << "no leaving material unless told";
    materials->_setMaterialOnLeaving = true;
    machine.SetState(&working);
    machine.SetState(&idle);
    EXPECT_EQ(screen->sharedMaterial(), night);
    EXPECT_EQ(sign->sharedMaterial(), night);
}

// Headless frames are 1/60 s; the shortest turn takes 0.3 s.
TEST_F(RoomPresentationTest, ARotatingPropSwitchedOffMidTurnTurnsBackToZeroOverOneSecond) {
    // Must exist before the machine is bound, since binding enters the working state and starts
    // the turning. The frames run below move the tweens on.
    Engine::TweenManager tweens(&runtime.loop());
    auto* prop = Engine::SceneObject::Create("Prop");
    auto* controller = prop->AddComponent<Hideout::RandomRotationController>();
    controller->_rotationAnchor = prop->transform();
    auto* active = model->AddComponent<Hideout::HideoutRoomActivePresentation>();
    active->_stateKey = &working;
    active->_rotationController = controller;
    applicator->_presentations = {active};
    Hideout::RoomEffectsStateMachine machine(&working);
    applicator->setEffectsStateMachine(&machine);
    EXPECT_TRUE(controller->rotationLoop());
    // 10 frames are about 0.17 s, less than the shortest turn, so the prop is caught in the middle
    // of one.
    runtime.RunFrames(10);
    const float turned = prop->transform()->localEulerAngles().y;
    // Angles may wrap, so the distance to zero is the smaller way round: 359 degrees counts as 1.
    EXPECT_GT(std::min(turned, 360.0f - turned), 0.01f) << "turning";

    machine.SetState(&idle);
    EXPECT_FALSE(controller->rotationLoop());
    runtime.RunFrames(30);
    const float halfway = prop->transform()->localEulerAngles().y;
    EXPECT_GT(std::min(halfway, 360.0f - halfway), 0.001f) << "still on its way back after half a second";
    // 30 + 32 frames are 62, or about 1.03 s. That is two frames past the one second the way back
    // takes, which leaves room for rounding.
    runtime.RunFrames(32);
    const Engine::Vector3 back = prop->transform()->localEulerAngles();
    for (float angle : {back.x, back.y, back.z})
        EXPECT_NEAR(std::min(angle, 360.0f - angle), 0.0f, 1e-3f);
    EXPECT_FALSE(controller->isRotationResponseActive());
}

} // namespace
} // namespace Vellgate::Tests
