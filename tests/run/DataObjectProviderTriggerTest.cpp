/*
 * Checks when a collider-driven data provider joins and leaves a DataObjectSelector, by reading
 * which provider the selector reports as active. MakeTrigger and MakeCollider build live scene
 * objects in the fixture's runtime; the tests then call the trigger callbacks directly or let a
 * PhysicsWorld raise them. TestTrigger finds its selector and data through static pointers, so
 * SetUp has to point them at the current fixture before a trigger exists. Fixed updates are run by
 * hand, which makes the number of steps, and their order against contacts, part of what is
 * asserted.
 */
#include "run/DataObjectProviderTrigger.h"

#include "core/logging/Log.h"
#include "core/values/DataObjectSelector.h"
#include "engine/loop/Console.h"
#include "engine/loop/LogType.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "run/DataTriggerDetection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vellgate::Core::Values;

namespace {

struct Data {
    std::string name;
};

using Vellgate::Run::DataObjectProviderTrigger;

// A trigger whose selector is the fixture's.
class TestTrigger : public DataObjectProviderTrigger<const Data*> {
public:
    // Static because AddComponent builds the trigger with no arguments to pass them through. They
    // own nothing and are shared by all triggers of a test; SetUp repoints them each time, since
    // the previous fixture's members are gone by then.
    static inline DataObjectSelector<const Data*>* selector = nullptr;
    static inline const Data* zoneData = nullptr;
    static inline const Data* overrideData = nullptr;

protected:
    const Data* zoneSpecificDataObject() const override { return zoneData; }
    const Data* overrideDataObject() const override { return overrideData; }
    const std::shared_ptr<Vellgate::Core::Logging::Log>& log() const override {
        // Built on the first call and shared by all instances; a static is needed because the
        // function returns a reference.
        static auto l = Vellgate::Core::Logging::Log::Create("TestTrigger");
        return l;
    }
    void Register() override { selector->RegisterDataProvider(this); }
    void Deregister() override { selector->DeregisterDataProvider(this); }
};

// Passed to the trigger callbacks as the thing that touched the area. It has no shape, so the
// tests using it must report each contact themselves.
struct Collider : Engine::Component {};

class DataTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::setEcho(false);
        TestTrigger::selector = &selector;
        TestTrigger::zoneData = &zone;
        TestTrigger::overrideData = nullptr;
        // The handler writes to messages through this. Declared after messages, _sub is destroyed
        // before it, while the runtime goes earlier still, so lines logged during shutdown land in
        // a live vector.
        _sub = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& m, const std::string&, Engine::LogType) { messages.push_back(m); });
    }
    TestTrigger* MakeTrigger(bool overrideFlag) {
        auto* object = runtime.scenes().CreateObject("Area");
        // Inactive while the component is added and its flag is written, so that whatever runs on
        // activation already sees the chosen _overrideData.
        object->SetActive(false);
        auto* trigger = object->AddComponent<TestTrigger>();
        trigger->_overrideData = overrideFlag;
        object->SetActive(true);
        runtime.scenes().RunStartCalls(); // physics steps tick it only after Start
        return trigger;
    }
    Collider* MakeCollider(bool detected) {
        auto* object = runtime.scenes().CreateObject("Runner");
        if (detected) object->AddComponent<Vellgate::Run::DataTriggerDetection>();
        return object->AddComponent<Collider>();
    }

    DataObjectSelector<const Data*> selector;
    // Tests compare the addresses of these two, not their names.
    Data zone{"zone"}, special{"override"};
    std::vector<std::string> messages;
    Engine::Subscription _sub;
    // Last, so it goes first: its shutdown still tears triggers down, and
    // they reach the selector and the data above.
    Engine::Runtime runtime;
};

TEST_F(DataTriggerTest, StartValueFromOverrideOrZone) {
    TestTrigger::overrideData = &special;
    EXPECT_EQ(MakeTrigger(true)->dataObject().value(), &special);
    // The override is still set here, so this shows that the flag decides: without it the zone's
    // data wins. In the next case the flag is on but the override is null, which falls back to the
    // zone and logs a complaint.
    EXPECT_EQ(MakeTrigger(false)->dataObject().value(), &zone);
    TestTrigger::overrideData = nullptr;
    EXPECT_EQ(MakeTrigger(true)->dataObject().value(), &zone);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("Override Data not set on: 'Area' but overrideTheme is true!"), std::string::npos);
}

