// The log consoles: what they keep, when they show themselves, what their
// window draws (read through the GUI recorder), and a worker thread logging
// while the main thread draws (run under ThreadSanitizer by CI).
#include "engine/loop/Console.h"

#include "debug/console/ConsoleDebugging.h"
#include "debug/console/DiagnosticsConsole.h"
#include "debug/console/UtilityConsole.h"
#include "engine/debug/Gui.h"
#include "engine/debug/GuiRecorder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace Vellgate::Debug {
namespace {

using Engine::GuiRecord;
using Engine::LogType;
using Filter = ConsoleFilter;

// Feeds log messages to the consoles and checks what they store, when they appear and what they
// draw. A message is logged through the engine or handed straight to HandleLog, a frame is run,
// and the result is read from the console or from the GUI recorder. The recorder stands in as the
// GUI's backend: it keeps the drawn records and also plays the user, with clicks, toggles and
// drags. The engine's console, time and screen are static state, so each test resets them before
// and after.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::Reset();
        Engine::Console::setEcho(false);
        Engine::Time::Reset();
        Engine::Screen::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::HeadlessClock>());
        // The input system and the GUI both hook into the runtime's loop, so the runtime has to
        // exist before them.
        inputSystem = std::make_unique<Engine::InputSystem>(runtime->loop(), &input);
        gui.setBackend(&recorder);
        gui.Attach(runtime->loop());
        // Consoles get their GUI through this function and not from the scene, so it is set before
        // any test adds one.
        ConsoleBase::InitializeType([this] { return &gui; });
    }
    void TearDown() override {
        // Taken down against the order of SetUp: the consoles lose their GUI first, then the GUI
        // and the input system leave the loop, and the runtime that owns the loop goes last of
        // these.
        ConsoleBase::InitializeType({});
        DebugUtility::ConsoleDebugging::Reset();
        gui.Detach();
        inputSystem.reset();
        runtime.reset();
        Engine::Screen::ResetForTests();
        Engine::Time::Reset();
        Engine::Console::Reset();
    }
    // Runs one frame after adding the component, so a test starts with a console that has been
    // through the loop once.
    Utility::Console* AddUtility() {
        auto* c = runtime->scenes().CreateObject("Console")->AddComponent<Utility::Console>();
        runtime->RunFrame();
        return c;
    }
    // Only labels count as drawn text, in the order they were drawn; buttons and toggles are
    // separate kinds of record.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> texts;
        for (const auto* r : recorder.Find(GuiRecord::Kind::Label))
            texts.push_back(r->text);
        return texts;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::ScriptedInputSource input{160.0f};
    std::unique_ptr<Engine::InputSystem> inputSystem;
    Engine::Gui gui;
    Engine::GuiRecorder recorder;
};

TEST_F(ConsoleTest, TheFilterDecidesWhatIsStoredAndWhatCanShowTheConsole) {
    auto* console = AddUtility();
    console->setFilter(static_cast<int>(Filter::Errors));
    console->setShowOnError(true);
    // A warning falls outside the Errors filter, so it is neither stored nor able to show the
    // console, although showOnError is on.
    Engine::Console::LogWarning("careful");
    runtime->RunFrame();
    EXPECT_TRUE(console->logs().empty());
    EXPECT_FALSE(console->show);

    // All kinds stored: a warning is one of AllErrors and shows the console,
    // a plain message never does.
    console->setFilter(static_cast<int>(Filter::All));
    recorder.setScrollLimit({0.0f, 240.0f});
    Engine::Console::Log("plain");
    runtime->RunFrame();
    EXPECT_FALSE(console->show);
    Engine::Console::LogWarning("careful");
    runtime->RunFrame();
    EXPECT_TRUE(console->show);
    EXPECT_EQ(console->scrollPosition().y, 240.0f) << "scrolled to the bottom";
    // Two and not three: the first "careful" was refused when it came in, and widening the filter
    // later does not bring it back.
    ASSERT_EQ(console->logs().size(), 2u);
    EXPECT_EQ(console->logs()[1].type, LogType::Warning);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"plain", "careful"}));
}

