// The performance-monitor toggle's presses and the keyboard shortcuts,
// played frame by frame. Development builds only.
#ifdef VG_DEVELOPMENT_BUILD

#include "debug/tools/FpsOverlayToggle.h"

#include "debug/tools/KeyboardShortcutBehaviour.h"
#include "debug/tools/KeyboardShortcutRegistry.h"
#include "debug/tools/PerformanceMonitor.h"
#include "engine/base/Errors.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Console.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Vellgate::Debug {
namespace {

using Monitor = PerformanceMonitor;

// Frames of 1/16 s, so press lengths add up exactly.
constexpr double Frame = 0.0625;

// Every test here owns a runtime on a headless clock and a scripted input source whose events
// carry frame numbers. A test queues events for frames still to come, runs the loop past them and
// then reads the toggle or its own counters. The console and the time are static, so they are
// reset before and after a test.
class FpsOverlayToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::Reset();
        Engine::Console::setEcho(false);
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::HeadlessClock>(Frame));
        // The input system is given the runtime's loop and a plain pointer to `input`. Both must
        // outlive it, which the order of the members also provides for, as it is declared last.
        inputSystem = std::make_unique<Engine::InputSystem>(runtime->loop(), &input);
    }
    void TearDown() override {
        // Empty functions replace those a test installed. The shortcut test's function refers to a
        // registry local to the test body, which is gone by now.
        FpsOverlayToggle::InitializeType({});
        KeyboardShortcutBehaviour::InitializeType({});
        // Built on the runtime's loop, so it goes before the runtime.
        inputSystem.reset();
        runtime.reset();
        Engine::Time::Reset();
        Engine::Console::Reset();
    }
    // The touch answer belongs to the type, so it has to be set before the component is added, and
    // a later call changes it for the toggles already there. One frame runs first, so that a press
    // begins with the toggle in place.
    FpsOverlayToggle* AddToggle(bool touchScreen) {
        FpsOverlayToggle::InitializeType([touchScreen] { return touchScreen; });
        auto* t = runtime->scenes().CreateObject("Toggle")->AddComponent<FpsOverlayToggle>();
        runtime->RunFrame();
        return t;
    }
    // Fingers 0..count-1 down for `frames` frames from the next frame on.
    void Press(int fingers, int frames) {
        // From frame 1 with 13 frames, the fingers go down in frame 2 and up in frame 15.
        const int at = Engine::Time::frameCount() + 1;
        for (int f = 0; f < fingers; ++f) {
            input.Add(at, Engine::PointerEvent{f, Engine::PointerPhase::Down, {100.0f + 10.0f * f, 100.0f}});
            input.Add(at + frames, Engine::PointerEvent{f, Engine::PointerPhase::Up, {100.0f + 10.0f * f, 100.0f}});
        }
        // The release falls in frame `frames + 1` from here. Running just `frames` would leave the
        // fingers down; two more play the release and one frame after it.
        Run(frames + 2);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            runtime->RunFrame();
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::ScriptedInputSource input{160.0f};
    std::unique_ptr<Engine::InputSystem> inputSystem;
};

TEST_F(FpsOverlayToggleTest, ThreeFingersHeldToggleTheMonitorOnceHoweverLongTheyStay) {
    auto* toggle = AddToggle(true);
    Press(3, 13); // 0.8125 s
    ASSERT_NE(toggle->monitor(), nullptr);
    EXPECT_TRUE(toggle->monitor()->shown());
    Press(3, 64); // 4 s: still one toggle
    // One flip from shown gives hidden. It also proves that lifting the fingers ended the first
    // press, for otherwise the monitor would still be shown.
    EXPECT_FALSE(toggle->monitor()->shown());
}

