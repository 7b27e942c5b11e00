// The in-run states around a run's end: refused requests, the time ramps
// and the start text, the death delays and cameras, the revive rules and
// popup answers, the getaway drone, frames during a revive, and the
// sequences that must not outlive their run.

#include "RunStateFixture.h"
#include "localization/IStrings.h"
#include "onboarding/OnboardingSaveKey.h"
#include "run/DefaultEndRunSequence.h"
#include "run/InRunStateDeath.h"
#include "run/InRunStateGetawayDrone.h"
#include "run/InRunStateIdle.h"
#include "run/InRunStateIntro.h"
#include "run/InRunStateNormal.h"
#include "run/InRunStatePause.h"
#include "run/camera/CameraDeathState.h"
#include "run/camera/CameraFallingDeathState.h"
#include "run/camera/CameraGetawayDroneState.h"
#include "ui/run/RevivalPopup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellgate::Tests {

// The flag is static and so outlives the test that sets it. A caller that sets it true must set it
// back to false, or later tests would revive without their popup.
struct DebugAutoReviveAccess {
    static void Set(bool value) { Vellgate::Run::DefaultEndRunSequence::setDebugAutoRevive(value); }
};

namespace {

using UI::Run::RevivalPopup;
using UI::Run::RevivalType;
using Vellgate::Run::InRunStateDeath;
using Vellgate::Run::InRunStateGetawayDrone;
using Vellgate::Run::InRunStateIdle;
using Vellgate::Run::InRunStateIntro;
using Vellgate::Run::InRunStateNormal;
using Vellgate::Run::InRunStatePause;
using Vellgate::Run::Character::CollisionType;
namespace Camera = Vellgate::Run::Camera;

// Keeps the callback that ends the intro instead of calling it, so a run started with this chunk
// stays in InRunStateIntro for as long as the test needs.
class HoldingIntro : public Vellgate::Level::IntroLevelChunk {
public:
    void ExecuteIntroSequence(std::function<void()> onFinished) override { pending = std::move(onFinished); }
    void SkipIntro() override {}
    std::function<void()> pending;
};

class InRunStateTest : public RunStateFixture {
protected:
    // Three runs against a required one meet the run-count condition, so a death here leads to a
    // revive offer by default. Tests that want the run to end at once after the delay set the runs
    // back to 0.
    InRunStateTest() {
        saveGame.stats().characterStats()["runner"].runs = 3;
        runGameData->_requiredRunsToEnableRevive = 1;
    }
    // Prepares and starts a run straight into normal.
    std::shared_ptr<Vellgate::Run::Run> Running() {
        auto run = Prepare();
        Start();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns the run.
        EXPECT_TRUE(InRun<InRunStateNormal>());
        return run;
    }
    // The hit is stored before the event goes out, so a handler that reads lastCollision while
    // Publish runs sees this hit and not the one before.
    void Die(CollisionType type) {
        mode->lastLevel->runner.lastCollision = type;
        mode->lastLevel->runner.death.Publish(type);
    }
    // Frames until game time has run the seconds (at full speed).
    void RunGameSeconds(float seconds) {
        // Sixty frames make a second. Adding a half before the cast rounds to the nearest frame,
        // so 3.1 gives 186 even if the float product falls just short. What is counted is frames:
        // with the time scale at 0, a call still runs them while game time stands still.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i)
            runtime.RunFrame();
    }
    Camera::CameraState* CameraNow() { return camera->machine().currentState(); }
    // Returns the base pointer, so that states of different types can be compared with CameraNow()
    // by identity and stand on both sides of one conditional expression.
    template <class T>
    Camera::CameraState* CameraOf() {
        return camera->machine().GetState<T>();
    }
};

TEST_F(InRunStateTest, PausingDuringTheIntroIsRefusedAndLogged) {
    auto* intro = Engine::SceneObject::Create("Intro")->AddComponent<HoldingIntro>();
    // Has to be set before Prepare, which builds the level the run will start in.
    mode->nextIntroChunk = intro;
    Prepare();
    Start();
    ASSERT_TRUE(InRun<InRunStateIntro>());
    runState->PauseRun();
    EXPECT_TRUE(InRun<InRunStateIntro>());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].message,
              "An invalid transition was requested: InRunStateIntro -> InRunStatePause. The request has been ignored.");
}

