// Point conversions of perspective and orthographic cameras.
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The tolerance is absolute and serves both pixels and world units.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class CameraTest : public ::testing::Test {
protected:
    // The expected pixels depend on this 1000 by 500 screen. The runtime is a fixture member, so
    // it already exists when the scene object is created here.
    void SetUp() override {
        Screen::Device d;
        d.width = 1000;
        d.height = 500;
        Screen::Configure(d);
        object = SceneObject::Create("Camera");
        camera = object->AddComponent<Camera>();
    }
    void TearDown() override { Screen::ResetForTests(); }

    Runtime runtime;
    SceneObject* object = nullptr;
    Camera* camera = nullptr;
};

// One camera setup with a world point and its screen point. Screen x and y are pixels counted from
// the lower left, and z is the distance along the view direction, negative behind the camera.
struct ProjectionCase {
    const char* name;
    bool orthographic;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    Rect viewport;
    Vector3 world;
    Vector3 screen;
};

TEST_F(CameraTest, WorldToScreenPoint) {
    // Perspective: 90 degrees vertical on a 2:1 screen, so at distance 10
    // the view spans 20 up and 40 across. Orthographic: size 5, so the view
    // spans 10 up and 20 across.
    const ProjectionCase cases[] = {
        {"centre", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {0, 0, 10}, {500, 250, 10}},
        {"right quarter", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {10, 0, 10}, {750, 250, 10}},
        {"top edge", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {0, 10, 10}, {500, 500, 10}},
        {"farther is nearer the centre", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {10, 0, 20}, {625, 250, 20}},
        {"behind has negative z", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {0, 0, -4}, {500, 250, -4}},
        // Yawed 90 degrees the camera looks along +x and its right is -z.
        {"yawed", false, {5, 0, 0}, {0, 90, 0}, {0, 0, 1, 1}, {15, 0, -5}, {625, 250, 10}},
        {"right half viewport", false, {0, 0, 0}, {0, 0, 0}, {0.5f, 0, 0.5f, 1}, {0, 0, 10}, {750, 250, 10}},
        {"ortho corner", true, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {10, 5, 3}, {1000, 500, 3}},
        {"ortho ignores depth", true, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {-5, 0, 300}, {250, 250, 300}},
        {"ortho moved", true, {2, 1, -1}, {0, 0, 0}, {0, 0, 1, 1}, {2, 1, 0}, {500, 250, 1}},
    };
    // The camera is reused, so every setting is written again for each case. For "farther is
    // nearer the centre" the view at distance 20 is 80 wide: 500 + 10 / 80 * 1000 = 625. For
    // "yawed" the point is 10 ahead and 5 to the right, where the view is 40 wide, which also
    // gives 625.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera->setOrthographic(c.orthographic);
        camera->setFieldOfView(90.0f);
        camera->setOrthographicSize(5.0f);
        camera->setRect(c.viewport);
        object->transform()->setPosition(c.cameraPosition);
        object->transform()->setEulerAngles(c.cameraEuler);
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        ExpectNear(screen, c.screen);
        // Feeds the computed point back, so the two conversions must undo each other, also behind
        // the camera.
        ExpectNear(camera->ScreenToWorldPoint(screen), c.world);
    }
}

TEST_F(CameraTest, AspectAndPixelRectFollowTheScreen) {
    camera->setRect({0.0f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(camera->pixelWidth(), 500);
    EXPECT_EQ(camera->pixelHeight(), 500);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->setRect({0.0f, 0.0f, 0.0f, 1.0f});
    // A rect of zero width must still give a usable aspect of 1, not 0.
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
}

// The tag decides which cameras count, not their mere existence: with two untagged or missing ones
// main is null.
TEST_F(CameraTest, MainIsTheFirstActiveTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    SceneObject* other = SceneObject::Create("Other");
    auto* second = other->AddComponent<Camera>();
    other->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), second);
    object->setTag("MainCamera");
    // The camera from SetUp was created first, so it wins although it was tagged later.
    EXPECT_EQ(Camera::main(), camera);
    object->SetActive(false);
    // Deactivating the object takes its camera out of the choice, and the next tagged one is
    // returned.
    EXPECT_EQ(Camera::main(), second);
}

} // namespace
