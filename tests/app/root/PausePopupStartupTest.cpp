// The run's pause through the real composition root: the HUD's pause
// button, the back key and a lost focus pause the run behind the pause
// popup, never in the death state; the popup resumes on its button and on
// the back key, asks before giving up through the leave popup, opens the
// settings over itself and records what the player did.

#include "../states/LogCapture.h"
#include "StartupHarness.h"
#include "app/states/AppRunState.h"
#include "debug/SettingsPopup.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "level/chunks/LevelChunk.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/InRunStateDeath.h"
#include "run/InRunStateNormal.h"
#include "run/InRunStatePause.h"
#include "run/level/Level.h"
#include "ui/core/IUISystem.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/LeavePopup.h"
#include "ui/run/PausePopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// Drives a real run frame by frame and checks what the pause popup, the leave popup and the
// settings do to it. PausedRun boots the game, gets past the first tutorial and starts a run, then
// keeps the popups, the scripted keys and a count of pause popup shows for the tests to read. A
// test calls Start first, acts through Press or a direct call on a view, then waits with Up or
// Resumed. Those waits step the game up to a frame limit, so a change that never comes fails the
// test and doesn't hang it.
class PausedRun {
public:
    explicit PausedRun(const char* name) : game(name) {}
    // The input system is released ahead of the other members, while the keys it reads and the
    // game loop it was built on still exist.
    ~PausedRun() { input.reset(); }

    // A returning player's normal run in its normal state, the HUD current.
    void Start() {
        // A failed ASSERT leaves only Start, not the test that called it, so each test checks
        // HasFatalFailure() straight afterwards.
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        ASSERT_TRUE(game.FinishPrimaryTutorial());
        ASSERT_GT(game.StepUntilMenu(600), 0);
        // On the runtime the tutorial's finish left.
        input = std::make_unique<Engine::InputSystem>(game.runtime->loop(), &keys);
        ASSERT_TRUE(Service::Get<Run::IGameController>()->TryStartNewRun(Run::RunIntro::Skip, false));
        // The order matters: Hud() is null while another screen is current, so it is tested before
        // its members are used.
        ASSERT_TRUE(StepUntil(
            [this] { return In<Run::InRunStateNormal>() && Hud() && Hud()->buttonsActive() && Hud()->showed(); }, 600));
        pause = Service::Get<UI::Run::PausePopup>();
        leave = Service::Get<UI::Run::LeavePopup>();
        settings = Service::Get<Debug::SettingsPopup>();
        // Needs pause to be set already, since the popup is recognised by its address. Shows of
        // other popups are not counted.
        shown = Ui().popupShown().Subscribe([this](UI::Core::View* view) {
            if (view == pause.get()) ++pauseShows;
        });
    }
    bool StepUntil(const std::function<bool()>& done, int limit) {
        // The condition is asked before each step and once more after the loop. If it already
        // holds, no frame runs, and one that comes true on the last allowed frame still counts. It
        // can be asked twice for the same frame, so it must have no side effects.
        for (int frame = 0; frame < limit && !done(); ++frame)
            game.Step();
        return done();
    }
    void Press(Engine::KeyCode key) {
        // The key is scripted for the coming frame: at frame 500 it is set for 501, and the two
        // steps run 501 and 502.
        keys.Key(Engine::Time::frameCount() + 1, key);
        game.Step(2);
    }
    template <class TState>
    bool In() const {
        auto* machine = game.machine();
        // A missing machine, another app state or no in-run state all answer false, so this can be
        // polled at any time.
        auto* runState = machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
        return runState && dynamic_cast<TState*>(runState->currentInRunState());
    }
    UI::Core::IUISystem& Ui() const { return *Service::Get<UI::Core::IUISystem>(); }
    UI::Run::IngameScreen* Hud() const { return dynamic_cast<UI::Run::IngameScreen*>(Ui().currentScreen()); }
    bool OnTop(UI::Core::View* view) { return Ui().currentPopup() == view && view->showed(); }
    bool Up(UI::Core::View* view) {
        return StepUntil([this, view] { return OnTop(view); }, 300);
    }
    bool Resumed() {
        // Both parts are needed: a run back in its normal state with a popup still open does not
        // count as resumed.
        return StepUntil([this] { return In<Run::InRunStateNormal>() && !Ui().IsPopupActive(); }, 300);
    }
    // A missing header object reads as hidden.
    bool HeaderShown() const { return pause->_pausedHeaderObject && pause->_pausedHeaderObject->activeSelf(); }

