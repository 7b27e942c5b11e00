// The autopilot's look ahead on small fixtures: what lies in the runner's
// lane and beside it decides between going on, a lane change, a jump and a
// roll; keys reach the game through the scripted source.
#include "app/states/AutopilotSteering.h"

#include "../../run/character/RunnerFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Time.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace RunnerTest;
using Engine::Vector3;
using Vellgate::App::States::AutopilotSteering;
using Action = AutopilotSteering::Action;

// Whatever Box places is remembered in made, so one test can build many scenes in a single runtime
// and empty it between them with Clear.
class AutopilotSteeringTest : public RunnerFixture {
protected:
    Engine::BoxCollider* Box(const std::string& tag, Vector3 centre, Vector3 size, bool trigger = false) {
        Engine::BoxCollider* b = TaggedBox(tag, centre, size, trigger);
        made.push_back(b->sceneObject());
        return b;
    }
    // Destroying is deferred, so the queue is run at once here; otherwise the next case would
    // still find this case's boxes in its lanes.
    void Clear() {
        for (auto* o : made)
            Engine::Object::Destroy(o);
        made.clear();
        runtime->scenes().RunDeferredDestroys();
    }
    std::vector<Engine::SceneObject*> made;
};

TEST_F(AutopilotSteeringTest, WhatIsAheadChoosesTheMove) {
    // The runner stands at x 2 (the middle lane); lanes are 2 apart.
    const Vector3 wall{1.6f, 3, 1};
    // place is a function rather than ready boxes because the cases share one scene: a case's
    // boxes may exist only while its own runner decides.
    struct Case {
        const char* name;
        std::function<void()> place;
        Action action;
    };
    const std::vector<Case> cases = {
        {"nothing ahead", [] {}, Action::None},
        {"a wall ahead, the left lane free",
         [&] {
             Box("Obstacle", {2, 1.5f, 6}, wall);
         },
         Action::Left},
        {"walls ahead and left",
         [&] {
             Box("Obstacle", {2, 1.5f, 6}, wall);
             Box("Obstacle", {0, 1.5f, 6}, wall);
         },
         Action::Right},
        {"all three lanes walled",
         [&] {
             for (float x : {0.0f, 2.0f, 4.0f})
                 Box("Obstacle", {x, 1.5f, 6}, wall);
         },
         Action::Jump},
        {"a low block with its jump trigger",
         [&] {
             // The block fills heights 0 to 0.8 and its trigger the space right above, 0.8 to 1.6.
             // Both side lanes are free, yet the trigger makes the answer a jump and not a lane
             // change.
             Box("Obstacle", {2, 0.4f, 6}, {1.6f, 0.8f, 1});
             Box("ObstacleOver", {2, 1.2f, 6}, {1.6f, 0.8f, 1}, true);
         },
         Action::Jump},
        {"a high bar with its roll trigger",
         [&] {
             // The bar hangs from 1.2 to 2.0 and the trigger fills the gap under it, 0 to 1.2.
             Box("Obstacle", {2, 1.6f, 6}, {1.6f, 0.8f, 1});
             Box("ObstacleUnder", {2, 0.6f, 6}, {1.6f, 1.2f, 1}, true);
         },
         Action::Roll},
        {"a wall beyond the look ahead",
         [&] {
             // Its near face is at z 13.5, against 5.5 for the walls above, so the end of the look
             // ahead must lie between the two.
             Box("Obstacle", {2, 1.5f, 14}, wall);
         },
         Action::None},
        {"a wall in the next lane only",
         [&] {
             Box("Obstacle", {4, 1.5f, 6}, wall);
         },
         Action::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* runner = Spawn({2, 0, 0});
        c.place();
        AutopilotSteering steering;
        // A layer mask with bit 0 set: the look ahead counts colliders on layer 0 as obstacles.
        steering.obstacleLayers = 1u << 0;
        EXPECT_EQ(steering.Decide(*runner), c.action);
        // The runner joins the boxes only after it has decided, so Clear removes it too and the
        // next case starts with a fresh one.
        made.push_back(runner->sceneObject());
        Clear();
    }
}

TEST_F(AutopilotSteeringTest, NoLaneChangeOffTheEdgeOfTheGround) {
    // The floor ends at x 20: the runner at 19 is in an outer lane, and
    // with its own lane and the inner one walled only a jump is left.
    const Vector3 wall{1.6f, 3, 1};
    auto* runner = Spawn({19, 0, 0});
    Box("Obstacle", {19, 1.5f, 6}, wall);
    // No box stands in the lane on the other side, at x 21; only the missing floor past 20 rules
    // it out.
    Box("Obstacle", {17, 1.5f, 6}, wall);
    AutopilotSteering steering;
    steering.obstacleLayers = 1u << 0;
    EXPECT_EQ(steering.Decide(*runner), Action::Jump);
}

TEST_F(AutopilotSteeringTest, ItWaitsInTheAirAndDuringALaneChange) {
    auto* runner = Spawn({2, 0, 0});
    Box("Obstacle", {2, 1.5f, 6}, {1.6f, 3, 1});
    AutopilotSteering steering;
    steering.obstacleLayers = 1u << 0;
    // A change from x 2 to x 0 is under way. The wall alone would give Left, as the last check
    // shows, so None here comes from the lane change.
    runner->SetLaneChangeDirection(Vellgate::Level::Paths::RelativeDirection::Left, Vector3{2, 0, 0}, Vector3{0, 0, 0});
    EXPECT_EQ(steering.Decide(*runner), Action::None);
    runner->SetLaneChangeDirection(Vellgate::Level::Paths::RelativeDirection::None, Vector3{2, 0, 0}, Vector3{2, 0, 0});
    EXPECT_EQ(steering.Decide(*runner), Action::Left);
}

// Each action must press its own arrow key for exactly one frame, and None must press nothing.
TEST_F(AutopilotSteeringTest, ActionsArePressedAsArrowKeys) {
    Engine::ScriptedInputSource source(100.0f);
    Engine::InputSystem system(runtime->loop(), &source);
    // The first RunFrame below brings the frame count to b, so k runs from 0 to 9.
    const int b = Engine::Time::frameCount() + 1;
    const Action actions[] = {Action::Left, Action::Right, Action::Jump, Action::Roll, Action::None};
    const Engine::KeyCode keys[] = {Engine::KeyCode::LeftArrow, Engine::KeyCode::RightArrow, Engine::KeyCode::UpArrow,
                                    Engine::KeyCode::DownArrow};
    // Presses fall on every second frame: Left at k 0, Right at 2, Jump at 4, Roll at 6, None at
    // 8. The odd frames between them show that a key does not count as newly pressed twice.
    for (int i = 0; i < 5; ++i)
        AutopilotSteering::Press(actions[i], source, b + 2 * i);
    for (int i = 0; i < 10; ++i) {
        runtime->RunFrame();
        const int k = (Engine::Time::frameCount() - b);
        // All four keys are checked in each frame, so a press of the wrong key fails as well as a
        // missing one.
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(system.snapshot().GetKeyDown(keys[j]), k == 2 * j) << "frame " << k << " key " << j;
    }
}

} // namespace
