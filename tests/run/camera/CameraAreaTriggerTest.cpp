// The chunks' camera areas: the theme and transform triggers take their
// world's and zone's data from the default camera data (or their override)
// and hold the camera selectors while the runner is inside.
#include "core/camera/CameraTransformData.h"
#include "core/values/DataObjectSelector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "run/DataTriggerDetection.h"
#include "run/camera/CameraThemeData.h"
#include "run/camera/CameraThemeTrigger.h"
#include "run/camera/CameraTransformTrigger.h"
#include "run/camera/DefaultCameraData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace Camera = Vellgate::Run::Camera;
using Vellgate::Core::Values::DataObjectSelector;
using Vellgate::Level::LevelWorld;
using Vellgate::Level::LevelZone;

// Wires both trigger types to one default camera data and one selector per kind of data. The tests
// call OnTriggerEnter and OnTriggerExit themselves, so no physics step is needed.
class CameraAreaTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A zone picks its entry by position in its world's list: Zone1 gives the first pointer
        // and Zone2 the second. The lists hold addresses of fixture members, which live as long as
        // the test.
        data->_mainThemeData = {&mainZone1, &mainZone2};
        data->_rooftopTransformData = {&roofZone1};
        Camera::CameraThemeTrigger::InitializeType([this] { return data; }, [this] { return themes; });
        Camera::CameraTransformTrigger::InitializeType([this] { return data; }, [this] { return transforms; });
        Engine::SceneObject* runnerObject = Engine::SceneObject::Create("Runner");
        // This component marks the object as the runner. The crate in the first test has a
        // collider without it and is ignored.
        runnerObject->AddComponent<Vellgate::Run::DataTriggerDetection>();
        runner = runnerObject->AddComponent<Engine::BoxCollider>();
    }
    void TearDown() override {
        // The functions given to InitializeType capture this fixture, so they must be dropped
        // before it is destroyed.
        Camera::CameraThemeTrigger::ResetTypeForTests();
        Camera::CameraTransformTrigger::ResetTypeForTests();
    }
    // Builds the area while its object is inactive, so that the world and zone are already set
    // when the trigger is enabled. Adding the component to an active object would enable it before
    // these fields are written.
    template <class T>
    T* Trigger(LevelWorld world, LevelZone zone) {
        Engine::SceneObject* o = Engine::SceneObject::Create("Area");
        o->SetActive(false);
        auto* trigger = o->AddComponent<T>();
        trigger->_world = world;
        trigger->_zone = zone;
        o->SetActive(true);
        return trigger;
    }

    Engine::Runtime runtime;
    Camera::CameraThemeData mainZone1{"Main1"}, mainZone2{"Main2"}, tunnel{"Tunnel"};
    Camera::CameraTransformData roofZone1{"Roof1"};
    std::shared_ptr<Camera::DefaultCameraData> data = std::make_shared<Camera::DefaultCameraData>();
    std::shared_ptr<DataObjectSelector<const Camera::CameraThemeData*>> themes =
        std::make_shared<DataObjectSelector<const Camera::CameraThemeData*>>();
    std::shared_ptr<DataObjectSelector<const Camera::CameraTransformData*>> transforms =
        std::make_shared<DataObjectSelector<const Camera::CameraTransformData*>>();
    Engine::BoxCollider* runner = nullptr;
};

} // namespace

TEST_F(CameraAreaTriggerTest, TheRunnerInsideAThemeAreaGivesTheCameraItsZonesThemeUntilItLeaves) {
    auto* area = Trigger<Camera::CameraThemeTrigger>(LevelWorld::Main, LevelZone::Zone2);
    EXPECT_EQ(area->dataObject().value(), &mainZone2);
    area->OnTriggerEnter(*runner);
    ASSERT_NE(themes->activeDataProvider(), nullptr);
    EXPECT_EQ(themes->activeDataProvider()->dataObject().value(), &mainZone2);
    area->OnTriggerExit(*runner);
    // No default provider is registered here, so what is active after the exit is left open; the
    // check is that the area no longer holds the selector.
    EXPECT_NE(themes->activeDataProvider(), area);

    Engine::SceneObject* crate = Engine::SceneObject::Create("Crate");
    area->OnTriggerEnter(*crate->AddComponent<Engine::BoxCollider>()); // not the runner
    EXPECT_NE(themes->activeDataProvider(), area);
}

TEST_F(CameraAreaTriggerTest, AnOverrideThemeWinsAndTransformAreasFollowTheirWorldsList) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Tunnel");
    o->SetActive(false);
    auto* area = o->AddComponent<Camera::CameraThemeTrigger>();
    // World and zone are left alone on purpose: the tunnel theme is in neither list, so it can
    // come from the override alone.
    area->_overrideData = true;
    area->_cameraOverrideThemeData = &tunnel;
    o->SetActive(true);
    EXPECT_EQ(area->dataObject().value(), &tunnel);

    auto* roof = Trigger<Camera::CameraTransformTrigger>(LevelWorld::Rooftops, LevelZone::Zone1);
    EXPECT_EQ(roof->dataObject().value(), &roofZone1);
    roof->OnTriggerEnter(*runner);
    ASSERT_NE(transforms->activeDataProvider(), nullptr);
    EXPECT_EQ(transforms->activeDataProvider()->dataObject().value(), &roofZone1);
    // No OnTriggerExit is sent: the runner still counts as inside, and switching the object off
    // has to release the selector by itself.
    roof->sceneObject()->SetActive(false); // disabling lets go too
    EXPECT_NE(transforms->activeDataProvider(), roof);
}