TEST_F(InRunStateTest, ResumeRampsFromStandstillAndASkippedIntroShowsTheStartText) {
    Prepare();
    // Skipping comes between Prepare and Start: the run is there to take the request but its intro
    // has not begun.
    runState->SkipIntro();
    Start();
    ASSERT_EQ(gameTime.modifiers.size(), 1u);
    EXPECT_EQ(gameTime.modifiers[0], (std::pair<float, float>{0.0f, 3.0f}));
    EXPECT_TRUE(mode->screen.buttonsActive());
    EXPECT_FALSE(ui.layerCameras);
    EXPECT_TRUE(mode->screen.shownTexts().empty());
    // Eleven frames at 60 a second are 0.18 s, and the text must still be absent. Three more make
    // 14 frames or 0.23 s, by which it must be there, so the two checks hold its delay between
    // these bounds.
    for (int i = 0; i < 11; ++i)
        runtime.RunFrame(); // 0.18 s
    EXPECT_TRUE(mode->screen.shownTexts().empty());
    for (int i = 0; i < 3; ++i)
        runtime.RunFrame();
    ASSERT_EQ(mode->screen.shownTexts().size(), 1u);
    EXPECT_EQ(mode->screen.shownTexts()[0].duration, 1.5f);
    EXPECT_EQ(mode->screen.shownTexts()[0].text, "StartRunButton"); // no text table: the key

    runState->PauseRun();
    EXPECT_EQ(gameTime.baseTimeScale().value(), 0.0f);
    EXPECT_FALSE(mode->screen.buttonsActive());
    // Resuming puts the base scale back to 1 at once; the slow start comes from the modifier, the
    // same pair as after a skipped intro.
    runState->ResumeRun();
    EXPECT_EQ(gameTime.baseTimeScale().value(), 1.0f);
    EXPECT_EQ(gameTime.modifiers.back(), (std::pair<float, float>{0.0f, 3.0f}));
    EXPECT_EQ(mode->lastLevel->runner.animationSpeed, 0.0f);
    EXPECT_TRUE(mode->lastLevel->runner.controller);
}

TEST_F(InRunStateTest, ANormalIntroStartsAtFullSpeedWithoutTheText) {
    Running();
    EXPECT_TRUE(gameTime.modifiers.empty());
    // Half a second, well past the 14 frames within which the text shows after a skipped intro.
    for (int i = 0; i < 30; ++i)
        runtime.RunFrame();
    EXPECT_TRUE(mode->screen.shownTexts().empty());
}

TEST_F(InRunStateTest, DeathDelaysAndCamerasFollowTheHit) {
    struct Case {
        CollisionType hit;
        float delay;
        bool fallingCamera;
    };
    // Each delay is checked from both sides. For Fall, 1.9 s or 114 frames must not end the run,
    // and 12 more, 2.1 s in all, must have ended it.
    for (Case c : {Case{CollisionType::Fall, 2.0f, true}, Case{CollisionType::StraightLowHigh, 4.0f, false},
                   Case{CollisionType::Default, 3.0f, false}, Case{CollisionType::Moving, 2.0f, false}}) {
        SCOPED_TRACE(static_cast<int>(c.hit));
        // The controller lives through all the cases, so its count starts again for each.
        gameController->endRuns = 0;
        saveGame.stats().characterStats()["runner"].runs = 0; // no revive: the run ends after the delay
        Running();
        Die(c.hit);
        ASSERT_TRUE(InRun<InRunStateDeath>());
        EXPECT_EQ(CameraNow(),
                  c.fallingCamera ? CameraOf<Camera::CameraFallingDeathState>() : CameraOf<Camera::CameraDeathState>());
        RunGameSeconds(c.delay - 0.1f);
        EXPECT_EQ(gameController->endRuns, 0);
        RunGameSeconds(0.2f);
        EXPECT_EQ(gameController->endRuns, 1);
        EXPECT_TRUE(InApp<App::States::AppMenuState>());
    }
}

