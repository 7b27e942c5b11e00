// The debug menu as Dear ImGui draws it over the game's picture: a group
// with a button, a button with its options, a toggle and a number field,
// and the loading statistics beside it, against a committed reference (a
// failing run writes the picture it drew beside the build's test output;
// check it and commit it in reference/ to change the look). Development
// builds only.
#ifdef VG_DEVELOPMENT_BUILD

#include "../../engine/window/WindowTestSupport.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "core/timing/StaticUpdater.h"
#include "debug/menu/DebugMenu.h"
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

namespace Debug = Vellgate::Debug;

constexpr int MenuWidth = 760;
constexpr int MenuHeight = 420;

TEST(DebugMenuWindowTest, TheMenuAndASubPopupAreDrawnByTheImGuiBackEndOverTheScene) {
    std::string whyNot;
    std::unique_ptr<Engine::GameWindow> window = OpenOffscreenWindow(MenuWidth, MenuHeight, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    Engine::Console::Reset();
    Engine::Console::setEcho(false);
    Engine::Time::Reset();
    Vellgate::Core::Timing::StaticUpdater::ResetForTests();
    ConfigureScreen(MenuWidth, MenuHeight);
    {
        Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>(1.0 / 60.0));
        Engine::RenderPipeline pipeline(runtime.loop(), &window->backend());
        Engine::ImGuiBackend imgui(window->backend(), MenuWidth, MenuHeight,
                                   [](float x, float y) { return Engine::Vector2(x, y); });
        Engine::Gui gui;
        gui.setBackend(&imgui);
        gui.Attach(runtime.loop());

        auto* cameraObject = Engine::SceneObject::Create("Camera");
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->setClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->setBackgroundColor(Engine::Color(0.2f, 0.35f, 0.5f, 1.0f));

        bool infinite = true;
        int perPickup = 5;
        Debug::DebugMenu menu;
        const Debug::DebugName::MetaGame::Currencies currencies;
        menu.registry().Method(Debug::DebugStaticMethod::Of("Cheats", "AddCoins", [] {}),
                               {Debug::DebugMethodAttribute(currencies).CustomName("Add 100 coins")});
        menu.registry().Method(Debug::DebugStaticMethod::WithParameter<int>("Cheats", "AddKeys", [](int) {}),
                               {Debug::DebugMethodAttribute(currencies, 1).CustomName("Add keys"),
                                Debug::DebugMethodAttribute(currencies, 10),
                                Debug::DebugMethodAttribute(currencies, 100)});
        menu.registry().Bool(Debug::DebugStaticValue<bool>(
                                 {"Cheats", "infiniteEnergy"}, [&] { return infinite; }, [&](bool v) { infinite = v; }),
                             Debug::DebugAttribute(currencies).CustomName("Infinite energy"));
        menu.registry().Int(Debug::DebugStaticValue<int>(
                                {"Cheats", "coinsPerPickup"}, [&] { return perPickup; }, [&](int v) { perPickup = v; }),
                            Debug::DebugAttribute(currencies).CustomName("Coins per pickup"));
        Debug::DebugSubPopupServices services;
        services.formattedLoadingLog = [] { return std::string("Start: 0.00 s\nBindServices: 0.42 s\nMenu: 1.80 s"); };
        menu.InstallSubPopups(std::move(services));
        menu.DrawOn(gui);
        menu.Open();
        Debug::DebugPopupInternal::GroupHeader* group = menu.popup().FindOrCreateHeader("MetaGame/Currencies");
        group->parentHeader->OnHeaderClicked();
        group->OnHeaderClicked();
        menu.OpenSubPopup(Debug::DebugSubPopup::LoadingStats);
        // ImGui lays a window out in its first frame and measures it in the next.
        runtime.RunFrames(3);

        Vellgate::Tests::ExpectWindowPicture(*window, MenuWidth, MenuHeight, "debug_menu.png");
        menu.Close();
        gui.Detach();
    }
    Vellgate::Core::Timing::StaticUpdater::ResetForTests();
    Engine::Console::Reset();
}

} // namespace

#endif // VG_DEVELOPMENT_BUILD
