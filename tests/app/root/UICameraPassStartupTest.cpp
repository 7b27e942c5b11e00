// The UI's two camera passes in the running game, headless: the auxiliary
// cameras come from their template (camera components off, layer 20
// only), and images placed under the UI root are drawn by them in the UI
// camera's frame: a UI 3D image as its own pass over the canvases, a
// render-texture image into its texture, which goes when it is closed.

#include "StartupHarness.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/presentation/RenderTextureCamera.h"
#include "ui/presentation/RenderTextureImage.h"
#include "ui/presentation/UI3DCamera.h"
#include "ui/presentation/UI3DImage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using namespace UI::Presentation;

// Builds a UI image of the given kind under the root's screens and gives it one cube to show. The
// returned pointer is the component on the new scene object, so it is valid only until that object
// is destroyed.
template <class TImage>
TImage* PlaceImage(const char* name, UI::Core::UIRoot& root) {
    Engine::SceneObject* object = Engine::RectTransform::Create(name, root.screens());
    object->setLayer(root.cameraUI()->sceneObject()->layer());
    Engine::RectTransform::Of(object)->setSizeDelta({400.0f, 300.0f});
    object->AddComponent<Engine::Image>();
    auto* image = object->AddComponent<TImage>();
    Engine::SceneObject* model = Engine::SceneObject::Create(std::string(name) + "Model");
    auto* renderer = model->AddComponent<Engine::MeshRenderer>();
    // One mesh with one material, which is why the 3D camera's pass is later expected to hold
    // exactly one draw.
    renderer->setMesh(Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
    renderer->setSharedMaterial(std::make_shared<Engine::Material>("Standard", "Model"));
    TransformSetup setup;
    setup.position = {0.0f, 0.0f, 3.0f};
    image->AddObject(model, &setup);
    return image;
}

TEST(UICameraPassStartupTest, ImagesUnderTheUIRootAreDrawnByTheAuxiliaryCamerasInTheUIFrame) {
    StartupHarness harness("ui-camera-pass");
    harness.Start();
    Engine::NullRenderBackend backend;
    // Hooked to the loop before the menu is reached, so later steps record into the backend. The
    // backend is declared first and therefore outlives the pipeline that points to it.
    Engine::RenderPipeline pipeline(harness.runtime->loop(), &backend);
    ASSERT_GT(harness.StepUntilMenu(600), 0);
    harness.Step(2);
    // The cast to a reference throws if another class is bound, which fails the test instead of
    // going on with a null system.
    auto* root = dynamic_cast<UI::Core::UISystem&>(*Service::Get<UI::Core::IUISystem>()).root();
    ASSERT_NE(root, nullptr);
    // The baseline is taken before the images are placed, so a later difference can only come from
    // them.
    const int live = Engine::RenderTexture::liveCount();

    auto* portrait = PlaceImage<UI3DImage>("Portrait", *root);
    auto* thumbnail = PlaceImage<RenderTextureImage>("Thumb", *root);
    harness.Step(2);

    auto ui3D = Service::Get<UI3DCamera>();
    auto textures = Service::Get<RenderTextureCamera>();
    for (const Engine::Camera* camera : {ui3D->camera(), textures->camera()}) {
        ASSERT_NE(camera, nullptr);
        EXPECT_FALSE(camera->enabled()) << "it never draws on its own";
        // The mask is a single bit: for layer 20 it is 1 << 20, or 1048576, and no other layer is
        // drawn.
        EXPECT_EQ(camera->cullingMask(), 1u << RenderedImage::RenderLayer);
    }
    EXPECT_EQ(portrait->cameraTransform(), ui3D->transform());
    const auto& passes = backend.lastList().cameras;
    // A recorded pass carries the camera's instance id, so the pass is looked up by that and not
    // by its position.
    const auto pass = std::find_if(passes.begin(), passes.end(), [&](const Engine::CameraPass& c) {
        return c.cameraId == ui3D->camera()->instanceId();
    });
    ASSERT_NE(pass, passes.end());
    EXPECT_EQ(pass->place, Engine::PassPlace::OverOverlay);
    // Only the portrait's cube: the thumbnail's model must not show up in this pass.
    EXPECT_EQ(pass->drawCount, 1);

    ASSERT_TRUE(thumbnail->renderTexture());
    EXPECT_EQ(thumbnail->renderTexture()->name(), "RT_Image Thumb");
    const auto& commands = backend.commands();
    EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [](const Engine::NullRenderBackend::Command& c) {
        return c.kind == Engine::NullRenderBackend::Command::Kind::RenderCamera && c.target == "RT_Image Thumb";
    }));
    // The camera holds the texture as its target only while it renders, and has let go of it by
    // the end of the step.
    EXPECT_EQ(textures->camera()->targetTexture(), nullptr);

    // No step follows, so the texture has to be released by the deactivation itself. The portrait
    // is still alive here, which also shows that a 3D image holds no render texture.
    thumbnail->sceneObject()->SetActive(false);
    EXPECT_EQ(Engine::RenderTexture::liveCount(), live);
    Engine::Object::Destroy(portrait->sceneObject());
    Engine::Object::Destroy(thumbnail->sceneObject());
    harness.Step(1);
}

} // namespace
} // namespace Vellgate::Tests
