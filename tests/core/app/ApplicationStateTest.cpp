/*
 * Checks how ApplicationState comes to life on first use, follows pause, focus and quit, and stays
 * gone once its object is destroyed. Notifications are posted to the frame loop of the fixture's
 * runtime, and a frame is run before the results are read. The state behind the static calls
 * outlives a test, which is why the fixture resets it before and after each one. Apart from the
 * last test, which needs the engine absent, a test has to call Play before its first use of the
 * class.
 */
#include "AppFixture.h"
#include "engine/base/Errors.h"

namespace Vellgate::Core::App::Testing {
namespace {

using ApplicationStateTest = AppTest;

TEST_F(ApplicationStateTest, FirstUseMakesOneKeptObject) {
    Play();
    EXPECT_EQ(ApplicationState::existing(), nullptr);
    auto a = ApplicationState::paused().Subscribe([] {});
    auto* first = ApplicationState::existing();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sceneObject()->name(), "ApplicationState");
    auto b = ApplicationState::quit().Subscribe([] {});
    EXPECT_FALSE(ApplicationState::isPaused());

    // The load replaces the other scenes, so an object living in an ordinary scene would be gone
    // and the next use would have to make a second one.
    ChangeScene("Scenes/Next");
    auto c = ApplicationState::focused().Subscribe([] {});

    EXPECT_EQ(ApplicationState::existing(), first);
    EXPECT_EQ(CountObjects("ApplicationState"), 1);
}

TEST_F(ApplicationStateTest, NotificationsRaiseExactlyTheirEvent) {
    // The rows build on each other, as one run of the engine serves them in order: PauseFalse
    // expects focus to be still true from the start, and FocusTrue relies on the pause having
    // ended two rows earlier. Moving a row changes the expected columns.
    struct Case {
        const char* name;
        bool isPause;
        bool value;
        const char* expected;
        bool pausedAfter;
        bool focusAfter;
    } cases[] = {
        {"PauseTrue", true, true, "paused", true, true},
        {"PauseFalse", true, false, "resumed", false, true},
        {"FocusFalse", false, false, "unfocused", false, false},
        {"FocusTrue", false, true, "focused", false, true},
    };
    Play();
    EXPECT_TRUE(ApplicationState::hasFocus()); // before any notification
    std::vector<std::string> raised;
    auto record = [&raised](const char* what) { return [&raised, what] { raised.push_back(what); }; };
    auto s1 = ApplicationState::paused().Subscribe(record("paused"));
    auto s2 = ApplicationState::resumed().Subscribe(record("resumed"));
    auto s3 = ApplicationState::focused().Subscribe(record("focused"));
    auto s4 = ApplicationState::unfocused().Subscribe(record("unfocused"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        if (c.isPause) _runtime->loop().PostPause(c.value);
        else _runtime->loop().PostFocus(c.value);
        Frames(1);
        EXPECT_EQ(raised, (std::vector<std::string>{c.expected}));
        EXPECT_EQ(ApplicationState::isPaused(), c.pausedAfter);
        EXPECT_EQ(ApplicationState::hasFocus(), c.focusAfter);
    }
}

TEST_F(ApplicationStateTest, StateIsUpdatedBeforeListenersAndOneListenerMayServeBoth) {
    Play();
    std::vector<bool> seen;
    // Reads the flag from inside the event. If the flag changed only after the listeners ran, the
    // two posts would give false, true instead of true, false.
    auto listener = [&seen] { seen.push_back(ApplicationState::isPaused()); };
    auto a = ApplicationState::paused().Subscribe(listener);
    auto b = ApplicationState::resumed().Subscribe(listener);
    _runtime->loop().PostPause(true);
    _runtime->loop().PostPause(false);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ApplicationStateTest, QuitThenGoneForGood) {
    Play();
    std::vector<bool> quittingDuringQuit;
    auto q = ApplicationState::quit().Subscribe([&] { quittingDuringQuit.push_back(ApplicationState::isQuitting()); });
    _runtime->loop().Quit();
    Frames(1);
    EXPECT_EQ(quittingDuringQuit, (std::vector<bool>{false}));
    EXPECT_FALSE(ApplicationState::isQuitting()); // still there until the engine destroys it

    // The engine tears the object down; whoever asks afterwards must not revive it.
    auto* object = ApplicationState::existing()->sceneObject();
    _runtime->scenes().Destroy(object);
    // The destroy is deferred; without this call the object would still exist when the checks
    // below run.
    _runtime->scenes().RunDeferredDestroys();
    // Earlier messages are dropped so that the four counted below come from the uses after the
    // teardown.
    _messages.clear();

    EXPECT_TRUE(ApplicationState::isQuitting());
    auto late = ApplicationState::paused().Subscribe([] { FAIL() << "never raised"; });
    EXPECT_FALSE(ApplicationState::isPaused());
    EXPECT_FALSE(ApplicationState::hasFocus());
    EXPECT_EQ(ApplicationState::existing(), nullptr);
    EXPECT_EQ(CountObjects("ApplicationState"), 0);
    ASSERT_EQ(_messages.size(), 4u); // one warning per use
    for (const auto& m : _messages) {
        EXPECT_EQ(m.text, "[ApplicationState] Cannot create instance while quitting");
        EXPECT_EQ(m.type, Engine::LogType::Warning);
    }
}

TEST_F(ApplicationStateTest, ShutdownDestructionAlsoEndsIt) {
    Play();
    auto a = ApplicationState::paused().Subscribe([] {});
    Frames(1);
    // Destroyed without a quit notice (the engine shut down): nothing may
    // re-create it while the rest of the world is torn down.
    _runtime->scenes().DestroyAll();
    EXPECT_TRUE(ApplicationState::isQuitting());
    EXPECT_EQ(CountObjects("ApplicationState"), 0);
}

TEST_F(ApplicationStateTest, RemovingListenersIsHarmless) {
    Play();
    int calls = 0;
    auto s = ApplicationState::paused().Subscribe([&] { ++calls; });
    Engine::Subscription never;
    never.Unsubscribe(); // never added
    s.Unsubscribe();
    s.Unsubscribe();
    // A real pause has to be raised after the removals; otherwise zero calls would prove nothing.
    _runtime->loop().PostPause(true);
    Frames(1);
    EXPECT_EQ(calls, 0);
}

// Play is not called, so there is no runtime. An error of another type is not caught in
// expectFails and fails the test as well.
TEST_F(ApplicationStateTest, OutsidePlayModeEveryUseFails) {
    auto expectFails = [](auto use) {
        try {
            use();
            ADD_FAILURE() << "no error";
        } catch (const Engine::InvalidOperationError& e) {
            EXPECT_STREQ(e.what(), "Can only be used in play mode");
        }
    };
    expectFails([] { (void)ApplicationState::isPaused(); });
    expectFails([] { (void)ApplicationState::isQuitting(); });
    expectFails([] { auto s = ApplicationState::quit().Subscribe([] {}); });
}

} // namespace
} // namespace Vellgate::Core::App::Testing
