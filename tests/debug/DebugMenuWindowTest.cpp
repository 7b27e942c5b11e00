// The debug menu drawn on the debug GUI: nothing while closed; the groups,
// then a group's controls by kind, each control writing through its entry;
// Back and Close; the open sub-popup in a window of its own. Each pass
// applies the first thing the user did. Development builds only.
#ifdef VG_DEVELOPMENT_BUILD

#include "core/timing/StaticUpdater.h"
#include "debug/menu/DebugMenu.h"
#include "engine/debug/Gui.h"
#include "engine/debug/GuiRecorder.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vellgate::Debug {
namespace {

using Engine::GuiRecord;

// Drives the menu through a recorder that stands in for the screen: a test queues an input, runs a
// pass and reads what was drawn. Console and timer state is shared by the process, so it's reset
// on both sides of each test.
class DebugMenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Core::Timing::StaticUpdater::ResetForTests();
        Engine::Console::Reset();
        Engine::Console::setEcho(false);
        gui.setBackend(&recorder);
        const DebugName::MetaGame::Currencies currencies;
        // The actions capture the fixture and count their calls in its fields, so a test can tell
        // a drawn button from one that really ran.
        menu.registry().Method(DebugStaticMethod::Of("Cheats", "AddCoins", [this] { ++coinsAdded; }),
                               {DebugMethodAttribute(currencies).CustomName("Add coins")});
        menu.registry().Method(
            DebugStaticMethod::WithParameter<int>("Cheats", "AddKeys", [this](int n) { keysAdded.push_back(n); }),
            {DebugMethodAttribute(currencies, 1), DebugMethodAttribute(currencies, 10)});
        // Throws on purpose, to show that a failing action is caught and logged and doesn't stop
        // the drawing.
        menu.registry().Method(DebugStaticMethod::Of("Cheats", "Fail", [] { throw std::runtime_error("no wallet"); }),
                               {DebugMethodAttribute(currencies)});
        const DebugName::Game::RunData run;
        menu.registry().Bool(DebugStaticValue<bool>(
                                 {"Tuning", "godMode"}, [this] { return godMode; }, [this](bool v) { godMode = v; }),
                             DebugAttribute(run));
        menu.registry().Int(DebugStaticValue<int>(
                                {"Tuning", "lives"}, [this] { return lives; }, [this](int v) { lives = v; }),
                            DebugAttribute(run));
        // Needed once per menu. From then on every pass asks the menu to draw, open or closed.
        menu.DrawOn(gui);
    }
    void TearDown() override {
        Core::Timing::StaticUpdater::ResetForTests();
        Engine::Console::Reset();
    }

    // Keeps the order of drawing, so comparing lists also checks the layout from first to last.
    std::vector<std::string> Texts(GuiRecord::Kind kind) const {
        std::vector<std::string> texts;
        for (const GuiRecord* r : recorder.Find(kind))
            texts.push_back(r->text);
        return texts;
    }
    // Clicks a button in one pass and lets the next draw the outcome.
    void Click(const std::string& text) {
        // The first pass takes the click, but part of it may have been drawn before the state
        // changed. The second draws the new state from the start, which is what the records then
        // hold.
        recorder.ClickButton(text);
        gui.RunPass();
        gui.RunPass();
    }

    // Members are destroyed in reverse order, so the menu goes before the GUI it draws on, and the
    // GUI before its recorder.
    Engine::Runtime runtime; // the scene manager the core timers' updater runs in
    Engine::GuiRecorder recorder;
    Engine::Gui gui;
    DebugMenu menu;
    int coinsAdded = 0;
    std::vector<int> keysAdded;
    bool godMode = false;
    int lives = 3;
};

TEST_F(DebugMenuWindowTest, TheOpenMenuShowsItsGroupsAndAGroupsControlsWriteThroughTheirEntries) {
    gui.RunPass();
    EXPECT_TRUE(recorder.records().empty()) << "a closed menu draws nothing";

    menu.Toggle();
    gui.RunPass();
    ASSERT_EQ(Texts(GuiRecord::Kind::Window), std::vector<std::string>{"Debug"});
    // No Back button at the top level. The groups follow the order of registration.
    EXPECT_EQ(Texts(GuiRecord::Kind::Button), (std::vector<std::string>{"Close", "MetaGame", "Game"}));

    Click("MetaGame");
    Click("Currencies");
    EXPECT_EQ(Texts(GuiRecord::Kind::Window), std::vector<std::string>{"MetaGame - Currencies"});
    EXPECT_EQ(Texts(GuiRecord::Kind::Button),
              (std::vector<std::string>{"Back", "Close", "Add coins", "AddKeys", "Fail"}));
    Click("Add coins");
    EXPECT_EQ(coinsAdded, 1);
    // Index 1 is the second marker's value, 10. The choice gets a pass of its own because a pass
    // applies one action, so a click queued along with it would have to wait.
    recorder.ChooseOption("Option", 1);
    gui.RunPass();
    Click("AddKeys");
    EXPECT_EQ(keysAdded, std::vector<int>{10});
    std::vector<std::string> logged;
    // The listener writes to `logged`, which is declared before the subscription and so is
    // destroyed after it.
    const auto heard = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            // Other kinds of message are ignored, so ordinary logging can't disturb the count of
            // one.
            if (type == Engine::LogType::Exception) logged.push_back(message);
        });
    Click("Fail"); // logged; the menu goes on drawing
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("no wallet"), std::string::npos);
    EXPECT_EQ(Texts(GuiRecord::Kind::Window), std::vector<std::string>{"MetaGame - Currencies"});

    Click("Back");
    Click("Back");
    Click("Game");
    Click("RunData");
    recorder.SetToggle("godMode", true);
    gui.RunPass();
    EXPECT_TRUE(godMode);
    // Fields are addressed by position. `lives` is the only text input in this group, so it's
    // field 0.
    recorder.TypeText(0, "7");
    gui.RunPass();
    EXPECT_EQ(lives, 7);

    Click("Close");
    EXPECT_FALSE(menu.isOpen());
    // The records hold the last pass only. Click runs a second pass after closing, and that one
    // draws nothing.
    EXPECT_TRUE(recorder.records().empty());
}

TEST_F(DebugMenuWindowTest, ASubPopupDrawsBesideTheMenuUntilItIsClosed) {
    DebugSubPopupServices services;
    // Only the service this sub-popup reads is filled in. Services and entries are both set up
    // before the menu opens.
    services.formattedLoadingLog = [] { return std::string("Start 0.00\nMenu 1.25"); };
    menu.InstallSubPopups(std::move(services));
    RegisterSubPopupEntries(menu);
    menu.Toggle();
    gui.RunPass();
    Click("Debugging");
    Click("Loading stats");
    // Opening the sub-popup leaves the menu on its group, and the menu's window is drawn first.
    EXPECT_EQ(Texts(GuiRecord::Kind::Window), (std::vector<std::string>{"Debugging", "Loading stats"}));
    EXPECT_EQ(Texts(GuiRecord::Kind::Label), std::vector<std::string>{"Start 0.00\nMenu 1.25"});
    // Two buttons called Close: the menu's comes first and takes the click.
    recorder.ClickButton("Close");
    gui.RunPass();
    EXPECT_FALSE(menu.isOpen());
    // Closing the menu takes the open sub-popup with it, so it won't reappear by itself at the
    // next opening.
    EXPECT_EQ(menu.openSubPopup(), DebugSubPopup::None);
}

} // namespace
} // namespace Vellgate::Debug

#endif // VG_DEVELOPMENT_BUILD
