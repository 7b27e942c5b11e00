// The two ways a model is shown in the UI, drawn by the GL back end on the
// offscreen window over a real UI root: a cube drawn by the UI 3D camera
// into its rectangle over the panel under it (cut by its mask on the
// right), and a cube drawn into a render texture that a UI image shows,
// against the committed reference picture.
#include "../../engine/window/WindowTestSupport.h"
#include "../presentation/PresentationFixture.h"
#include "SourceTree.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "ui/core/BackBarManager.h"

using namespace Vellgate;
using namespace Vellgate::UI::Presentation;
using namespace Vellgate::UI::Presentation::Testing;

namespace {

// Opened before the fixture's pipeline is made, closed after it is gone.
struct OffscreenWindow {
    OffscreenWindow() : window(OpenOffscreenWindow(270, 480, whyNot)) {}
    std::string whyNot;
    std::unique_ptr<Engine::GameWindow> window;
};

class UICameraPassScreenshotTest : public OffscreenWindow, public PresentationFixture {
protected:
    UICameraPassScreenshotTest() : PresentationFixture(window ? &window->backend() : nullptr) {}

    Engine::SceneObject* Cube(RenderedImage& image, Engine::Color color) {
        Engine::SceneObject* model = Model(image, "Cube");
        auto* renderer = model->GetComponent<Engine::MeshRenderer>();
        auto tinted = std::make_shared<Engine::Material>("Standard", "Cube");
        tinted->setColor(color);
        renderer->setSharedMaterial(tinted);
        model->transform()->setLocalEulerAngles({25.0f, 40.0f, 0.0f});
        return model;
    }
    Engine::Image* Panel(const char* name, Engine::Vector2 min, Engine::Vector2 max, Engine::Color color) {
        auto* image = Area(name, min, max)->sceneObject()->AddComponent<Engine::Image>();
        image->setColor(color);
        return image;
    }
};

TEST_F(UICameraPassScreenshotTest, AModelOverItsPanelAndAModelInARenderTexture) {
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    root->backBarManager()->sceneObject()->SetActive(false);
    Panel("Back", {0.0f, 0.0f}, {1.0f, 1.0f}, Engine::Color(0.15f, 0.3f, 0.45f, 1.0f));
    Panel("Card", {0.15f, 0.55f}, {0.85f, 0.9f}, Engine::Color(0.9f, 0.85f, 0.7f, 1.0f));

    Engine::RectTransform* target = Area("Portrait", {0.15f, 0.55f}, {0.85f, 0.9f});
    target->sceneObject()->setLayer(Layer("UI"));
    auto* portrait = target->sceneObject()->AddComponent<UI3DImage>();
    portrait->setMaskRect(Area("Mask", {0.0f, 0.0f}, {0.7f, 1.0f}));
    portrait->cameraSettings().fieldOfView = 30.0f;
    Cube(*portrait, Engine::Color(0.85f, 0.2f, 0.15f, 1.0f));

    Engine::RectTransform* thumbnail = Area("Thumbnail", {0.3f, 0.1f}, {0.7f, 0.4f});
    thumbnail->sceneObject()->AddComponent<Engine::Image>();
    auto* texture = thumbnail->sceneObject()->AddComponent<RenderTextureImage>();
    texture->cameraSettings() = CameraSettings::GetDefault();
    texture->cameraSettings().fieldOfView = 30.0f;
    Cube(*texture, Engine::Color(0.2f, 0.75f, 0.3f, 1.0f));

    runtime.RunFrame();
    runtime.RunFrame();
    ASSERT_TRUE(texture->renderTexture());
    EXPECT_EQ(texture->renderTexture()->width(), 2 * static_cast<int>(thumbnail->rect().width));

    Engine::RgbaImage image{270, 480, window->backend().ReadPixels()};
    const Engine::ScreenshotResult result = Engine::ScreenshotComparison::Compare(
        image, TestSupport::SourcePath("tests/ui/window/reference/ui_camera_pass.png"), TestSupport::TestOutputFolder(),
        2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
}

} // namespace
