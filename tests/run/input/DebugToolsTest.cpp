/*
 * Checks three input debugging tools that do not depend on each other: a logger that turns pointer
 * events into a list of input actions, static controls that step the engine and game time scales,
 * and a small swipe game with a score. The logger is fed by calling its handlers directly, and the
 * swipe game runs on the headless frame clock. The time scales, preferences and random source are
 * shared state, so the tests set them up themselves, and the scales and preferences are put back
 * afterwards.
 */
#include "core/values/EventVariableFloat.h"
#include "engine/base/Random.h"
#include "engine/loop/Time.h"
#include "engine/prefs/MemoryPrefsStorage.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/PointerEventData.h"
#include "run/input/DebugTimeControls.h"
#include "run/input/InputHandler.h"
#include "run/input/InputLogger.h"
#include "run/input/InputTestScreen.h"
#include "run/level/GameTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Run::Input;
using Engine::SceneObject;

// ---- input logger ------------------------------------------------------------------

class InputLoggerTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the runtime before the scene object, and
    // the handler before the logger that dereferences it.
    InputLoggerTest() : handler(SceneObject::Create("Input")->AddComponent<InputHandler>()), logger(*handler) {}

    // Press and current position start out equal, as for a pointer that has just gone down.
    static Engine::PointerEventData Pointer(int id, Engine::Vector2 at) {
        Engine::PointerEventData data;
        data.pointerId = id;
        data.position = at;
        data.pressPosition = at;
        return data;
    }

    Engine::Runtime runtime;
    InputHandler* handler;
    InputLogger logger;
};

TEST_F(InputLoggerTest, ASwipeIsLoggedWhenItsDragEndsATapAtOnce) {
    Engine::PointerEventData swipe = Pointer(1, {100, 100});
    logger.OnPointerDown(swipe);
    logger.OnPointerPosition(swipe, {100, 140});
    swipe.position = {100, 180};
    logger.OnPointerPosition(swipe, {100, 180});
    // The swipe is only remembered here. The action is added on pointer up, when the end position
    // is known.
    logger.OnSwipe(swipe, SwipeDirection::Up);
    EXPECT_TRUE(logger.inputActions().empty());
    logger.OnPointerUp(swipe);
    ASSERT_EQ(logger.inputActions().size(), 1u);
    const InputLogger::InputAction& logged = logger.inputActions()[0];
    EXPECT_EQ(logged.swipeDirection, SwipeDirection::Up);
    EXPECT_EQ(logged.startPosition, Engine::Vector3(100, 100, 0));
    EXPECT_EQ(logged.endPosition, Engine::Vector3(100, 180, 0));
    // Only the two OnPointerPosition calls count; the press itself is not among the positions.
    EXPECT_EQ(logged.inputPositions.size(), 2u);

    const Engine::PointerEventData tap = Pointer(2, {50, 50});
    logger.OnPointerDown(tap);
    logger.OnTap(tap, TapInput::SingleTap);
    ASSERT_EQ(logger.inputActions().size(), 2u);
    // Newest first: the tap is now at index 0 and the swipe has moved to index 1. No pointer up
    // was needed.
    EXPECT_EQ(logger.inputActions()[0].tapInput, TapInput::SingleTap);
}

TEST_F(InputLoggerTest, KeepsTheFiftyNewest) {
    for (int i = 0; i < 60; ++i) {
        // The x position carries the running number, so the entries that survive can be told
        // apart.
        const Engine::PointerEventData data = Pointer(i, {static_cast<float>(i), 0});
        logger.OnPointerDown(data);
        logger.OnPointerUp(data);
    }
    ASSERT_EQ(logger.inputActions().size(), 50u);
    // Of 0 to 59 the ten oldest, 0 to 9, are dropped, which leaves 59 at the front and 10 at the
    // back. A press and release with neither swipe nor tap is logged as well.
    EXPECT_EQ(logger.inputActions().front().startPosition.x, 59.0f);
    EXPECT_EQ(logger.inputActions().back().startPosition.x, 10.0f);
    EXPECT_EQ(logger.dpi(), handler->screenDpi());
}