// The rows sit on both sides of the limits: 4 frames are a tap and 5 are not. The 13 frames with
// two fingers are a length that toggles with three, so the number of fingers is what decides
// there.
TEST_F(FpsOverlayToggleTest, TapsSwitchTheDetailedPanelOnlyWhileShownAndOnlyUpToAQuarterSecond) {
    struct Case {
        const char* what;
        int fingers;
        int frames; // of 1/16 s
        bool shownBefore;
        bool shownAfter;
        Monitor::AdvancedState advancedAfter;
    };
    const Case cases[] = {
        {"0.1875 s tap, hidden: nothing", 3, 3, false, false, Monitor::AdvancedState::Off},
        {"exactly 0.25 s is a tap", 3, 4, true, true, Monitor::AdvancedState::Full},
        {"0.3125 s: neither tap nor long press", 3, 5, true, true, Monitor::AdvancedState::Off},
        {"two fingers never", 2, 13, false, false, Monitor::AdvancedState::Off},
        {"two fingers never tap", 2, 2, true, true, Monitor::AdvancedState::Off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* holder = runtime->scenes().CreateObject("Monitor");
        auto* monitor = holder->AddComponent<Monitor>();
        monitor->setShown(c.shownBefore);
        auto* toggle = AddToggle(true);
        Press(c.fingers, c.frames);
        // The toggle may hold no monitor yet, but if it holds one it must be the one placed by
        // this case, not a second one.
        EXPECT_EQ(toggle->monitor() ? toggle->monitor() : monitor, monitor);
        EXPECT_EQ(monitor->shown(), c.shownAfter);
        EXPECT_EQ(monitor->advancedState(), c.advancedAfter);
        Engine::Object::Destroy(holder);
        Engine::Object::Destroy(toggle->sceneObject());
        // A frame passes after both are destroyed, so that the next case starts without the old
        // toggle and monitor.
        Run(1);
    }
}

TEST_F(FpsOverlayToggleTest, OnADesktopTheF1KeyHeldIsTheInputAndTouchesAreNot) {
    auto* toggle = AddToggle(false);
    // The same press shows the monitor on a touch screen.
    Press(3, 13);
    EXPECT_EQ(toggle->monitor(), nullptr);
    input.Key(Engine::Time::frameCount() + 1, Engine::KeyCode::F1, 13);
    Run(15);
    ASSERT_NE(toggle->monitor(), nullptr);
    EXPECT_TRUE(toggle->monitor()->shown());
}

TEST_F(FpsOverlayToggleTest, ShortcutsRunOnTheirKeyWithTheirHoldKeyAndAFailingOneStopsNoOther) {
    KeyboardShortcutRegistry registry;
    int plain = 0, held = 0, after = 0;
    registry.Register("Plain", [&] { ++plain; }, {{Engine::KeyCode::P, "plain"}});
    // Registered between two others on the same key: "After" can reach 1 only if the exception is
    // caught around this one call.
    registry.Register("Fails", [] { throw std::runtime_error("no"); }, {{Engine::KeyCode::P, "fails"}});
    registry.Register("Held", [&] { ++held; },
                      {{Engine::KeyCode::H, "with shift", Engine::KeyCode::LeftShift}, {Engine::KeyCode::J, "or J"}});
    registry.Register("After", [&] { ++after; }, {{Engine::KeyCode::P, "after"}});
    // A shortcut list must not be empty, and the refused entry leaves no trace: four methods are
    // counted next.
    EXPECT_THROW(registry.Register("None", [] {}, {}), Engine::ArgumentError);
    ASSERT_EQ(registry.GetAllMethods().size(), 4u);
    EXPECT_EQ(registry.GetAllMethods()[2].shortcuts[0].description, "with shift");

    KeyboardShortcutBehaviour::InitializeType([&registry] { return &registry; });
    runtime->scenes().CreateObject("Shortcuts")->AddComponent<KeyboardShortcutBehaviour>();
    const int now = Engine::Time::frameCount();
    // Shift is down from now + 3 for three frames, so the H at now + 4 counts and the one at now +
    // 2 does not. J at now + 6 has no hold key and counts without shift, which makes `held` 2.
    input.Key(now + 1, Engine::KeyCode::P, 5); // down once, held on
    input.Key(now + 2, Engine::KeyCode::H);    // without shift: nothing
    input.Key(now + 3, Engine::KeyCode::LeftShift, 3);
    input.Key(now + 4, Engine::KeyCode::H);
    input.Key(now + 6, Engine::KeyCode::J);
    Run(8);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(held, 2);
}

} // namespace
} // namespace Vellgate::Debug

#endif
