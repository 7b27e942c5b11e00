// The render phase: cameras by depth, culling, callbacks and the draw list.
#include "engine/render/RenderPipeline.h"

#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Scene with one camera that looks along +z, and a pipeline that is not tied to the frame loop, so
// a frame is drawn only when a test calls Render() or Drawn(). The null back end keeps the last
// draw list, which is what the tests inspect. The screen is 270 x 480 pixels; the pixel rectangles
// expected further down are worked out from that.
class RenderPipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Device d;
        d.width = 270;
        d.height = 480;
        Screen::Configure(d);
        camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->setFarClipPlane(100.0f);
        material->setColor(Color::Red);
    }
    // The screen settings are static and would otherwise carry over into the next test.
    void TearDown() override { Screen::ResetForTests(); }

    // Makes a cube with the given edge length, centred on the given point. The boxes all start
    // with the fixture's one material, so a test that needs another one sets it afterwards.
    MeshRenderer* Box(const char* name, Vector3 at, int layer = 0, float size = 1.0f) {
        SceneObject* o = SceneObject::Create(name);
        o->setLayer(layer);
        o->transform()->setPosition(at);
        o->transform()->setLocalScale(Vector3(size));
        auto* r = o->AddComponent<MeshRenderer>();
        r->setMesh(Mesh::Primitive(PrimitiveType::Cube));
        r->setSharedMaterial(material);
        return r;
    }
    // Renders one frame and translates the draws into object names, in draw order. Only objects
    // listed in renderers are recognised; a draw from anything else is left out, so tests that
    // care about the total read the back end's list instead.
    std::vector<std::string> Drawn() {
        pipeline.Render();
        std::vector<std::string> names;
        for (const MeshDraw& d : backend.lastList().draws) {
            for (MeshRenderer* r : renderers)
                if (r->instanceId() == d.rendererId) names.push_back(r->sceneObject()->name());
        }
        return names;
    }

    Runtime runtime;
    NullRenderBackend backend;
    // Holds the address of the back end, so it is declared after it and destroyed before it.
    RenderPipeline pipeline{&backend};
    Camera* camera = nullptr;
    std::shared_ptr<Material> material = std::make_shared<Material>("World", "Red");
    // Filled by each test with the objects Drawn() should be able to name; the pointers are not
    // owned.
    std::vector<MeshRenderer*> renderers;
};

// The widened frustum of the camera component that culls from 10 units
// behind the camera with a 15 degree wider view.
Matrix4x4 WidenedCulling(const Camera& c) {
    const Matrix4x4 p =
        glm::perspective((c.fieldOfView() + 15.0f) * Deg2Rad, c.aspect(), c.nearClipPlane(), c.farClipPlane());
    // The matrices apply from right to left: world to camera space, then the shift, then the
    // projection. Camera space looks down -z, so the shift moves everything 10 units further
    // ahead. A box at world z = -5 sits at +5 in camera space and lands on -5, in view; one at -15
    // lands on +5 and stays behind.
    const Matrix4x4 t = glm::translate(Matrix4x4(1.0f), Vector3(0, 0, -10));
    return p * t * c.worldToCameraMatrix();
}

} // namespace

TEST_F(RenderPipelineTest, CullingCases) {
    struct Case {
        const char* name;
        Vector3 at;
        int layer;
        bool widened;
        bool drawn;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, 0, false, true},
        {"behind", {0, 0, -5}, 0, false, false},
        {"off to the side", {40, 0, 10}, 0, false, false},
        {"beyond the far plane", {0, 0, 102}, 0, false, false},
        {"straddling the far plane", {0, 0, 100.1f}, 0, false, true},
        {"masked layer", {0, 0, 10}, 3, false, false},
        {"layer 5 within 20", {0, 0, 19}, 5, false, true},
        {"layer 5 beyond 20", {0, 0, 21}, 5, false, false},
        {"layer 6 at 0 uses the far plane", {0, 0, 90}, 6, false, true},
        {"5 behind kept by the widened frustum", {0, 0, -5}, 0, true, true},
        {"15 behind culled by the widened frustum", {0, 0, -15}, 0, true, false},
    };
    // A distance of 0 means that the layer has no limit of its own and uses the far plane, which
    // is why the layer 6 box at 90 is drawn. Only layer 5 gets a shorter limit.
    std::array<float, 32> distances{};
    distances[5] = 20.0f;
    camera->setLayerCullDistances(distances);
    // Clears bit 3 and leaves the other layers visible.
    camera->setCullingMask(~(1u << 3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes are 0.5 wide, so the one at 100.1 still reaches back to 99.85, inside the far
        // plane of 100, while the one at 102 starts at 101.75 and is gone.
        renderers = {Box(c.name, c.at, c.layer, 0.5f)};
        // The override stays on the camera until it is reset, so the cases without it have to
        // clear what an earlier one may have set.
        if (c.widened) camera->setCullingMatrix(WidenedCulling(*camera));
        else camera->ResetCullingMatrix();
        const auto drawn = Drawn();
        EXPECT_EQ(drawn.size(), c.drawn ? 1u : 0u);
        // The box remains in the scene after its case; disabling it keeps it out of the frames
        // that follow.
        renderers[0]->setEnabled(false);
    }
    // One distance per layer is required, so 31 values are refused.
    EXPECT_THROW(camera->setLayerCullDistances(std::vector<float>(31, 0.0f)), ArgumentError);
}

