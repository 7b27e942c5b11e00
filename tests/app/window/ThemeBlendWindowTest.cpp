// A camera theme blend halfway between two worlds as the window draws it:
// the real theme controller's fog and skyline gradient between the Main
// and the Underground zone-1 themes, against a committed reference.
#include "../../engine/window/WindowTestSupport.h"
#include "SourceTree.h"
#include "core/app/RoutineUtil.h"
#include "core/values/DataObjectSelector.h"
#include "core/values/EventVariable.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "rendering/FogEffect.h"
#include "rendering/SkylineSetup.h"
#include "run/camera/CameraThemeController.h"
#include "run/camera/CameraThemeData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

namespace Camera = Vellgate::Run::Camera;
using Camera::CameraThemeData;

// Builds a small world by hand, a track and a far wall under one camera, and stops the theme
// controller's blend at its middle to check the fog as a number, as a picture and as one pixel's
// colour. A theme reaches the controller through ThemeSource and the selector, so setting the
// source's value is what starts a blend. The first theme must be in place before the controller is
// initialised and the second set afterwards. Time, shader globals and routines are shared state
// and are reset on both sides of the run.
constexpr int Width = 180;
constexpr int Height = 320;

// Holds a pointer to a theme and not a copy, so the theme must outlive the source. The value is
// public because the test changes it directly; it starts as null until the first theme is set.
class ThemeSource : public Vellgate::Core::Values::IDataObjectProvider<const CameraThemeData*> {
public:
    const Vellgate::Core::Values::IEventVariable<const CameraThemeData*>& dataObject() const override { return value; }
    Vellgate::Core::Values::EventVariable<const CameraThemeData*> value{nullptr};
};

// The content's Main and Underground zone-1 looks.
CameraThemeData Theme(const char* name, Engine::Color fog, float start, float end) {
    // Both worlds get the same blend time and height fog, so a blend between them changes the
    // fog's colour, start and end and leaves -12 and -4 as they are.
    CameraThemeData theme(name);
    theme._blendTime = 2.0f;
    theme._fogSettings.fogColor = fog;
    theme._fogSettings.fogStart = start;
    theme._fogSettings.fogEnd = end;
    theme._fogSettings.heightFogStart = -12.0f;
    theme._fogSettings.heightFogEnd = -4.0f;
    return theme;
}

// Four bytes a pixel, rows of Width, fractions cut off: the point (90.7, 200.2) gives (200 * 180 +
// 90) * 4 = 144360. Alpha is set to 255 and not read. The point has to lie inside the picture,
// since the index is not checked.
Engine::Vector4 PixelAt(const Engine::RgbaImage& image, Engine::Vector3 screen) {
    const std::size_t i = (static_cast<std::size_t>(screen.y) * Width + static_cast<std::size_t>(screen.x)) * 4u;
    return Engine::Vector4(image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], 255) / 255.0f;
}

} // namespace