    // Members are destroyed in reverse order, so the game, declared first, outlives everything
    // that points into it.
    StartupHarness game;
    Engine::ScriptedInputSource keys{160.0f};
    std::unique_ptr<Engine::InputSystem> input;
    std::shared_ptr<UI::Run::PausePopup> pause;
    std::shared_ptr<UI::Run::LeavePopup> leave;
    std::shared_ptr<Debug::SettingsPopup> settings;
    Engine::Subscription shown;
    int pauseShows = 0;
};

TEST(PausePopupStartup, TheBackKeyPausesBehindThePopupAndResumesOnItButNotWhileThePauseButtonIsHidden) {
    PausedRun run("pause-back-key");
    run.Start();
    if (HasFatalFailure()) return;
    run.Press(Engine::KeyCode::Escape);
    ASSERT_TRUE(run.Up(run.pause.get())) << "the back key on the HUD opens the pause popup";
    EXPECT_TRUE(run.In<Run::InRunStatePause>());
    EXPECT_FALSE(run.Hud()->buttonsActive()) << "the pause button hides while paused";
    EXPECT_TRUE(run.HeaderShown());

    run.Press(Engine::KeyCode::Escape);
    ASSERT_TRUE(run.Resumed()) << "the back key on the popup resumes the run";
    EXPECT_TRUE(run.Hud()->buttonsActive());
    EXPECT_EQ(run.pause->GetResultString(), "") << "the back key is no action";

    // Hides the button by hand while the run stays in its normal state, so the button is the one
    // thing that differs from the first press.
    run.Hud()->SetButtonsActive(false);
    run.Press(Engine::KeyCode::Escape);
    // Thirty frames give a wrongly opened popup time to appear before the checks.
    run.game.Step(30);
    EXPECT_TRUE(run.In<Run::InRunStateNormal>()) << "without the pause button the back key does nothing";
    EXPECT_FALSE(run.Ui().IsPopupActive());
    EXPECT_EQ(run.pauseShows, 1);
}

TEST(PausePopupStartup, ThePopupRecordsTheGiveUpItsCancelAndTheResumeButNotTheSettings) {
    struct Case {
        const char* name;
        std::function<void(PausedRun&)> play;
        const char* result;
    };
    // The expected result joins the recorded actions in order with "->". Backing out of the
    // confirmation adds "Cancel" between "HomeButton" and "ResumeButton", while opening and
    // closing the settings adds nothing.
    const std::vector<Case> cases = {
        {"home, back on the confirmation, resume",
         [](PausedRun& r) {
             r.pause->HomeButtonClicked();
             ASSERT_TRUE(r.Up(r.leave.get())) << "the give-up is asked for";
             EXPECT_FALSE(r.HeaderShown()) << "the paused header hides under the confirmation";
             EXPECT_EQ(r.leave->_headerLabel->text(), "Give up the run?");
             EXPECT_EQ(r.leave->_leaveButtonLabel->text(), "Give up");
             EXPECT_EQ(r.leave->_stayButtonLabel->text(), "Keep running");
             r.Press(Engine::KeyCode::Escape);
             ASSERT_TRUE(r.Up(r.pause.get())) << "the back key returns to the pause popup";
             EXPECT_TRUE(r.HeaderShown());
             EXPECT_TRUE(r.In<Run::InRunStatePause>());
             r.pause->ResumeButtonClicked();
             ASSERT_TRUE(r.Resumed());
         },
         "HomeButton->Cancel->ResumeButton"},
        {"settings, then back",
         [](PausedRun& r) {
             r.pause->SettingsButtonClicked();
             ASSERT_TRUE(r.Up(r.settings.get())) << "the settings open over the pause popup";
             EXPECT_FALSE(r.HeaderShown());
             r.Press(Engine::KeyCode::Escape);
             ASSERT_TRUE(r.Up(r.pause.get()));
             EXPECT_TRUE(r.HeaderShown()) << "back on top, the header shows again";
             // If the key press that closed the settings also reached the pause popup, the run
             // would resume within these frames.
             r.game.Step(30);
             EXPECT_TRUE(r.In<Run::InRunStatePause>()) << "the run stays paused";
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own game, so actions recorded by one cannot show up in the result of
        // the next.
        PausedRun run("pause-actions");
        run.Start();
        if (HasFatalFailure()) return;
        run.Hud()->PauseButtonPressed();
        ASSERT_TRUE(run.Up(run.pause.get()));
        c.play(run);
        // An ASSERT inside the case's lambda returns from the lambda only, so the test has to stop
        // here itself.
        if (HasFatalFailure()) return;
        EXPECT_EQ(run.pause->GetResultString(), c.result);
    }
}

TEST(PausePopupStartup, LosingFocusTwiceOpensOnePopupAndNothingPausesInTheDeathState) {
    PausedRun run("pause-focus");
    run.Start();
    if (HasFatalFailure()) return;
    for (int i = 0; i < 2; ++i) {
        Engine::FrameLoop::active()->PostFocus(false);
        // A step after each post lets the loss and the return be handled in separate frames.
        run.game.Step();
        Engine::FrameLoop::active()->PostFocus(true);
        run.game.Step();
    }
    ASSERT_TRUE(run.Up(run.pause.get()));
    EXPECT_EQ(run.pauseShows, 1) << "the second loss finds the popup over the HUD";
    run.pause->ResumeButtonClicked();
    ASSERT_TRUE(run.Resumed());

    auto* level = dynamic_cast<Run::Level::Level*>(Service::Get<Run::IGameController>()->currentRun()->level());
    ASSERT_NE(level, nullptr);
    // Capturing starts before the kill, and the whole list is compared below, so an extra captured
    // line from the kill would fail the test too.
    LogCapture errors;
    level->runner().Kill(Run::Character::CollisionType::StraightLowHigh);
    // The death state is expected at once, with no frame stepped after Kill.
    ASSERT_TRUE(run.In<Run::InRunStateDeath>());
    UI::Run::IngameScreen* hud = run.Hud();
    ASSERT_TRUE(hud && hud->hasFocus()) << "the revive offer is not up yet";
    // Leaving the normal state hid the pause button; a regained focus shows
    // it again in the death state.
    hud->SetButtonsActive(true);
    // Both handlers are called directly with no step between, so the run is still in the death
    // state for each, and each refusal logs one line naming its caller.
    hud->PauseButtonPressed();
    hud->ApplicationLostFocus();
    std::vector<std::string> lines;
    for (const LogCapture::Line& line : errors.lines)
        lines.push_back(line.message);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Attempting to pause run due to PauseButtonPressed in InRunStateDeath (pause prevented)",
                         "Attempting to pause run due to ApplicationLostFocus in InRunStateDeath (pause prevented)",
                     }));
    EXPECT_TRUE(run.In<Run::InRunStateDeath>()) << "the run goes on to its end";
    EXPECT_EQ(run.pauseShows, 1);
}

