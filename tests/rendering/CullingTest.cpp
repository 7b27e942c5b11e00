// The widened culling frustum and the per-layer cull distances.
#include "RenderingTestSupport.h"
#include "engine/base/MathUtil.h"
#include "engine/base/VectorUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/CullingDistances.h"
#include "rendering/CustomCullingLayers.h"
#include "rendering/CustomizeFrustumCulling.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace Vellgate::Rendering;

namespace {

// A tilted, off-centre camera with the culling component beside it, so a matrix product in the
// wrong order cannot pass by luck as it might with a camera at the origin. Its field of view of 50
// and clip planes of 0.5 and 200 are the numbers the expected matrices are built from.
class CullingTest : public Testing::WorldLookTest {
protected:
    void SetUp() override {
        WorldLookTest::SetUp();
        Engine::SceneObject* object = Engine::SceneObject::Create("Main");
        object->transform()->setPosition({1.0f, 3.0f, 20.0f});
        object->transform()->setRotation(Engine::Euler(15.0f, 10.0f, 0.0f));
        camera = object->AddComponent<Engine::Camera>();
        camera->setFieldOfView(50.0f);
        camera->setNearClipPlane(0.5f);
        camera->setFarClipPlane(200.0f);
        culling = object->AddComponent<CustomizeFrustumCulling>();
    }
    // Runs one frame and returns the first camera's draw count from the list the backend received
    // last, or 0 if no camera was in it. Each call moves the scene on by a frame, so changes made
    // just before it are counted.
    int DrawnBoxes() {
        runtime->RunFrame();
        return backend.lastList().cameras.empty() ? 0 : backend.lastList().cameras.front().drawCount;
    }
    void Box(Engine::Vector3 at) {
        Engine::SceneObject* o = Engine::SceneObject::Create("Box");
        o->transform()->setPosition(at);
        o->transform()->setLocalScale(Engine::Vector3(0.5f));
        auto* r = o->AddComponent<Engine::MeshRenderer>();
        r->setMesh(Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
        r->setSharedMaterial(material);
    }

    Engine::Camera* camera = nullptr;
    CustomizeFrustumCulling* culling = nullptr;
    std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>("World", "Grey");
};

} // namespace

TEST_F(CullingTest, TheCullingMatrixIsTheWiderPerspectiveTenUnitsBackTimesWorldToCamera) {
    runtime->RunFrame();
    // Read from right to left: a world point goes into camera space, is pushed 10 units along the
    // view direction, which is negative z there, and then meets the 65 degree projection. That
    // equals looking from ten units farther back.
    const Engine::Matrix4x4 expected = glm::perspective(65.0f * Engine::Deg2Rad, camera->aspect(), 0.5f, 200.0f) *
                                       glm::translate(Engine::Matrix4x4(1.0f), Engine::Vector3(0.0f, 0.0f, -10.0f)) *
                                       camera->worldToCameraMatrix();
    ASSERT_TRUE(camera->hasCullingMatrixOverride());
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(camera->cullingMatrix()[c][r], expected[c][r], 1e-5f);
    // Drawing keeps the camera's own projection.
    EXPECT_EQ(backend.lastList().cameras.front().projection,
              glm::perspective(50.0f * Engine::Deg2Rad, camera->aspect(), 0.5f, 200.0f));
    // Disabling must drop the override at once, before another frame runs, and the next frame must
    // not bring it back.
    culling->setEnabled(false);
    EXPECT_FALSE(camera->hasCullingMatrixOverride());
    runtime->RunFrame();
    EXPECT_FALSE(camera->hasCullingMatrixOverride());
}

TEST_F(CullingTest, APointFiveUnitsBehindIsKeptAndFifteenBehindIsCulled) {
    camera->transform()->setRotation(Engine::QuaternionIdentity);
    // The camera stands at z 20 looking along positive z, so this box is 5 units behind it. In
    // camera space its z is +5, and the shift of -10 makes it -5, which is in front of the near
    // plane at 0.5.
    Box({1.0f, 3.0f, 15.0f});
    EXPECT_EQ(DrawnBoxes(), 1);
    culling->setEnabled(false);
    EXPECT_EQ(DrawnBoxes(), 0);
    culling->setEnabled(true);
    // Now the box is 15 units behind: +15 less 10 leaves +5, still behind the shifted viewpoint,
    // so it is culled even with the wider frustum.
    camera->transform()->setPosition({1.0f, 3.0f, 30.0f});
    EXPECT_EQ(DrawnBoxes(), 0);
}

namespace {

// Camera and quality are handed over as functions that read the fixture's members, so a test can
// change highQuality after building the object and the next update sees it.
class CullingLayersTest : public Testing::WorldLookTest {
protected:
    void SetUp() override {
        WorldLookTest::SetUp();
        camera = Engine::SceneObject::Create("Main")->AddComponent<Engine::Camera>();
    }
    CustomCullingLayers Layers() {
        return CustomCullingLayers(
            &distances, [this] { return camera; }, [this] { return highQuality; });
    }
    Engine::Camera* camera = nullptr;
    CullingDistances distances{"CullingDistances"};
    bool highQuality = true;
};

} // namespace

TEST_F(CullingLayersTest, AnEmptyListGivesThirtyTwoZerosAndInvalidLayersAreWarnedAndSkipped) {
    // Filled with sevens first, so the zeros expected below can come only from the update writing
    // all 32 entries.
    camera->setLayerCullDistances(std::vector<float>(32, 7.0f));
    Layers().UpdateLayerCullDistance();
    EXPECT_EQ(camera->layerCullDistances(), (std::array<float, 32>{}));

    // Each entry holds a layer, its high quality distance and its low quality distance. Layers -1
    // and 32 lie just outside the valid 0 to 31, while layer 5 after them still gets its 40, so a
    // bad entry does not end the loop.
    distances.cullDistanceOverrides = {{-1, 50.0f, 20.0f}, {32, 50.0f, 20.0f}, {5, 40.0f, 10.0f}};
    Layers().UpdateLayerCullDistance();
    std::array<float, 32> expected{};
    expected[5] = 40.0f;
    EXPECT_EQ(camera->layerCullDistances(), expected);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Layer data for layer: -1 not valid."), logged.end());
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Layer data for layer: 32 not valid."), logged.end());
}

TEST_F(CullingLayersTest, TheQualitySwitchFlipsEveryListedLayerAndALaterEntryWins) {
    // Layer 3 is listed twice, and its last entry decides in both qualities: 80 and not 90 at
    // high, 25 and not 30 at low.
    distances.cullDistanceOverrides = {{3, 90.0f, 30.0f}, {11, 120.0f, 60.0f}, {3, 80.0f, 25.0f}};
    Engine::Event<> qualityChanged;
    CustomCullingLayers layers = Layers();
    layers.Follow(qualityChanged.view());
    layers.UpdateLayerCullDistance();
    EXPECT_EQ(camera->layerCullDistances()[3], 80.0f);
    EXPECT_EQ(camera->layerCullDistances()[11], 120.0f);
    // The flag changes before the event goes out, because the update that the event triggers asks
    // for the quality again. Published the other way round, it would still read high.
    highQuality = false;
    qualityChanged.Publish();
    EXPECT_EQ(camera->layerCullDistances()[3], 25.0f);
    EXPECT_EQ(camera->layerCullDistances()[11], 60.0f);
    EXPECT_EQ(camera->layerCullDistances()[0], 0.0f);
}