TEST_F(RenderPipelineTest, CamerasRunByDepthWithCallbacksAroundTheirCulling) {
    auto* second = SceneObject::Create("Overlay camera")->AddComponent<Camera>();
    // A lower depth runs first, although this camera was made after the main one.
    second->setDepth(-1.0f);
    renderers = {Box("box", {0, 0, 10})};
    std::vector<std::string> log;
    // Adds the three callbacks to one camera and hands the subscriptions back, so that a and b
    // hold them while the frame is drawn. The name is captured by value because the parameter is
    // gone by then.
    auto watch = [&](Camera* c, const char* name) {
        std::vector<Subscription> s;
        s.push_back(c->preCull().Subscribe([&log, name](Camera&) { log.push_back(std::string(name) + " preCull"); }));
        s.push_back(
            c->preRender().Subscribe([&log, name](Camera&) { log.push_back(std::string(name) + " preRender"); }));
        s.push_back(
            c->postRender().Subscribe([&log, name](Camera&) { log.push_back(std::string(name) + " postRender"); }));
        return s;
    };
    auto a = watch(camera, "main");
    auto b = watch(second, "second");
    // An override set in preCull is what that frame culls with: without the
    // camera-space z flip it looks backwards and sees nothing.
    auto cull = second->preCull().Subscribe([](Camera& c) { c.setCullingMatrix(c.projectionMatrix()); });
    (void)cull;
    pipeline.Render();
    EXPECT_EQ(log, (std::vector<std::string>{"second preCull", "second preRender", "second postRender", "main preCull",
                                             "main preRender", "main postRender"}));
    const DrawList& list = backend.lastList();
    ASSERT_EQ(list.cameras.size(), 2u);
    // The passes are listed in the order the cameras ran. The override belongs to the second
    // camera only, so its pass is empty while the main one still draws the box.
    EXPECT_EQ(list.cameras[0].cameraId, second->instanceId());
    EXPECT_EQ(list.cameras[0].drawCount, 0);
    EXPECT_EQ(list.cameras[1].drawCount, 1);
    // Both cameras end up in one frame for the back end, not one each.
    EXPECT_EQ(backend.framesRendered(), 1);
}

TEST_F(RenderPipelineTest, DrawsAreGroupedByQueueMaterialAndMesh) {
    auto blue = std::make_shared<Material>("World", "Blue");
    auto glass = std::make_shared<Material>("World", "Glass");
    glass->setRenderQueue(3000);
    // The creation order differs from the expected draw order on purpose. Glass is made first and
    // stands nearest, yet comes last because its queue is 3000. Within the other queue both red
    // boxes stay together ahead of blue, whose material was made later than the fixture's red one.
    renderers = {Box("glass", {0, 0, 8}), Box("red 1", {1, 0, 9}), Box("blue", {0, 1, 10}), Box("red 2", {-1, 0, 9})};
    renderers[0]->setSharedMaterial(glass);
    renderers[2]->setSharedMaterial(blue);
    renderers[3]->setMesh(Mesh::Primitive(PrimitiveType::Sphere));
    // Same material: the sphere (made first) before the cubes.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"red 2", "red 1", "blue", "glass"}));
}

TEST_F(RenderPipelineTest, RunsInTheRenderPhaseAndDropsDisabledRenderers) {
    renderers = {Box("box", {0, 0, 10})};
    // The names are not used here; the sizes are read from the back end's list, which would also
    // show a draw that Drawn() cannot name.
    Drawn();
    EXPECT_EQ(backend.lastList().draws.size(), 1u);
    // Switches off the object and not the renderer, which has to take its renderer out of the list
    // as well.
    renderers[0]->sceneObject()->SetActive(false);
    Drawn();
    EXPECT_EQ(backend.lastList().draws.size(), 0u);
    // The fixture's pipeline still exists, and a second one beside it is refused.
    EXPECT_THROW(RenderPipeline another(&backend), InvalidOperationError);
}

