// The hack-ball screen's tap-to-throw timing game on unscaled time, with
// taps from scripted input: what the arrow's distance is at the end of the
// game, which input counts as a tap, and when pausing comes back.

#include "ChallengeHudFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/CanvasGroup.h"
#include "interactables/ThrowHackBallData.h"
#include "ui/run/challenges/HackBallIngameScreen.h"

#include <cmath>

namespace Vellgate::Tests {
namespace {

using UI::Run::Challenges::HackBallIngameScreen;

class HackBallTimingGameTest : public ChallengeHudFixture {
protected:
    HackBallTimingGameTest() {
        Engine::RectTransform& root = Element("HackBallIngameScreen");
        screen = root.sceneObject()->AddComponent<HackBallIngameScreen>();
        screen->_arrowRoot = &Element("Arrow", &root);
        screen->_quickTimeEventCanvasGroup = Element("Game", &root).sceneObject()->AddComponent<Engine::CanvasGroup>();
        screen->_fadeInDuration = 0.25f; // 16 frames
        data.sliderDuration = 0.5f;      // 32 frames a sweep
        data.amountOfLoops = 2;
    }

    // Runs the game to its end (at most limit frames); the frames it took.
    int Play(int limit = 400) {
        ended = false;
        Engine::Routine game = screen->StartQuickTimeEvent(data);
        handle = screen->StartRoutine(std::move(game));
        int frames = 0;
        while (handle.IsRunning() && frames < limit) {
            runtime.RunFrame();
            ++frames;
        }
        ended = !handle.IsRunning();
        return frames;
    }
    void Press(int frame, int pointerId) {
        input.Add(frame, Engine::PointerEvent{pointerId, Engine::PointerPhase::Down, {100.0f, 100.0f}});
    }
    void Release(int frame, int pointerId) {
        input.Add(frame, Engine::PointerEvent{pointerId, Engine::PointerPhase::Up, {100.0f, 100.0f}});
    }
    static int Now() { return Engine::Time::frameCount(); }

    Engine::ScriptedInputSource input{160.0f};
    Engine::InputSystem inputSystem{runtime.loop(), &input};
    HackBallIngameScreen* screen = nullptr;
    Interactables::ThrowHackBallData data;
    Engine::RoutineHandle handle;
    bool ended = false;
};

TEST_F(HackBallTimingGameTest, WithoutATapTheSweepsRunOutAndTheArrowCountsAsTheLimit) {
    Play();
    ASSERT_TRUE(ended);
    EXPECT_FALSE(screen->tapped());
    EXPECT_EQ(screen->GetArrowAbsoluteXPosition(), 200.0f);
    EXPECT_FALSE(screen->quickTimeEventAcceptingInput());
}

// The game's taps by when and how they come, in frames after its start.
TEST_F(HackBallTimingGameTest, ANewTouchOrPressTapsAndAHeldFingerTapsOnce) {
    struct Case {
        const char* what;
        int pointerId;    // -1: the mouse
        int downAt;       // frames after the start
        float distanceAt; // the arrow's distance at the end (negative: any below the limit)
        int endsBy;       // the game has ended by then: a tap in the fade-in waits for its end
    };
    const Case cases[] = {
        {"a touch during the fade-in ends the game at the arrow's start", 0, 3, 200.0f, 16 + 2},
        {"a primary press during the fade-in", Engine::MousePointerId, 3, 200.0f, 16 + 2},
        {"a touch halfway through the first sweep", 0, 16 + 16, -1.0f, 16 + 16 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int start = Now() + 1;
        Press(start + c.downAt, c.pointerId);
        const int frames = Play();
        ASSERT_TRUE(ended);
        EXPECT_TRUE(screen->tapped());
        EXPECT_LE(frames, c.endsBy) << "the tap ends the game";
        if (c.distanceAt >= 0.0f) EXPECT_EQ(screen->GetArrowAbsoluteXPosition(), c.distanceAt);
        else EXPECT_LT(screen->GetArrowAbsoluteXPosition(), 60.0f) << "near the centre halfway through a sweep";
        Release(Now() + 1, c.pointerId);
        Frames(2);
    }
}

TEST_F(HackBallTimingGameTest, AFingerHeldFromBeforeTheGameDoesNotTapButASecondFingerDoes) {
    Press(Now() + 1, 0);
    Frames(2); // held before the game starts
    const int start = Now() + 1;
    Press(start + 40, 1);
    const int frames = Play();
    ASSERT_TRUE(ended);
    EXPECT_TRUE(screen->tapped());
    EXPECT_GE(frames, 40) << "the held finger did not tap";
    EXPECT_LE(frames, 42);

    // Both fingers stay down: the next game is not tapped by them.
    Play();
    EXPECT_FALSE(screen->tapped());
    EXPECT_EQ(screen->GetArrowAbsoluteXPosition(), 200.0f);
}

// Pausing is blocked while the game runs and for 0.2 s of unscaled time
// after it, also in slow motion.
TEST_F(HackBallTimingGameTest, PausingComesBackAFifthOfASecondAfterTheGame) {
    Engine::Time::setTimeScale(0.1f);
    Press(Now() + 1 + 20, 0);
    Play();
    ASSERT_TRUE(ended);
    EXPECT_FALSE(screen->canPause());
    Frames(FramesOf(0.2f) - 2);
    EXPECT_FALSE(screen->canPause());
    Frames(3);
    EXPECT_TRUE(screen->canPause());
}

} // namespace
} // namespace Vellgate::Tests