TEST_F(ConsoleTest, TheHundredAndFirstMessageDropsTheOldestAndLongMessagesAreCut) {
    auto* console = AddUtility();
    // The loop runs to 100 inclusive and so sends 101 messages; with room for 100, m0 is the one
    // that goes.
    for (int i = 0; i <= 100; ++i)
        console->HandleLog("m" + std::to_string(i), "", LogType::Log);
    const auto kept = console->logs();
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept.front().message, "m1");
    EXPECT_EQ(kept.back().message, "m100");

    // The accented letter takes two bytes in UTF-8, so the three characters kept are five bytes
    // long. A cut at three bytes would lose the second accented letter.
    console->setMaxMessageLength(3);
    console->HandleLog("\xC3\xA9t\xC3\xA9s", "", LogType::Log); // cut by characters, not bytes
    EXPECT_EQ(console->logs().back().message, "\xC3\xA9t\xC3\xA9");
}

TEST_F(ConsoleTest, CollapseDrawsARunOfEqualMessagesOnceAndColoursBySeverity) {
    auto* console = AddUtility();
    console->show = true;
    // The last "same" is drawn again, because collapsing joins neighbours only and "other" stands
    // between. Seven stored messages, with the two below, give five labels.
    for (const char* m : {"same", "same", "same", "other", "same"})
        console->HandleLog(m, "trace", LogType::Log);
    console->HandleLog("bad", "", LogType::Error);
    console->HandleLog("hm", "", LogType::Warning);
    runtime->RunFrame();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"same", "other", "same", "bad", "hm"}));
    const auto labels = recorder.Find(GuiRecord::Kind::Label);
    EXPECT_EQ(labels[0]->state.contentColor, Engine::Color::White);
    EXPECT_EQ(labels[3]->state.contentColor, Engine::Color::Red);
    EXPECT_EQ(labels[4]->state.contentColor, Engine::Color::Yellow);

    // Stack traces under their messages, every message drawn when not
    // collapsing; the window keeps its title, id and drag area.
    recorder.SetToggle("Collapse", false);
    recorder.SetToggle("StackTrace", true);
    runtime->RunFrame();
    runtime->RunFrame();
    // Five messages with their five traces make ten labels, and the two messages logged with an
    // empty trace add one each, so an empty trace draws no label.
    EXPECT_EQ(Drawn().size(), 5u + 5u + 2u);
    const auto window = recorder.Find(GuiRecord::Kind::Window);
    ASSERT_EQ(window.size(), 1u);
    EXPECT_EQ(window[0]->windowId, 123456);
    EXPECT_EQ(window[0]->text, "Console");
    ASSERT_EQ(recorder.Find(GuiRecord::Kind::DragWindow).size(), 1u);
    EXPECT_EQ(recorder.Find(GuiRecord::Kind::DragWindow)[0]->rect, (Engine::Rect{0, 0, 10000, 20}));

    // Clear comes before Hide, as a hidden console draws no buttons to click.
    recorder.ClickButton("Clear");
    runtime->RunFrame();
    EXPECT_TRUE(console->logs().empty());
    recorder.ClickButton("Hide");
    runtime->RunFrame();
    EXPECT_FALSE(console->show);
}

TEST_F(ConsoleTest, BackQuoteTogglesTheConsoleAndLogsIt) {
    auto* console = AddUtility();
    // Keys are scripted by absolute frame number, so they are counted from the current frame: the
    // first press falls in the first frame run below, the second in the third.
    const int now = Engine::Time::frameCount();
    input.Key(now + 1, Engine::KeyCode::BackQuote);
    input.Key(now + 3, Engine::KeyCode::BackQuote);
    runtime->RunFrame();
    EXPECT_TRUE(console->show);
    runtime->RunFrame();
    runtime->RunFrame();
    EXPECT_FALSE(console->show);
    // The console stores its own toggle messages, so turning it off still adds an entry.
    const auto kept = console->logs();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].message, "Console toggled: on");
    EXPECT_EQ(kept[1].message, "Console toggled: off");
}