TEST(ThemeBlendWindowTest, HalfwayBetweenTwoWorldsTheFogIsTheMixOfBoth) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(Width, Height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    Engine::Time::Reset();
    Engine::Shader::ResetGlobalsForTests();
    Vellgate::Core::App::RoutineUtil::ResetForTests();
    {
        // A fixed step of 1/16 s, which binary floating point holds exactly, so the frame times
        // add up without rounding; the two-second blend spans 32 steps.
        Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>(1.0 / 16.0));
        Engine::RenderPipeline pipeline(runtime.loop(), &window->backend());
        Engine::Screen::Device d;
        d.width = Width;
        d.height = Height;
        Engine::Screen::Configure(d);

        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("MainCamera");
        cameraObject->transform()->setPosition({0.0f, 4.0f, -6.0f});
        cameraObject->transform()->setRotation(Engine::Euler(12.0f, 0.0f, 0.0f));
        auto* main = cameraObject->AddComponent<Engine::Camera>();
        main->setClearFlags(Engine::CameraClearFlags::SolidColor);
        main->setBackgroundColor(Engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
        main->setFarClipPlane(250.0f);
        auto material = std::make_shared<Engine::Material>("World", "Track");
        material->setColor(Engine::Color(0.4f, 0.4f, 0.42f, 1.0f));
        // The pieces lie end to end: the first is centred at 2.5 and covers z 0 to 5, the last at
        // 197.5 and covers 195 to 200. With the centre at -0.5 and a height of 1, the top is at y
        // 0.
        for (int i = 0; i < 40; ++i) {
            Engine::SceneObject* o = Engine::SceneObject::Create("Track");
            o->transform()->setPosition({0.0f, -0.5f, i * 5.0f + 2.5f});
            o->transform()->setLocalScale({6.0f, 1.0f, 5.0f});
            auto* r = o->AddComponent<Engine::MeshRenderer>();
            r->setMesh(Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
            r->setSharedMaterial(material);
        }

        // A wall past the blended fog's end: all fog.
        Engine::SceneObject* wall = Engine::SceneObject::Create("Wall");
        wall->transform()->setPosition({0.0f, 20.0f, 215.0f});
        wall->transform()->setLocalScale({200.0f, 60.0f, 1.0f});
        auto* wallRenderer = wall->AddComponent<Engine::MeshRenderer>();
        wallRenderer->setMesh(Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
        wallRenderer->setSharedMaterial(material);

        // The source holds the addresses of these two themes, so they are declared before it, the
        // selector and the controller, and are destroyed after them.
        const CameraThemeData mainWorld =
            Theme("Main_Zone1", Engine::Color(0xA4 / 255.0f, 0xC9 / 255.0f, 0xEB / 255.0f, 1.0f), 60.0f, 240.0f);
        const CameraThemeData underground =
            Theme("Underground_Zone1", Engine::Color(0x40 / 255.0f, 0x3A / 255.0f, 0x59 / 255.0f, 1.0f), 30.0f, 140.0f);
        ThemeSource source;
        source.value.setValue(&mainWorld);
        Vellgate::Core::Values::DataObjectSelector<const CameraThemeData*> selector;
        selector.SetDefaultDataProvider(&source);
        runtime.RunFrame();
        Camera::CameraThemeController themes;
        // Initialised while the source still points at the main world, which makes that theme the
        // start of the blend and the next value its goal.
        themes.Initialize(main, nullptr, nullptr, &selector);
        source.value.setValue(&underground); // two seconds of blend: 16 frames is half
        runtime.RunFrames(15);
        ASSERT_TRUE(themes.isBlending());
        // Halfway from 240 to 140 is (240 + 140) / 2 = 190.
        EXPECT_NEAR(themes.currentFogSettings().fogEnd, 190.0f, 1e-3f);

        const Engine::RgbaImage image{Width, Height, window->backend().ReadPixels()};
        const Engine::ScreenshotResult result = Engine::ScreenshotComparison::Compare(
            image, TestSupport::SourcePath("tests/app/window/reference/theme_blend_halfway.png"),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
        // The wall lies past the mixed fog end (190): the mixed fog colour.
        const Engine::Vector4 far = PixelAt(image, main->WorldToScreenPoint({30.0f, 30.0f, 214.0f}));
        // Red is 0xA4 and 0x40, 164 and 64, so the mix is 114 of 255, about 0.447; blue is 235 and
        // 89, so 162, about 0.635. The tolerance of 0.02 allows about 5 steps of 255.
        EXPECT_NEAR(far.x, (mainWorld._fogSettings.fogColor.r + underground._fogSettings.fogColor.r) / 2.0f, 0.02f);
        EXPECT_NEAR(far.z, (mainWorld._fogSettings.fogColor.b + underground._fogSettings.fogColor.b) / 2.0f, 0.02f);
        Engine::Screen::ResetForTests();
    }
    // Done after the block, once the runtime, the pipeline and the controller that use this state
    // are gone.
    Vellgate::Core::App::RoutineUtil::ResetForTests();
    Engine::Shader::ResetGlobalsForTests();
    Engine::Time::Reset();
}
