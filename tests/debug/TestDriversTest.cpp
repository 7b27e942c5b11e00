// The test scenes' drivers: a swipe trigger entered twice within a second
// of game time fires once, and the random tester with equal interval ends
// swipes at that interval. Development builds only.
#ifdef VG_DEVELOPMENT_BUILD

#include "debug/TestDrivers.h"

#include "BenchmarkFakes.h"
#include "core/app/RoutineUtil.h"
#include "engine/loop/Console.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "run/input/IInputSimulation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vellgate::Debug {
namespace {

using Testing::Swipes;

class TestDriversTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::Reset();
        Engine::Console::setEcho(false);
        Engine::Time::Reset();
        Core::App::RoutineUtil::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::HeadlessClock>());
    }
    void TearDown() override {
        MovementTrigger::InitializeType({});
        runtime.reset();
        Core::App::RoutineUtil::ResetForTests();
        Engine::Time::Reset();
        Engine::Console::Reset();
    }
    void RunFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            runtime->RunFrame();
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Swipes swipes;
};

TEST_F(TestDriversTest, ATriggerEnteredTwiceWithinASecondFiresOnce) {
    MovementTrigger::InitializeType([this] { return &swipes; });
    Engine::SceneObject* gate = runtime->scenes().CreateObject("Gate");
    auto* trigger = gate->AddComponent<MovementTrigger>();
    trigger->_movementDirection = Run::Input::SwipeDirection::Left;
    Engine::SceneObject* runner = runtime->scenes().CreateObject("Runner");
    auto* body = runner->AddComponent<Engine::BoxCollider>();
    Engine::SceneObject* sensor = runtime->scenes().CreateObject("Sensor");
    auto* otherTrigger = sensor->AddComponent<Engine::BoxCollider>();
    otherTrigger->setIsTrigger(true);
    runtime->RunFrame();

    trigger->OnTriggerEnter(*otherTrigger);
    EXPECT_TRUE(swipes.made.empty());
    trigger->OnTriggerEnter(*body);
    RunFor(0.5);
    trigger->OnTriggerEnter(*body);
    ASSERT_EQ(swipes.made.size(), 1u);
    EXPECT_EQ(swipes.made[0].second, Run::Input::SwipeDirection::Left);
    RunFor(0.6);
    EXPECT_TRUE(gate->activeSelf());
    trigger->OnTriggerEnter(*body);
    EXPECT_EQ(swipes.made.size(), 2u);
}

TEST_F(TestDriversTest, TheRandomTesterWithAnEqualIntervalSwipesAtIt) {
    Engine::SceneObject* object = runtime->scenes().CreateObject("Tester");
    auto* tester = object->AddComponent<RandomInputTester>();
    tester->_inputIntervalMinMax = {0.5f, 0.5f};
    tester->_currentInputWait = 0.5f;
    tester->_inputHandler = &swipes;
    RunFor(2.1);
    ASSERT_EQ(swipes.made.size(), 4u);
    for (std::size_t i = 1; i < swipes.made.size(); ++i)
        EXPECT_NEAR(swipes.made[i].first - swipes.made[i - 1].first, 0.5 + 1.0 / 60.0, 0.02) << i;
}

} // namespace
} // namespace Vellgate::Debug

#endif