TEST(RenderPipelineLoopTest, RendersOnceAFrameFromTheLoop) {
    Runtime runtime;
    NullRenderBackend backend;
    // Given the loop, the pipeline renders by itself: nothing below calls Render(), and three
    // frames run give three rendered.
    RenderPipeline pipeline(runtime.loop(), &backend);
    SceneObject::Create("Camera")->AddComponent<Camera>();
    runtime.RunFrames(3);
    EXPECT_EQ(backend.framesRendered(), 3);
    EXPECT_EQ(backend.lastList().cameras.size(), 1u);
    // The first pipeline is still alive here, so this also shows that the null back end is
    // reported ahead of the second pipeline.
    EXPECT_THROW(RenderPipeline(nullptr), ArgumentNullError);
}

TEST_F(RenderPipelineTest, AProjectionOverrideDrawsAndCullsUntilReset) {
    renderers = {Box("ahead", {0.0f, 0.0f, 10.0f})};
    const Matrix4x4 normal = camera->projectionMatrix();
    // A frustum that looks only far to the left sees nothing straight ahead.
    const Matrix4x4 aside = glm::frustum(-3.0f, -2.0f, -0.5f, 0.5f, 0.3f, 100.0f);
    // The window runs from x = -3 to -2 at the near distance of 0.3. At depth 10 that has grown to
    // about -100 to -67, far from the box at x = 0. No culling matrix is set, so culling follows
    // this projection.
    camera->setProjectionMatrix(aside);
    EXPECT_TRUE(camera->hasProjectionMatrixOverride());
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(backend.lastList().cameras.front().projection, aside);
    camera->ResetProjectionMatrix();
    EXPECT_EQ(camera->projectionMatrix(), normal);
    EXPECT_EQ(Drawn(), std::vector<std::string>{"ahead"});
}

TEST_F(RenderPipelineTest, ACameraWithATargetIsRecordedAsAPassIntoItAndRenderDrawsItOnce) {
    renderers = {Box("ahead", {0.0f, 0.0f, 10.0f})};
    auto target = std::make_shared<RenderTexture>(64, 32, 0, RenderTextureFormat::Default, "GameBackgroundTexture");
    EXPECT_EQ(target->format(), RenderTextureFormat::Default);
    camera->setTargetTexture(target);
    pipeline.Render();
    ASSERT_EQ(backend.lastList().cameras.size(), 1u);
    EXPECT_EQ(backend.lastList().cameras.front().target, target.get());
    EXPECT_NE(backend.lastList().Describe().find("into GameBackgroundTexture"), std::string::npos);

    // A camera drawn by hand goes to the back end as a command of its own, so the frame count has
    // to stay where it is.
    const int frames = backend.framesRendered();
    const int bend = Shader::PropertyToID("_BendMultiplier");
    // Set only after the frame was drawn, so finding 0.5 below shows that the texture pass took
    // the globals as they stood when the camera was rendered.
    Shader::SetGlobalVector(bend, Vector4(0.5f, 0.0f, 0.0f, 0.0f));
    camera->Render();
    EXPECT_EQ(backend.framesRendered(), frames);
    ASSERT_EQ(backend.commands().size(), 1u);
    EXPECT_EQ(backend.commands().front().target, "GameBackgroundTexture");
    EXPECT_EQ(backend.lastTextureList().draws.size(), 1u);
    EXPECT_EQ(backend.lastTextureGlobals().GetVector(bend).x, 0.5f);
    Shader::ResetGlobalsForTests();
}

TEST_F(RenderPipelineTest, APassCarriesItsCamerasGradingOnlyWhileItGrades) {
    auto* grading = camera->sceneObject()->AddComponent<ColorGrading>();
    pipeline.Render();
    EXPECT_EQ(backend.lastList().cameras.front().grading, nullptr); // no lookup yet
    // A lookup of size 4 is laid out flat: 4 x 4 = 16 pixels wide and 4 high.
    const std::unique_ptr<Texture> lookup = ColorGrading::Identity(4);
    EXPECT_EQ(lookup->width(), 16);
    EXPECT_EQ(lookup->height(), 4);
    // The component gets a plain pointer; the local keeps ownership and has to live through the
    // renders below.
    grading->lookupTexture = lookup.get();
    pipeline.Render();
    EXPECT_EQ(backend.lastList().cameras.front().grading, grading);
    EXPECT_NE(backend.lastList().Describe().find(" graded"), std::string::npos);
    // The lookup stays assigned, so the disabled state alone takes the grading out of the pass.
    grading->setEnabled(false);
    pipeline.Render();
    EXPECT_EQ(backend.lastList().cameras.front().grading, nullptr);
}

