/*
 * Drives a prepared run through the in-run states and back to the menu, checking what each route
 * leaves behind. Prepare builds a run and its level, Start takes it through the intro to normal
 * play, and EndToGameOver or QuitToMenu brings it back to idle. The tests look at the events list,
 * at the fakes' counters and at the captured log. Where a menu animation, intro sequence or
 * countdown would take time, a fake holds its callback so that the test decides when that step
 * ends.
 */
#include "RunStateFixture.h"
#include "run/InRunStateDeath.h"
#include "run/InRunStateGetawayDrone.h"
#include "run/InRunStateIdle.h"
#include "run/InRunStateIntro.h"
#include "run/InRunStateNormal.h"
#include "run/InRunStatePause.h"

#include <gmock/gmock.h>

namespace Vellgate::Tests {
namespace {

using Vellgate::Run::InRunStateDeath;
using Vellgate::Run::InRunStateGetawayDrone;
using Vellgate::Run::InRunStateIdle;
using Vellgate::Run::InRunStateIntro;
using Vellgate::Run::InRunStateNormal;
using Vellgate::Run::InRunStatePause;
using Vellgate::Run::RunData;
using Vellgate::Run::RunIntro;
namespace Camera = Vellgate::Run::Camera;
namespace Character = Vellgate::Run::Character;
using ::testing::ElementsAre;

// One row of the table. The expected list holds just the events between runStarted and runEnded,
// because the loop adds the common head and tail itself.
struct EventOrderCase {
    const char* name;
    std::function<void(RunStateFixture&)> play;
    std::vector<std::string> expected;
    // Chooses the exit: true ends through game over and expects one entry in gameOvers, false
    // quits to the menu and expects none.
    bool endsInGameOver;
};

class RunStateEventOrder : public RunStateFixture {};

TEST_F(RunStateEventOrder, TableOfRunsFromPrepareToEnd) {
    // The rows share one fixture and one runState, so each run also starts from whatever the row
    // before it left behind.
    const std::vector<EventOrderCase> cases = {
        {"start and end", [](RunStateFixture&) {}, {}, true},
        {"pause and resume",
         [](RunStateFixture& f) {
             f.runState->PauseRun();
             f.runState->ResumeRun();
         },
         {"runPaused", "runResumed"},
         true},
        {"death and revive",
         [](RunStateFixture& f) {
             // Publishing on the runner's death signal enters the death state before the call
             // returns, so the next line can check it. Neither the death nor the revive adds an
             // event, hence the empty list for this row.
             f.mode->lastLevel->runner.death.Publish(Character::CollisionType::None);
             EXPECT_TRUE(f.InRun<InRunStateDeath>());
             f.runState->Revive();
             EXPECT_TRUE(f.InRun<InRunStateNormal>());
         },
         {},
         true},
        {"death then end", [](RunStateFixture& f) { f.runState->ForceKillPlayer(); }, {}, true},
        {"getaway drone",
         [](RunStateFixture& f) {
             // The getaway raises runCompleted on top of the runEnded that the later end brings,
             // in that order.
             f.runState->StartDroneRideGetaway();
             EXPECT_TRUE(f.InRun<InRunStateGetawayDrone>());
         },
         {"runCompleted"},
         true},
        {"quit while paused", [](RunStateFixture& f) { f.runState->PauseRun(); }, {"runPaused"}, false},
        {"quit while running", [](RunStateFixture&) {}, {}, false},
    };
    for (const EventOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Events, log and game overs pile up across rows, so they are emptied here. Without this
        // the second row would see the first row's events in front of its own.
        events.clear();
        log.lines.clear();
        mode->gameOvers().clear();
        // Holding the run keeps it alive past its end, so it can still be compared with
        // finishedRun and asked whether it ended.
        auto run = Prepare();
        Start();
        // A failed ASSERT leaves the whole test, not just this row, since the steps below make
        // sense only in a started run.
        ASSERT_TRUE(InApp<AppRunState>());
        ASSERT_TRUE(InRun<InRunStateNormal>());
        c.play(*this);
        if (c.endsInGameOver) EndToGameOver();
        else QuitToMenu();

        // For the pause row this builds creatingRun, runCreated, runStarted, runPaused,
        // runResumed, runEnded.
        std::vector<std::string> expected = {"creatingRun", "runCreated", "runStarted"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        expected.push_back("runEnded");
        EXPECT_EQ(events, expected);
        EXPECT_TRUE(InApp<App::States::AppMenuState>()); // game over hands on to the menu at once
        EXPECT_TRUE(InRun<InRunStateIdle>());
        EXPECT_EQ(runState->finishedRun(), run.get());
        EXPECT_EQ(runState->currentRun(), nullptr);
        EXPECT_TRUE(run->ended());
        EXPECT_EQ(mode->lastLevel->destroys, 1);
        EXPECT_EQ(mode->gameOvers().size(), c.endsInGameOver ? 1u : 0u);
        // The streamed part is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front().message;
    }
}

TEST_F(RunStateFixture, SecondRunStartsFromIdleWhateverStateTheFirstWasLeftIn) {
    // Leaving from normal and from intro are the cases the bare table
    // cannot return to idle from.
    auto first = Prepare();
    Start();
    ASSERT_TRUE(InRun<InRunStateNormal>());
    QuitToMenu();
    EXPECT_TRUE(InRun<InRunStateIdle>());

    events.clear();
    auto second = Prepare();
    EXPECT_EQ(runState->finishedRun(), first.get());
    Start();
    EXPECT_TRUE(InRun<InRunStateNormal>());
    // Even with no intro chunk the run passes through the intro state on its way from idle to
    // normal.
    EXPECT_EQ(runState->previousInRunState(), runState->ingameMachine().GetState<InRunStateIntro>());
    EXPECT_THAT(events, ElementsAre("creatingRun", "runCreated", "runStarted"));
    EndToGameOver();
    EXPECT_EQ(runState->finishedRun(), second.get());
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().message;
}

// An intro sequence that finishes only when the test says so.
class HeldIntroChunk : public Vellgate::Level::IntroLevelChunk {
public:
    // Keeps the callback instead of calling it. A test may call pending only after the sequence
    // was started, as an empty std::function throws when called.
    void ExecuteIntroSequence(std::function<void()> onFinished) override { pending = std::move(onFinished); }
    // Only counts. It doesn't call pending, so a skipped intro that still reaches normal got there
    // without this callback.
    void SkipIntro() override { ++skips; }
    std::function<void()> pending;
    int skips = 0;
};

TEST_F(RunStateFixture, LeavingDuringIntroReturnsToIdleAndDropsTheLateIntroCallback) {
    auto* chunk = Engine::SceneObject::Create("Intro")->AddComponent<HeldIntroChunk>();
    mode->nextIntroChunk = chunk;
    Prepare();
    Start();
    ASSERT_TRUE(InRun<InRunStateIntro>());
    EXPECT_EQ(ui.hides, 1);
    QuitToMenu();
    EXPECT_TRUE(InRun<InRunStateIdle>());
    // The chunk still holds the callback of the run that was left. Calling it must not push the
    // idle machine on to normal.
    chunk->pending(); // the sequence ends after the run was left
    EXPECT_TRUE(InRun<InRunStateIdle>());
    // The intro never finished while the run was live, so runStarted is absent although runEnded
    // is raised.
    EXPECT_THAT(events, ElementsAre("creatingRun", "runCreated", "runEnded"));

    mode->nextIntroChunk = nullptr;
    Prepare();
    Start();
    EXPECT_TRUE(InRun<InRunStateNormal>());
    // Covers the late callback as well: it was dropped silently, not refused by the state machine
    // with a log line.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().message;
}

TEST_F(RunStateFixture, NormalIntroWaitsForTheMenuAnimationAndTheIntroSequence) {
    auto* chunk = Engine::SceneObject::Create("Intro")->AddComponent<HeldIntroChunk>();
    mode->nextIntroChunk = chunk;
    Prepare();
    // Unlike Start, this leaves the main screen's animation callback pending, so the in-run
    // machine stays in idle until the test calls it.
    StartHeld();
    EXPECT_THAT(mainScreen.calls, ElementsAre("nav off animated", "buttons hidden animated"));
    EXPECT_TRUE(InRun<InRunStateIdle>());
    EXPECT_TRUE(mainCamera->enabled());
    mainScreen.pending();
    EXPECT_TRUE(InRun<InRunStateIntro>());
    // The in-game screen waits for the end of the sequence: still 0 shows here, 1 once the chunk's
    // callback has run.
    EXPECT_EQ(mode->screen.shows, 0);
    chunk->pending();
    EXPECT_EQ(mode->screen.shows, 1);
    EXPECT_TRUE(InRun<InRunStateNormal>());
    EXPECT_EQ(mode->lastLevel->runner.speed, 12.5f);
    EXPECT_TRUE(mode->lastLevel->runner.controller);
}

TEST_F(RunStateFixture, SkipIntroSkipsTheChunkAndStartsSlowedDownOnce) {
    auto* chunk = Engine::SceneObject::Create("Intro")->AddComponent<HeldIntroChunk>();
    mode->nextIntroChunk = chunk;
    Prepare();
    // Asked for after Prepare but before the start. The runner hears of it at once, while the
    // chunk's count is checked after the menu animation has ended.
    runState->SkipIntro();
    EXPECT_EQ(mode->lastLevel->runner.introSkips, 1);
    StartHeld();
    mainScreen.pending();
    EXPECT_EQ(chunk->skips, 1);
    EXPECT_EQ(mode->screen.shows, 1);
    EXPECT_TRUE(InRun<InRunStateNormal>());
    EXPECT_TRUE(camera->machine().GetState<Camera::CameraRunState>()->transitionSkipped());
    // The skip applies to one start; the intro kind is back to Normal by now.
    EXPECT_EQ(runState->intro(), RunIntro::Normal);
}

TEST_F(RunStateFixture, ChallengeIntroHidesMenuInstantlyAndRunsUnderItsCountdown) {
    Prepare();
    FakeIngameScreen challengeIngame;
    // The screen is passed by address and turns up unchanged in the shown entry below, so it has
    // to outlive the countdown.
    runState->SetChallengeIntro("HeaderKey", "SubKey", "Icons/Events/Challenge", &challengeIngame);
    Start();
    EXPECT_THAT(mainScreen.calls, ElementsAre("nav off instant", "buttons hidden instant"));
    ASSERT_EQ(challengeScreen.shown.size(), 1u);
    EXPECT_EQ(challengeScreen.shown[0].headerKey, "HeaderKey");
    EXPECT_EQ(challengeScreen.shown[0].subHeaderKey, "SubKey");
    EXPECT_EQ(challengeScreen.shown[0].ingameScreen, &challengeIngame);
    EXPECT_TRUE(InRun<InRunStateIntro>());
    // The state is still the intro, yet the run may already update, so the runner moves while the
    // countdown is on screen.
    EXPECT_TRUE(runState->ingameMachine().GetState<InRunStateIntro>()->canUpdateRun());
    EXPECT_EQ(camera->machine().currentState(), camera->machine().GetState<Camera::CameraRunState>());
    // The base scale stays at 1; the change of pace comes in as a single modifier.
    EXPECT_EQ(gameTime.baseTimeScale().value(), 1.0f);
    ASSERT_EQ(gameTime.modifiers.size(), 1u);
    EXPECT_EQ(gameTime.modifiers[0], (std::pair<float, float>{0.0f, 3.0f}));
    EXPECT_EQ(mode->lastLevel->runner.speed, 12.5f);

    // The countdown's callback, not an intro sequence, ends this intro and raises runStarted.
    challengeScreen.shown[0].onCountdownFinished();
    EXPECT_TRUE(InRun<InRunStateNormal>());
    EXPECT_EQ(events.back(), "runStarted");

    // The next start is a normal one again.
    QuitToMenu();
    // Forgets the instant calls of the challenge start, so the list below shows the second start
    // alone.
    mainScreen.calls.clear();
    Prepare();
    Start();
    EXPECT_THAT(mainScreen.calls, ElementsAre("nav off animated", "buttons hidden animated"));
    EXPECT_EQ(challengeScreen.shown.size(), 1u);
}

TEST_F(RunStateFixture, ResumedRunWithoutIntroChunkStartsBehindThePauseScreen) {
    camera->SetGameCamerasActiveOverride(false);
    ui.screen = nullptr; // no main screen: the run starts at once
    Prepare();
    Start();
    EXPECT_TRUE(InRun<InRunStateNormal>());
    EXPECT_EQ(mode->screen.pauses, 1);
    EXPECT_FALSE(mainCamera->enabled()); // the override still holds
    // Lifts the override. The value becomes nullopt, meaning no override at all, and the main
    // camera comes back on.
    mode->screen.pendingPause();
    EXPECT_EQ(camera->gameCamerasActiveOverride(), std::nullopt);
    EXPECT_TRUE(mainCamera->enabled());
}

TEST_F(RunStateFixture, RequestsOutsideTheirStatesChangeNothing) {
    Prepare();
    runState->Revive(); // idle: nothing, not even a log line
    EXPECT_TRUE(InRun<InRunStateIdle>());
    EXPECT_TRUE(log.lines.empty());

    // Entering from anything but the menu does nothing: loading cannot even
    // reach the run state.
    Start();
    runState->Revive(); // normal: nothing
    EXPECT_TRUE(InRun<InRunStateNormal>());
    EXPECT_TRUE(log.lines.empty());
    runState->PauseRun();
    // The first pause is a listed transition and logs nothing, so the single line below belongs to
    // this second request.
    runState->PauseRun(); // pause -> pause is not in the table
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].tag, "StateMachine:InRunState");
    EXPECT_EQ(log.lines[0].message,
              "An invalid transition was requested: InRunStatePause -> InRunStatePause. The request has been ignored.");
}

TEST_F(RunStateFixture, PreloadReplacesAPreparedRunWithoutRunEnded) {
    auto first = Prepare();
    // Taken before the second Prepare, after which lastLevel refers to the new run's level.
    FakeLevel* firstLevel = mode->lastLevel.get();
    auto second = Prepare();
    EXPECT_EQ(runState->finishedRun(), first.get());
    EXPECT_EQ(runState->currentRun(), second.get());
    EXPECT_TRUE(first->ended());
    EXPECT_EQ(firstLevel->destroys, 1);
    // The first run is marked ended and its level destroyed, but no runEnded stands between the
    // two pairs.
    EXPECT_THAT(events, ElementsAre("creatingRun", "runCreated", "creatingRun", "runCreated"));
    // The replaced run's runner no longer kills the current run.
    Start();
    // On the current level's runner this same signal would enter the death state.
    firstLevel->runner.death.Publish(Character::CollisionType::None);
    EXPECT_TRUE(InRun<InRunStateNormal>());
    EXPECT_THROW(runState->PreloadGameLevel(nullptr, {}), Engine::ArgumentNullError);
}

TEST_F(RunStateFixture, LeavingCountsMissedCoinBagsAtTheRunnersPosition) {
    Engine::SceneObject* runnerObject = Engine::SceneObject::Create("Runner");
    runnerObject->transform()->setPosition(Engine::Vector3(1.0f, 2.0f, 42.0f));
    auto run = Prepare();
    // Must follow Prepare, which makes the level that lastLevel refers to.
    mode->lastLevel->runner.at = runnerObject->transform();
    auto* data = dynamic_cast<RunData*>(run->runData());
    ASSERT_NE(data, nullptr);
    Engine::SceneObject* behind = Engine::SceneObject::Create("BagBehind");
    behind->transform()->setPosition(Engine::Vector3(0.0f, 0.0f, 41.0f));
    Engine::SceneObject* ahead = Engine::SceneObject::Create("BagAhead");
    ahead->transform()->setPosition(Engine::Vector3(0.0f, 0.0f, 43.0f));
    data->CoinBagSpawn(behind->transform());
    data->CoinBagSpawn(ahead->transform());
    Start();
    EndToGameOver();
    // The runner stands at z 42. The bag at 41 is behind it and counts as missed, the one at 43 is
    // still ahead and doesn't.
    EXPECT_EQ(data->missedCoinBags(), 1);
    EXPECT_FALSE(mainCamera->enabled());
}

} // namespace
} // namespace Vellgate::Tests