TEST_F(DataTriggerTest, OnlyDetectedCollidersActivateAndAVanishedOneIsDroppedWithinTwoSteps) {
    auto* trigger = MakeTrigger(false);
    auto* stranger = MakeCollider(false);
    trigger->OnTriggerEnter(*stranger);
    EXPECT_EQ(selector.activeDataProvider(), nullptr);

    auto* runner = MakeCollider(true);
    trigger->OnTriggerEnter(*runner);
    EXPECT_EQ(selector.activeDataProvider(), trigger);
    // Five rounds is more than the two steps after which an unreported collider is dropped, so a
    // stay that failed to count would show up here.
    for (int i = 0; i < 5; ++i) {
        runtime.scenes().RunFixedUpdate();
        trigger->OnTriggerStay(*runner);
    }
    EXPECT_EQ(selector.activeDataProvider(), trigger) << "stays keep it registered";

    // The runner's collider is destroyed inside: no leave report comes.
    runtime.scenes().Destroy(runner->sceneObject());
    // The last stay followed the fifth fixed update, so this step still comes right after a
    // contact and the trigger remains. The next one has had no contact since the step before it,
    // and the trigger goes.
    runtime.scenes().RunFixedUpdate();
    EXPECT_EQ(selector.activeDataProvider(), trigger);
    runtime.scenes().RunFixedUpdate();
    EXPECT_EQ(selector.activeDataProvider(), nullptr);
}

TEST_F(DataTriggerTest, LeaveAndDisableDeregister) {
    auto* trigger = MakeTrigger(false);
    auto* runner = MakeCollider(true);
    trigger->OnTriggerEnter(*runner);
    trigger->OnTriggerExit(*runner);
    EXPECT_EQ(selector.activeDataProvider(), nullptr);
    // Entering again gives the disable something to remove; otherwise the selector would still be
    // empty from the exit and the last check would prove nothing.
    trigger->OnTriggerEnter(*runner);
    trigger->setEnabled(false);
    EXPECT_EQ(selector.activeDataProvider(), nullptr);
}

// Through the physics step: the trigger's own box and a runner's sphere.
TEST_F(DataTriggerTest, PhysicsContactsDriveRegistration) {
    Engine::PhysicsWorld physics;
    auto* trigger = MakeTrigger(false);
    auto* box = trigger->sceneObject()->AddComponent<Engine::BoxCollider>();
    box->setIsTrigger(true);
    auto* runnerObject = runtime.scenes().CreateObject("Runner");
    runnerObject->AddComponent<Vellgate::Run::DataTriggerDetection>();
    // Relies on the colliders' default sizes: five units away must be clear of the box, and the
    // origin must overlap it.
    runnerObject->transform()->setPosition({5, 0, 0});
    auto* body = runnerObject->AddComponent<Engine::SphereCollider>();
    // The trigger ticks before physics reports contacts, so each tick sees the contacts of the
    // previous step. The two-step count at the end of the test depends on this order.
    auto step = [&] {
        runtime.scenes().RunFixedUpdate();
        physics.Step();
    };

    step();
    EXPECT_EQ(selector.activeDataProvider(), nullptr);
    runnerObject->transform()->setPosition({0, 0, 0});
    step();
    EXPECT_EQ(selector.activeDataProvider(), trigger);
    step();
    step();
    EXPECT_EQ(selector.activeDataProvider(), trigger) << "stays keep it";
    runnerObject->transform()->setPosition({5, 0, 0});
    // One step is enough here because physics itself reports the exit, unlike the disabled
    // collider below, which takes two.
    step();
    EXPECT_EQ(selector.activeDataProvider(), nullptr) << "the leave report";

    runnerObject->transform()->setPosition({0, 0, 0});
    step();
    ASSERT_EQ(selector.activeDataProvider(), trigger);
    body->setEnabled(false); // no leave report comes
    step();
    EXPECT_EQ(selector.activeDataProvider(), trigger);
    step();
    EXPECT_EQ(selector.activeDataProvider(), nullptr) << "the watchdog";
}

TEST_F(DataTriggerTest, CopiesKeepWorldAndZone) {
    auto* trigger = MakeTrigger(false);
    trigger->_world = Vellgate::Level::LevelWorld::Rooftops;
    trigger->_zone = Vellgate::Level::LevelZone::Zone3;
    auto* copy = runtime.scenes().Instantiate(*trigger);
    EXPECT_EQ(copy->_world, Vellgate::Level::LevelWorld::Rooftops);
    EXPECT_EQ(copy->_zone, Vellgate::Level::LevelZone::Zone3);
}

} // namespace