TEST_F(InRunStateTest, RevivesOnlyOnceUnlocked) {
    // The type reads the save game through a static hook that captures this test, which is why the
    // hook is reset at the end: left in place, it would point to a destroyed fixture.
    Onboarding::OnboardingSaveKey::InitializeType([this] { return NotOwned<Persistence::Save::ISaveGame>(&saveGame); });
    Onboarding::OnboardingSaveKey key;
    key.setName("ReviveAvailable");
    struct Case {
        const char* name;
        std::function<void()> lock;
    };
    // Each case breaks a single condition, and the loop restores all of them first, so a refused
    // revive can only come from the one broken. The journey total of 99, for example, is one short
    // of the 100 the loop sets. The chapter case stays last because the log check below reads the
    // last line.
    const Case cases[] = {
        {"too few runs", [&] { saveGame.stats().characterStats()["runner"].runs = 0; }},
        {"onboarding incomplete", [&] { runGameData->_reviveAvailableOnboardingKey = &key; }},
        {"journey below its first reward", [&] { journey->total = 99; }},
        {"no journey chapter", [&] { journey->_chapters.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saveGame.stats().characterStats()["runner"].runs = 3;
        runGameData->_reviveAvailableOnboardingKey = nullptr;
        journey->total = 100;
        journey->_chapters.resize(1);
        journey->_chapters[0]._chapterRewards.resize(1);
        c.lock();
        gameController->endRuns = 0;
        // The popup counts its openings across the cases, so the check compares with the count
        // before this death instead of with zero.
        const int opened = revivalPopup->timesOpened();
        Running();
        Die(CollisionType::Default);
        RunGameSeconds(3.1f);
        EXPECT_EQ(revivalPopup->timesOpened(), opened);
        EXPECT_EQ(gameController->endRuns, 1);
    }
    ASSERT_FALSE(log.lines.empty()); // the missing chapter is logged
    EXPECT_EQ(log.lines.back().tag, "DefaultEndRunSequence");
    Onboarding::OnboardingSaveKey::ResetTypeForTests();
}

TEST_F(InRunStateTest, AKeyReviveRaisesTheNextCostAndOtherRevivesDoNot) {
    // The popup counts the kind of revive in the run data itself.
    struct Case {
        RevivalType type;
        int nextCost;
    };
    // Every case opens at a cost of 5, also the ones after the chip revive: the raised cost of 8
    // belongs to the data of its run and is gone with the next.
    for (Case c :
         {Case{RevivalType::ChipRevive, 8}, Case{RevivalType::FreeRevive, 5}, Case{RevivalType::AdRevive, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto run = Running();
        // Queued before the death, so the popup answers itself on opening and the run is back in
        // normal by the end of the 3.1 s.
        revivalPopup->script.push_back({true, c.type, c.type == RevivalType::AdRevive});
        Die(CollisionType::Default);
        RunGameSeconds(3.1f);
        EXPECT_EQ(revivalPopup->lastReviveCost(), 5);
        EXPECT_TRUE(InRun<InRunStateNormal>());
        EXPECT_EQ(mode->lastLevel->revives, 1);
        EXPECT_EQ(run->data().reviveKeyCost(), c.nextCost);
        QuitToMenu();
    }
}

TEST_F(InRunStateTest, ARevivePopupDroppedByTheUIIsAskedForAgainSoTheRunNeverHangsInDeath) {
    auto run = Running();
    // The first two requests to show the popup are lost. The delay takes 180 of the 186 frames run
    // below, which leaves six for the two drops and the request that succeeds.
    ui.dropShows = 2;
    Die(CollisionType::Default);
    RunGameSeconds(3.1f);
    EXPECT_EQ(ui.dropped, 2);
    ASSERT_EQ(ui.currentPopup(), revivalPopup.get()) << "asked again a frame after each drop";
    EXPECT_EQ(revivalPopup->timesOpened(), 1) << "one offer";
    revivalPopup->Answer({true, RevivalType::FreeRevive, false});
    EXPECT_TRUE(InRun<InRunStateNormal>());
    EXPECT_EQ(mode->lastLevel->revives, 1);
}

TEST_F(InRunStateTest, TheGetawayDroneEndsTheRunThreeGameSecondsAfterItsCamera) {
    Running();
    runState->StartDroneRideGetaway();
    EXPECT_EQ(CameraNow(), CameraOf<Camera::CameraGetawayDroneState>());
    RunGameSeconds(2.9f);
    EXPECT_EQ(gameController->endRuns, 0);
    // The frozen second separates game time from frames. A wait that counted frames would reach
    // three seconds within it; this one resumes at 2.9 s and ends within the next 0.2 s.
    gameTime.baseTimeScale().setValue(0.0f); // game time stands still: so does the wait
    RunGameSeconds(1.0f);
    EXPECT_EQ(gameController->endRuns, 0);
    gameTime.baseTimeScale().setValue(1.0f);
    RunGameSeconds(0.2f);
    EXPECT_EQ(gameController->endRuns, 1);
}

TEST_F(InRunStateTest, FramesDuringAReviveMoveTheLevelButNotTheRunsProgress) {
    auto run = Running();
    // The level keeps the revive open until pendingRevive is called, so the state is already
    // normal while its revive is still in progress.
    mode->lastLevel->holdRevive = true;
    revivalPopup->script.push_back({true, RevivalType::FreeRevive, false});
    Die(CollisionType::Default);
    RunGameSeconds(3.1f);
    ASSERT_TRUE(InRun<InRunStateNormal>());
    ASSERT_TRUE(runState->ingameMachine().GetState<InRunStateNormal>()->reviveInProgress());
    // Taken in mid-revive. Over the next 30 frames the time spent and the speed updates must stay
    // as they are, while the level goes on receiving frames.
    const float spent = run->data().secondsSpentInLevel().value();
    const int speedUpdates = mode->speed->updates;
    const size_t levelFrames = mode->lastLevel->frameSteps.size();
    RunGameSeconds(0.5f);
    EXPECT_EQ(run->data().secondsSpentInLevel().value(), spent);
    EXPECT_EQ(mode->speed->updates, speedUpdates);
    EXPECT_GT(mode->lastLevel->frameSteps.size(), levelFrames);
    // Finishes the revive by hand; only then does the time modifier start the run again from a
    // standstill and the time spent grow.
    mode->lastLevel->pendingRevive();
    EXPECT_FALSE(runState->ingameMachine().GetState<InRunStateNormal>()->reviveInProgress());
    EXPECT_EQ(gameTime.modifiers.back(), (std::pair<float, float>{0.0f, 3.0f}));
    RunGameSeconds(0.1f);
    EXPECT_GT(run->data().secondsSpentInLevel().value(), spent);
}

TEST_F(InRunStateTest, AStaleSequenceCannotTouchALaterRun) {
    // With no answer queued, a popup that opens stays open, which the second half needs.
    revivalPopup->script.clear();
    Running();
    Die(CollisionType::Default);
    QuitToMenu(); // death left while the delay runs
    Running();
    // Longer than the three-second delay of the first death, so a sequence that had survived its
    // run would have opened the popup or ended the new run by now.
    RunGameSeconds(3.5f);
    EXPECT_EQ(revivalPopup->timesOpened(), 0);
    EXPECT_EQ(gameController->endRuns, 0);
    EXPECT_TRUE(InRun<InRunStateNormal>());

    // A popup left open when the run is left answers into nothing.
    Die(CollisionType::Default);
    RunGameSeconds(3.1f);
    ASSERT_TRUE(revivalPopup->isOpen());
    QuitToMenu();
    Running();
    // The answer accepts a revive, yet it belongs to the run that was left: the controller must
    // not revive the one now running.
    revivalPopup->Answer({true, RevivalType::FreeRevive, false});
    EXPECT_EQ(gameController->revives, 0);
    EXPECT_TRUE(InRun<InRunStateNormal>());
}

TEST_F(InRunStateTest, AutoReviveSkipsThePopup) {
    DebugAutoReviveAccess::Set(true);
    Running();
    Die(CollisionType::Default);
    RunGameSeconds(3.1f);
    // Cleared before the checks, with nothing in between that could leave the test early, so the
    // static flag does not reach other tests.
    DebugAutoReviveAccess::Set(false);
    EXPECT_EQ(revivalPopup->timesOpened(), 0);
    EXPECT_TRUE(InRun<InRunStateNormal>());
}

TEST_F(InRunStateTest, UnexpectedStatesAndPopupsAreLogged) {
    Running();
    auto* normal = runState->ingameMachine().GetState<InRunStateNormal>();
    // Entered by hand with a previous state that normal does not expect, since no regular
    // transition in these tests leads there from the drone.
    normal->OnEnter(runState->ingameMachine().GetState<InRunStateGetawayDrone>());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].message, "Unhandled state InRunStateGetawayDrone");

    Die(CollisionType::Default);
    // A popup other than the revival one closes while the death delay still runs.
    UI::Core::View stranger;
    ui.ShowPopup(stranger);
    ui.CloseCurrentPopup();
    ASSERT_EQ(log.lines.size(), 2u);
    // rfind with position 0 asks whether the message starts with this text, so whatever follows it
    // is left open.
    EXPECT_EQ(log.lines[1].message.rfind("Unexpected popup closed in InRunStateDeath ", 0), 0u);
    // The revival popup is one the death state expects, so closing it adds no third line.
    ui.ShowPopup(*revivalPopup);
    ui.CloseCurrentPopup();
    EXPECT_EQ(log.lines.size(), 2u);
}

} // namespace
} // namespace Vellgate::Tests