// ---- time controls -------------------------------------------------------------------

TEST(DebugTimeControlsTest, ScalesNeverGoBelowZero) {
    Engine::Runtime runtime;
    // Smaller than one step, so the decrease would end below zero without the clamp.
    Engine::Time::setTimeScale(0.05f);
    DebugTimeControls::DecreaseTimescale();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    DebugTimeControls::IncreaseTimescaleMore();
    DebugTimeControls::IncreaseTimescale();
    // Counted from the clamped 0, the large and the small step add up to 0.6. Had the scale gone
    // negative, the sum would be lower.
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.6f);
    DebugTimeControls::DecreaseTimescaleMore();
    DebugTimeControls::DecreaseTimescaleMore();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    DebugTimeControls::DefaultTimescale();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    // The game's time scale is separate from the engine's and starts just above zero for the same
    // reason.
    Vellgate::Run::Level::GameTime gameTime(0.05f);
    DebugTimeControls::InitializeType([&gameTime] { return &gameTime; });
    DebugTimeControls::DecreaseGameTimescale();
    EXPECT_EQ(gameTime.baseTimeScale().value(), 0.0f);
    DebugTimeControls::IncreaseGameTimescale();
    EXPECT_FLOAT_EQ(gameTime.baseTimeScale().value(), 0.1f);
    DebugTimeControls::ZeroGameTimescale();
    EXPECT_EQ(gameTime.baseTimeScale().value(), 0.0f);
    DebugTimeControls::DefaultGameTimescale();
    EXPECT_EQ(gameTime.baseTimeScale().value(), 1.0f);
    // The installed function refers to the local gameTime, so it must be removed before this test
    // returns.
    DebugTimeControls::ResetForTests();
    // The engine's time scale is static and would otherwise carry over into other tests.
    Engine::Time::Reset();
}

// ---- input test screen -----------------------------------------------------------------

class InputTestScreenTest : public ::testing::Test {
protected:
    InputTestScreenTest() {
        // Preferences are kept in memory, so a high score never touches real storage.
        Engine::PlayerPrefs::Install(
            std::make_shared<Engine::PlayerPrefs>(std::make_shared<Engine::MemoryPrefsStorage>()));
        // A fixed seed makes the sequence of arrows the same on every run.
        Engine::Random::ResetShared(4);
        SceneObject* root = SceneObject::Create("InputTest");
        screen = root->AddComponent<InputTestScreen>();
        for (const char* name : {"Up", "Down", "Left", "Right"})
            screen->_directions.push_back(SceneObject::Create(name, root->transform()));
        screen->_gameOver = SceneObject::Create("GameOver", root->transform());
        screen->_scoreText = SceneObject::Create("Score", root->transform())->AddComponent<Engine::Label>();
        screen->_highScoreText = SceneObject::Create("HighScore", root->transform())->AddComponent<Engine::Label>();
        screen->_gameOverReason = SceneObject::Create("Reason", root->transform())->AddComponent<Engine::Label>();
    }
    ~InputTestScreenTest() override { Engine::PlayerPrefs::ResetForTests(); }

