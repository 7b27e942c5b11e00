// The log console as Dear ImGui draws it over the game's picture: three
// messages of three kinds in their colours, the buttons and the toggles,
// against a committed reference (a failing run writes the picture it drew
// beside the build's test output; check it and commit it in reference/ to
// change the look).
#include "../../engine/window/WindowTestSupport.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "debug/console/UtilityConsole.h"
#include "engine/debug/Gui.h"
#include "engine/loop/Console.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ImGuiBackend.h"
#include "engine/window/PngFile.h"
#include "engine/window/ScreenshotComparison.h"

#include <gtest/gtest.h>

namespace {

constexpr int ConsoleWidth = 360;
constexpr int ConsoleHeight = 400;

TEST(ConsoleWindowTest, TheConsoleIsDrawnByTheImGuiBackEndOverTheScene) {
    std::string whyNot;
    std::unique_ptr<Engine::GameWindow> window = OpenOffscreenWindow(ConsoleWidth, ConsoleHeight, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    Engine::Console::Reset();
    Engine::Console::setEcho(false);
    Engine::Time::Reset();
    ConfigureScreen(ConsoleWidth, ConsoleHeight);
    {
        Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>(1.0 / 60.0));
        Engine::RenderPipeline pipeline(runtime.loop(), &window->backend());
        Engine::ImGuiBackend imgui(window->backend(), ConsoleWidth, ConsoleHeight,
                                   [](float x, float y) { return Engine::Vector2(x, y); });
        Engine::Gui gui;
        gui.setBackend(&imgui);
        gui.Attach(runtime.loop());
        Vellgate::Debug::ConsoleBase::InitializeType([&gui] { return &gui; });

        auto* cameraObject = Engine::SceneObject::Create("Camera");
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->setClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->setBackgroundColor(Engine::Color(0.2f, 0.35f, 0.5f, 1.0f));
        auto* console = Engine::SceneObject::Create("Console")->AddComponent<Vellgate::Utility::Console>();
        console->show = true;
        runtime.RunFrame();
        Engine::Console::Log("Loading finished");
        Engine::Console::LogWarning("Settings set is old");
        Engine::Console::LogError("Request failed: 503");
        // ImGui lays a window out in its first frame and measures the rows
        // below the message list in the next.
        runtime.RunFrames(3);

        Vellgate::Tests::ExpectWindowPicture(*window, ConsoleWidth, ConsoleHeight, "log_console.png");
        Vellgate::Debug::ConsoleBase::InitializeType({});
        gui.Detach();
    }
    Engine::Console::Reset();
}

} // namespace