TEST(PausePopupStartup, TheDebugChunkLabelNamesTheChunkWithoutTheCloneSuffix) {
    PausedRun run("pause-chunk-label");
    run.Start();
    if (HasFatalFailure()) return;
    UI::Run::IngameScreen* hud = run.Hud();
    ASSERT_NE(hud->_debugChunkLabel, nullptr);
    EXPECT_FALSE(hud->_debugChunkCanvas->sceneObject()->activeSelf()) << "the debug canvas stays hidden";
    // Covers one suffix, none and a doubled one: "Tunnel(Clone)(Clone)" must come out as "Tunnel",
    // so removing a single suffix is not enough.
    for (const auto& [name, shown] : std::vector<std::pair<std::string, std::string>>{
             {"Street_A(Clone)", "Street_A"}, {"Street_B", "Street_B"}, {"Tunnel(Clone)(Clone)", "Tunnel"}}) {
        Engine::SceneObject* object = run.game.runtime->scenes().CreateObject(name);
        auto* chunk = object->AddComponent<Vellgate::Level::LevelChunk>();
        // The first chunk may be null; the label takes its name from the second.
        hud->SetLevelChunkDebugLabel(nullptr, chunk);
        EXPECT_EQ(hud->_debugChunkLabel->text(), shown) << name;
    }
}

TEST(PausePopupStartup, RegainingTheFocusInTheDeathStateLogsItOnceAndShowsThePauseButton) {
    PausedRun run("pause-death-focus");
    run.Start();
    if (HasFatalFailure()) return;
    auto* level = dynamic_cast<Run::Level::Level*>(Service::Get<Run::IGameController>()->currentRun()->level());
    ASSERT_NE(level, nullptr);
    level->runner().Kill(Run::Character::CollisionType::StraightLowHigh);
    ASSERT_TRUE(run.In<Run::InRunStateDeath>());
    UI::Run::IngameScreen* hud = run.Hud();
    ASSERT_TRUE(hud && hud->hasFocus());
    LogCapture errors;
    // A popup over the HUD and closed again: the HUD gains the focus back.
    run.settings->Show();
    ASSERT_TRUE(run.Up(run.settings.get()));
    run.settings->CloseClicked();
    ASSERT_TRUE(run.StepUntil([&] { return hud->hasFocus(); }, 300));
    // Two more frames would bring out a second log line if the focus were handled again.
    run.game.Step(2);
    int lines = 0;
    for (const LogCapture::Line& line : errors.lines)
        lines += line.message == "IngameScreen gained focus while staying in InRunStateDeath";
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(hud->buttonsActive());
    EXPECT_TRUE(run.In<Run::InRunStateDeath>());
}

} // namespace
} // namespace Vellgate::Tests