TEST_F(ConsoleTest, AboveOneHundredAndEightyDpiTheWindowIsAtDoubleScaleAndSnapsBack) {
    struct Case {
        float dpi;
        bool doubled;
    };
    // 180 and 181 sit on both sides of the limit, which shows that exactly 180 still counts as
    // normal scale.
    for (const Case c : {Case{180.0f, false}, Case{181.0f, true}}) {
        SCOPED_TRACE(c.dpi);
        Engine::Screen::Device device;
        // The odd size shows how halves are rounded: 1081 halves to 540 and 1921 to 960, and a
        // margin of 10 on each side leaves 520 by 940.
        device.width = 1081;
        device.height = 1921;
        device.dpi = c.dpi;
        Engine::Screen::Configure(device);
        auto* console = AddUtility();
        console->show = true;
        recorder.DragWindowTo(123456, Engine::Rect{300, 400, 50, 60});
        // Two frames, so that the rect read below comes from a frame drawn after the drag: at
        // normal scale the dragged rect stays, at double scale it is replaced.
        runtime->RunFrame();
        runtime->RunFrame();
        const auto window = recorder.Find(GuiRecord::Kind::Window);
        ASSERT_EQ(window.size(), 1u);
        if (c.doubled) {
            EXPECT_EQ(window[0]->rect, (Engine::Rect{10, 10, 520, 940}));
            EXPECT_EQ(window[0]->state.matrix[0][0], 2.0f);
            EXPECT_EQ(window[0]->state.matrix[1][1], 2.0f);
            // The depth axis stays at 1; only x and y are doubled.
            EXPECT_EQ(window[0]->state.matrix[2][2], 1.0f);
        } else {
            EXPECT_EQ(window[0]->rect, (Engine::Rect{300, 400, 50, 60})) << "dragged, and kept";
            EXPECT_EQ(window[0]->state.matrix[0][0], 1.0f);
        }
        EXPECT_EQ(gui.matrix(), Engine::Matrix4x4Identity) << "the matrix is the console's own";
        // The next case adds a console of its own and expects exactly one window, so this one has
        // to be gone by then; the frame lets the destruction take effect.
        Engine::Object::Destroy(console->sceneObject());
        runtime->RunFrame();
    }
}

TEST_F(ConsoleTest, DiagnosticsConsoleFromInitShowsOnErrorsOnTheMainThreadAndHidesByDisabling) {
    DebugUtility::ConsoleDebugging::Init();
    auto* console = DebugUtility::ConsoleDebugging::console();
    ASSERT_NE(console, nullptr);
    // This console is hidden by disabling the component, where the utility console has a show
    // flag, so the test watches enabled().
    EXPECT_FALSE(console->enabled());
    EXPECT_TRUE(console->showOnException());
    EXPECT_TRUE(console->showStackTraces());
    EXPECT_FALSE(console->collapse());

    Engine::Console::LogError("broken");
    runtime->RunFrame();
    EXPECT_FALSE(console->enabled()) << "showOnError is off";
    EXPECT_EQ(console->logs().size(), 1u) << "a hidden console still stores";
    DebugUtility::ConsoleDebugging::setShowOnError(true);
    // With showOnError on, an assertion is enough to bring the console up; it need not be a plain
    // error.
    Engine::Console::LogAssertion("asserted");
    runtime->RunFrame();
    EXPECT_TRUE(console->enabled());
    EXPECT_EQ(recorder.Find(GuiRecord::Kind::Button, "Hide").size(), 1u);
    EXPECT_EQ(recorder.Find(GuiRecord::Kind::Toggle, "Stacktrace").size(), 1u);
    recorder.ClickButton("Hide");
    runtime->RunFrame();
    EXPECT_FALSE(console->enabled());
    DebugUtility::ConsoleDebugging::ShowConsole();
    EXPECT_TRUE(console->enabled());
}

TEST_F(ConsoleTest, AWorkerThreadLogsWhileTheMainThreadDraws) {
    auto* console = AddUtility();
    console->setShowOnError(true);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // Every fiftieth message is an error (w49, w99 up to w299), so the show request also comes
        // from the worker thread.
        for (int i = 0; i < 300; ++i)
            Engine::Console::LogMessage(i % 50 == 49 ? LogType::Error : LogType::Log, "w" + std::to_string(i));
        done = true;
    });
    // The flag ends the drawing loop, and being atomic it can be read here while the worker writes
    // it.
    while (!done)
        runtime->RunFrame();
    worker.join();
    // The worker may finish after the last frame of the loop, or before its first, so one more
    // frame after the join handles whatever is still waiting.
    runtime->RunFrame();
    EXPECT_TRUE(console->show);
    const auto kept = console->logs();
    // Of the 300 messages the last hundred stay, and w299 at the end shows that the newest was not
    // lost.
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept.back().message, "w299");
}

} // namespace
} // namespace Vellgate::Debug