TEST_F(RenderPipelineTest, ACameraDrawnFromAnotherCamerasMomentJoinsTheFrameUnderOrOverTheCanvases) {
    // Both boxes stand in the same spot, so only the layers and culling masks decide which camera
    // draws which: main sees layer 0, the model camera layer 20, and the UI camera nothing.
    renderers = {Box("world", {0.0f, 0.0f, 10.0f}), Box("model", {0.0f, 0.0f, 10.0f}, 20)};
    camera->setCullingMask(1u);
    camera->setDepth(0.0f);
    Camera* ui = SceneObject::Create("UICamera")->AddComponent<Camera>();
    ui->setCullingMask(0u);
    ui->setDepth(10.0f);
    Camera* drawn = SceneObject::Create("ModelCamera")->AddComponent<Camera>();
    // Disabled, so the pipeline does not run it on its own. It appears in a frame only through the
    // Render() calls in the callbacks.
    drawn->setEnabled(false);
    drawn->setCullingMask(1u << 20);
    drawn->setFarClipPlane(100.0f);
    drawn->setRect({0.25f, 0.5f, 0.5f, 0.25f});
    // Captured by reference, so changing it picks the callback that draws the model camera: before
    // the UI camera's pass puts it under the canvases, after it over them.
    bool before = true;
    auto pre = ui->preRender().Subscribe([&](Camera&) {
        if (before) drawn->Render();
    });
    auto post = ui->postRender().Subscribe([&](Camera&) {
        if (!before) drawn->Render();
    });
    const struct {
        bool before;
        PassPlace place;
        const char* described;
    } rows[] = {{true, PassPlace::UnderOverlay, "under the canvases"},
                {false, PassPlace::OverOverlay, "over the canvases"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.described);
        before = row.before;
        pipeline.Render();
        const DrawList& list = backend.lastList();
        ASSERT_EQ(list.cameras.size(), 3u);
        EXPECT_TRUE(backend.commands().empty()) << "nothing reached the back end on its own";
        const auto pass = std::find_if(list.cameras.begin(), list.cameras.end(),
                                       [&](const CameraPass& c) { return c.cameraId == drawn->instanceId(); });
        ASSERT_NE(pass, list.cameras.end());
        EXPECT_EQ(pass->place, row.place);
        // The camera's rectangle is in fractions of the screen: 0.25 x 270 = 67.5, 0.5 x 480 =
        // 240, 0.5 x 270 = 135 and 0.25 x 480 = 120.
        EXPECT_EQ(pass->pixelRect, (Rect{67.5f, 240.0f, 135.0f, 120.0f}));
        ASSERT_EQ(pass->drawCount, 1);
        // The frame keeps one list of draws for all passes; firstDraw and drawCount mark the part
        // that belongs to this one.
        EXPECT_EQ(list.draws[static_cast<std::size_t>(pass->firstDraw)].layer, 20);
        for (const CameraPass& c : list.cameras)
            if (c.cameraId != drawn->instanceId()) {
                EXPECT_EQ(c.place, PassPlace::Frame);
                EXPECT_EQ(c.drawCount, c.cameraId == camera->instanceId() ? 1 : 0) << "its own draws only";
            }
        EXPECT_NE(list.Describe().find(row.described), std::string::npos);
    }
    // The same call as in the callbacks, but no frame is being rendered now, so it cannot join one
    // and becomes a command.
    drawn->Render();
    EXPECT_EQ(backend.commands().size(), 1u) << "outside the render phase it goes to the back end alone";
}

TEST_F(RenderPipelineTest, ACameraWithATargetMeasuresItsPixelsOnTheTarget) {
    camera->setTargetTexture(std::make_shared<RenderTexture>(200, 100, 16, RenderTextureFormat::Default, "RT"));
    // The rectangle and the aspect come from the 200 x 100 target and not from the screen, and go
    // back to 270 x 480 once the target is cleared.
    EXPECT_EQ(camera->pixelRect(), (Rect{0.0f, 0.0f, 200.0f, 100.0f}));
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->setTargetTexture(nullptr);
    EXPECT_EQ(camera->pixelRect(), (Rect{0.0f, 0.0f, 270.0f, 480.0f}));
}