    int ArrowsShown() const {
        int shown = 0;
        for (SceneObject* arrow : screen->_directions)
            shown += arrow->activeSelf() ? 1 : 0;
        return shown;
    }
    // Reads the direction the screen has picked, so tests need not know what the seed yields. The
    // cast relies on the index matching the enum's values.
    SwipeDirection Expected() const { return static_cast<SwipeDirection>(screen->randomDirectionIndex()); }
    // Frames of the headless clock, 1/60 s each.
    void Seconds(float seconds) { runtime.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Engine::Runtime runtime;
    InputTestScreen* screen;
};

TEST_F(InputTestScreenTest, ArrowsComeEveryTickAndEachCorrectSwipeShortensIt) {
    // New scene objects start out active, so the arrows are hidden to let the count begin at zero.
    for (SceneObject* arrow : screen->_directions)
        arrow->SetActive(false);
    screen->PlayAgain();
    // 57 frames, just short of the first tick at 1 second. The next 6 frames bring it to 1.05
    // seconds and past the tick.
    Seconds(0.95f);
    EXPECT_EQ(ArrowsShown(), 0);
    Seconds(0.1f);
    EXPECT_EQ(ArrowsShown(), 1);

    screen->OnSwipe(Expected());
    EXPECT_EQ(screen->score(), 1);
    EXPECT_EQ(screen->_scoreText->text(), "Score: 1");
    // A correct swipe takes 0.01 off the tick, from 1 to 0.99 seconds, and hides the arrow until
    // the next tick.
    EXPECT_FLOAT_EQ(screen->tickSpeed(), 0.99f);
    EXPECT_EQ(ArrowsShown(), 0);

    // Enough for one tick of 0.99 seconds, which shows the next arrow. Nothing was due in between,
    // so the round goes on.
    Seconds(1.0f);
    EXPECT_EQ(ArrowsShown(), 1);
    EXPECT_TRUE(screen->isRunning());
    // The following tick finds that arrow unanswered and ends the round.
    Seconds(1.0f);
    EXPECT_FALSE(screen->isRunning());
    EXPECT_EQ(screen->_gameOverReason->text(), "No input detected for 0.99 seconds");
    EXPECT_TRUE(screen->_gameOver->activeSelf());
    EXPECT_EQ(ArrowsShown(), 0);
}

TEST_F(InputTestScreenTest, AWrongSwipeLosesAndTheHighScoreIsWrittenOnlyWhenBeaten) {
    Engine::PlayerPrefs::current().SetInt(InputTestScreen::HighScoreKey, 5);
    // The screen writes this label as "Highscore: " with a small s, so finding this exact text
    // later shows that it was left alone.
    screen->_highScoreText->setText("HighScore: 5");
    screen->PlayAgain();
    Seconds(1.05f);
    screen->OnSwipe(Expected());
    Seconds(1.0f);
    const SwipeDirection expected = Expected();
    // Any direction but the expected one will do: Down when Up is expected, otherwise Up.
    const SwipeDirection wrong = expected == SwipeDirection::Up ? SwipeDirection::Down : SwipeDirection::Up;
    screen->OnSwipe(wrong);
    EXPECT_FALSE(screen->isRunning());
    EXPECT_EQ(screen->_gameOverReason->text(), std::string("Detected swipe: ") + SwipeDirectionName(wrong) +
                                                   "\nExpected swipe: " + SwipeDirectionName(expected));
    // The round scored 1, which does not beat 5, so neither the stored value nor the label
    // changes.
    EXPECT_EQ(Engine::PlayerPrefs::current().GetInt(InputTestScreen::HighScoreKey), 5);
    EXPECT_EQ(screen->_highScoreText->text(), "HighScore: 5");

    Engine::PlayerPrefs::current().SetInt(InputTestScreen::HighScoreKey, 0);
    // A new round hides the game over panel and counts from zero again. With the old point carried
    // over, the high score below would be 2.
    screen->PlayAgain();
    EXPECT_FALSE(screen->_gameOver->activeSelf());
    Seconds(1.05f);
    screen->OnSwipe(Expected());
    // Long enough for two ticks: one shows an arrow, the next ends the round because nobody
    // swiped.
    Seconds(2.1f);
    EXPECT_FALSE(screen->isRunning());
    EXPECT_EQ(Engine::PlayerPrefs::current().GetInt(InputTestScreen::HighScoreKey), 1);
    EXPECT_EQ(screen->_highScoreText->text(), "Highscore: 1");
}

} // namespace
