// The challenge game-over screen: how a result reads (header, score panel,
// next goal, XP), the argument errors, and the screen's own behaviour over
// a showing (expiry, the play button's refreshes, the back key) with the
// screen's parts built by hand and its services given through its type
// providers.

#include "ui/run/challenges/ChallengeGameOverScreen.h"

#include "../../../run/MemorySaveGame.h"
#include "ChallengeHudFixture.h"
#include "TestStrings.h"
#include "analytics/ISoftCurrencyAnalytics.h"
#include "economy/CoinParameters.h"
#include "economy/EnergyCurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "engine/base/Subscription.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "online/IDateTimeProvider.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/Countdown.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/run/challenges/ChallengeHeader.h"
#include "ui/run/challenges/ChallengeScoreInformation.h"
#include "ui/run/challenges/ChallengeScoreInformationContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vellgate::Tests {
namespace {

using UI::Run::Challenges::ChallengeCompletionState;
using UI::Run::Challenges::ChallengeGameOverScreen;
using UI::Run::Challenges::ChallengeHeader;
using UI::Run::Challenges::ChallengeScoreInformation;
using UI::Run::Challenges::ChallengeScoreInformationContainer;
using Mode = UI::Run::Challenges::GameOverScreenInternal::ChallengeGameMode;

// Time stands still unless a test assigns now. Running frames does not move it, which keeps waits
// counted in frames apart from periods measured against the clock.
class FixedClock final : public Online::IDateTimeProvider {
public:
    Engine::DateTime utcNow() const override { return now; }
    Engine::DateTime now{2024, 3, 6, 12, 0, 0, Engine::DateTimeKind::Utc};
};

// The wallet is built with an analytics service. This one ignores what it is told, so earning
// currency has no effect outside the wallet.
class NoEarnings final : public Analytics::ISoftCurrencyAnalytics {
public:
    void SoftCurrencyEarned(std::string_view, std::span<const Economy::CurrencyItem>) override {}
    void SoftCurrencySpend(std::string_view, std::string_view, std::span<const Economy::CurrencyItem>) override {}
};

// The screen's life-cycle steps, as the UI system calls them.
class ScreenProbe final : public ChallengeGameOverScreen {
public:
    using ChallengeGameOverScreen::BackButtonPressed;
    using ChallengeGameOverScreen::Hid;
    using ChallengeGameOverScreen::Hiding;
    using ChallengeGameOverScreen::Loaded;
    using ChallengeGameOverScreen::Showed;
    using ChallengeGameOverScreen::Showing;
};

// Offers builders for the screen's parts. The colours are members because the components keep
// plain pointers to them, which must stay valid for the whole test.
class ChallengeGameOverScreenTest : public ChallengeHudFixture {
protected:
    ChallengeGameOverScreenTest() {
        // Three clearly different colours for the setters. The tests compare the address of the
        // asset and not its channels, so two assets of equal colour would still be told apart.
        crashedColor._value = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        normalColor._value = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        completedColor._value = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    }

    // Makes a new element with the given name, adds the component to it and returns a reference.
    // The scene object owns the component, so the reference is good only as long as that object
    // lives.
    template <class T>
    T& Part(const std::string& name, Engine::Transform* parent = nullptr) {
        return *Element(name, parent).sceneObject()->template AddComponent<T>();
    }
    // Fills in what setting a score, a goal or a reward touches. The transforms for the sliding
    // panels stay unset; the reveal test adds the one it needs.
    ChallengeScoreInformationContainer& Container() {
        auto& container = Part<ChallengeScoreInformationContainer>("Panels");
        container._currentScoreHeader = &Part<Engine::Label>("ScoreHeader");
        container._currentScoreLabel = &Part<Engine::Label>("Score");
        container._currentScoreColorSetter =
            container._currentScoreLabel->sceneObject()->AddComponent<UI::Core::SetGraphicColor>();
        container._crashedColor = &crashedColor;
        container._notCrashedColor = &normalColor;
        container._currentMedalImage = &Part<Engine::Image>("Medal");
        container._newBestLabel = &Part<Engine::Image>("NewBest");
        container._crashedSprite = "Medals/Crashed";
        // The goal and reward panels are objects of their own, so each can be switched on and off
        // without the other.
        container._nextGoalContainer = Element("Goal").sceneObject();
        container._nextGoalLabel = &Part<Engine::Label>("GoalText");
        container._nextMedalImage = &Part<Engine::Image>("NextMedal");
        container._rewardContainer = Element("Reward").sceneObject();
        container._rewardAmount = &Part<Engine::Label>("RewardAmount");
        return container;
    }

    TestStrings strings;
    UI::Core::ColorAsset crashedColor;
    UI::Core::ColorAsset normalColor;
    UI::Core::ColorAsset completedColor;
};

TEST_F(ChallengeGameOverScreenTest, TheScoreReadsByHowTheRunEndedAndTheKind) {
    struct Row {
        ChallengeCompletionState state;
        Mode mode;
        const LiveOps::Events::IMedal* medal;
        // The score handed in. A crashed run does not show it: a time trial shows -:- and the
        // other two kinds show 0.
        std::string score;
        std::string shownScore;
        std::string header;
        bool crashedColour;
        std::string medalSprite;
        bool newBest;
    };
    using S = ChallengeCompletionState;
    const Row rows[] = {
        {S::Crashed, Mode::TimeTrial, &gold, "1:05", "-:-", "ChallengeGameOverHeaderTimeTrial", true, "Medals/Crashed",
         false},
        {S::Crashed, Mode::GoldRush, &gold, "250", "0", "ChallengeGameOverHeaderGoldRush", true, "Medals/Crashed",
         false},
        {S::Crashed, Mode::HackAttack, nullptr, "3", "0", "ChallengeGameOverHeaderHackAttack", true, "Medals/Crashed",
         false},
        {S::Completed, Mode::GoldRush, &gold, "250", "250", "ChallengeGameOverHeaderGoldRush", false, "Medals/Gold",
         false},
        // A completed run whose score reached no goal wears the crashed sprite.
        {S::Completed, Mode::TimeTrial, nullptr, "1:05", "1:05", "ChallengeGameOverHeaderTimeTrial", false,
         "Medals/Crashed", false},
        {S::NewBest, Mode::HackAttack, &silver, "7", "7", "ChallengeGameOverHeaderHackAttack", false, "Medals/Silver",
         true},
    };
    ChallengeScoreInformationContainer& container = Container();
    ChallengeScoreInformation information(container, strings);
    // One object takes all the rows in turn, so each call has to replace what the one before it
    // left, such as the crashed colour when the first completed run follows.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.header + " " + row.score);
        // Crashing outranks the medal: the first two rows pass gold and still expect the crashed
        // sprite.
        information.SetScore(row.score, row.medal, row.state, row.mode);
        EXPECT_EQ(container._currentScoreLabel->text(), row.shownScore);
        EXPECT_EQ(container._currentScoreHeader->text(), row.header);
        EXPECT_EQ(container._currentScoreColorSetter->color(), row.crashedColour ? &crashedColor : &normalColor);
        EXPECT_EQ(container._currentMedalImage->sprite(), row.medalSprite);
        EXPECT_EQ(container._newBestLabel->sceneObject()->activeSelf(), row.newBest);
    }
}

TEST_F(ChallengeGameOverScreenTest, TheHeaderFollowsTheStateAndBadValuesNameTheirArgument) {
    // The header is wired by hand with a key for each text. The expected titles below are the key
    // names themselves, so a mixed-up pair shows at once.
    auto& header = Part<ChallengeHeader>("Header");
    header._headerLabel = &Part<Engine::Label>("Title");
    header._subTitleLabel = &Part<Engine::Label>("SubTitle");
    header._subTitleColorSetter = header._subTitleLabel->sceneObject()->AddComponent<UI::Core::SetGraphicColor>();
    header._subTitleCompletedColor = &completedColor;
    header._subTitleCrashedColor = &crashedColor;
    header._newPersonalBestHeaderIdKey = Localization::StringIDKey("BestHeader");
    header._newPersonalBestSubTitleIdKey = Localization::StringIDKey("BestSub");
    header._completedHeaderIdKey = Localization::StringIDKey("DoneHeader");
    header._completedSubTitleIdKey = Localization::StringIDKey("DoneSub");
    header._crashedHeaderIdKey = Localization::StringIDKey("CrashHeader");
    header._crashedSubTitleIdKey = Localization::StringIDKey("CrashSub");
    // The strings are handed over before the first state is set, since setting a state puts text
    // into both labels.
    header.Initialize(strings);
    struct Row {
        ChallengeCompletionState state;
        const char* title;
        const char* subTitle;
        UI::Core::ColorAsset* colour;
    };
    // A new best and a plain completion share the completed colour and differ only in their texts.
    const Row rows[] = {{ChallengeCompletionState::NewBest, "BestHeader", "BestSub", &completedColor},
                        {ChallengeCompletionState::Completed, "DoneHeader", "DoneSub", &completedColor},
                        {ChallengeCompletionState::Crashed, "CrashHeader", "CrashSub", &crashedColor}};
    for (const Row& row : rows) {
        header.SetCompletionState(row.state);
        EXPECT_EQ(header._headerLabel->text(), row.title);
        EXPECT_EQ(header._subTitleLabel->text(), row.subTitle);
        EXPECT_EQ(header._subTitleColorSetter->color(), row.colour);
    }

    // Runs the call and returns the name of the argument it rejected. Only the out-of-range error
    // is caught, so another exception would still fail the test. Both returns must deduce the same
    // type, which is why the fallback is a std::string and not a literal.
    auto paramOf = [](auto&& call) {
        try {
            call();
        } catch (const Engine::ArgumentOutOfRangeError& error) {
            return error.paramName();
        }
        return std::string("no error");
    };
    // A number that the code under test must refuse, forced into the enum by a cast.
    const auto badState = static_cast<ChallengeCompletionState>(3);
    ChallengeScoreInformationContainer& container = Container();
    ChallengeScoreInformation information(container, strings);
    EXPECT_EQ(paramOf([&] { header.SetCompletionState(badState); }), "state");
    // The mode is valid here, so the error can only be about the state. The next check turns this
    // round with a valid state and a bad mode.
    EXPECT_EQ(paramOf([&] { information.SetScore("1", nullptr, badState, Mode::GoldRush); }), "state");
    EXPECT_EQ(
        paramOf([&] { information.SetScore("1", nullptr, ChallengeCompletionState::Completed, static_cast<Mode>(3)); }),
        "currentChallengeGameMode");
    auto& screen = Part<ScreenProbe>("Screen");
    // The renderer method calls the same kind of value completed, so that is the name expected.
    // The null first argument does not get in the way of the check.
    EXPECT_EQ(paramOf([&] { screen.SetupCharacterRenderer(nullptr, badState); }), "completed");
}

TEST_F(ChallengeGameOverScreenTest, NextGoalAndXpPanelsShowOnlyWithSomethingToShow) {
    ChallengeScoreInformationContainer& container = Container();
    ChallengeScoreInformation information(container, strings);
    TestGoal<int> withMedal(300, &gold, "Collect 300 coins");
    TestGoal<int> withoutMedal(400, nullptr, "Collect 400 coins");

    information.SetNextGoal(&withMedal);
    EXPECT_TRUE(container._nextGoalContainer->activeSelf());
    EXPECT_EQ(container._nextGoalLabel->text(), "Collect 300 coins");
    EXPECT_EQ(container._nextMedalImage->sprite(), "Medals/Gold");
    // A goal that has a text but no medal hides the whole panel. It follows a goal that was shown,
    // so the hiding is a real change.
    information.SetNextGoal(&withoutMedal);
    EXPECT_FALSE(container._nextGoalContainer->activeSelf());
    // Shows the panel again first, because it is already hidden and the null goal could otherwise
    // pass without doing anything.
    information.SetNextGoal(&withMedal);
    information.SetNextGoal(nullptr);
    EXPECT_FALSE(container._nextGoalContainer->activeSelf());

    information.SetSeasonPassXpReward(std::string("150"));
    EXPECT_TRUE(container._rewardContainer->activeSelf());
    EXPECT_EQ(container._rewardAmount->text(), "150");
    // A missing reward and an empty text are treated alike. The panel is shown again before each
    // of them, so each has to hide it by itself.
    for (const std::optional<std::string>& none : {std::optional<std::string>(), std::optional<std::string>("")}) {
        information.SetSeasonPassXpReward(std::string("150"));
        information.SetSeasonPassXpReward(none);
        EXPECT_FALSE(container._rewardContainer->activeSelf());
    }
    // Hidden panels give the reveal nothing to wait for.
    EXPECT_FALSE(container.SlideInGoal().has_value());
    // The reward panel was hidden last by the empty text and the goal panel by the null goal,
    // which is the state both of these calls rely on.
    EXPECT_FALSE(container.SlideInReward(false).has_value());
}

// Takes the screen through its life cycle without the UI system. The tests change the clock, the
// wallet and the event, and then watch the screen's expired state and its count of play button
// updates.
class ChallengeGameOverScreenShowingTest : public ChallengeGameOverScreenTest {
protected:
    ChallengeGameOverScreenShowingTest() {
        energy._serializableId = "Energy";
        coins._serializableId = "Coins";
        // Only the clock and the wallet are supplied; the other providers are null, so these tests
        // must keep to paths that do without them. The lambdas read the members when they are
        // called, and the destructor clears them before the fixture goes away.
        ChallengeGameOverScreen::InitializeType(
            nullptr, nullptr, [this] { return clock; }, nullptr, [this] { return wallet; }, nullptr);
        screen._mainMenuButtonRoot = Element("MainMenu").sceneObject();
        screen._expiredLabel = Element("Expired").sceneObject();
        screen._playButtonOverlay = Element("Overlay").sceneObject();
        // Loaded comes after the three objects are assigned, so the screen finds its parts in
        // place.
        screen.Loaded();
    }
    ~ChallengeGameOverScreenShowingTest() override { ChallengeGameOverScreen::ResetTypeForTests(); }

    // Runs a complete showing: the payload first, as Showing works from it, and then Showed. The
    // payload is taken by value so the event can be filled in even when a test passes an empty
    // one.
    void Show(UI::Run::ChallengeGameOverPayload payload) {
        payload.challengeEvent = &event;
        screen.setPayload(payload);
        screen.Showing();
        screen.Showed();
    }
    // Adds a single unit. The tests care about which currency changed and not about the amount.
    void Earn(Economy::CurrencyParameters& kind) { wallet->Earn("Test", {Economy::CurrencyItem(&kind, 1)}); }

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    std::shared_ptr<Economy::Wallet> wallet =
        std::make_shared<Economy::Wallet>(std::make_shared<MemorySaveGame>(), std::make_shared<NoEarnings>());
    Economy::EnergyCurrencyParameters energy;
    Economy::CoinParameters coins;
    // It starts without an active period. Its address goes into the payload, so it has to outlive
    // the showing.
    TestChallengeEvent<int> event;
    ScreenProbe& screen = Part<ScreenProbe>("Screen");
};

TEST_F(ChallengeGameOverScreenShowingTest, AnEventWithoutActivePeriodIsExpiredFromTheStart) {
    // With no period there is nothing the current time could lie in, so the screen counts as
    // expired and the overlay covers the play button.
    Show({});
    EXPECT_TRUE(screen.expired());
    EXPECT_TRUE(screen._expiredLabel->activeSelf());
    EXPECT_TRUE(screen._playButtonOverlay->activeSelf());

    // An hour on either side of the clock puts the present well inside the period. The same screen
    // is shown again, so it also has to undo the expired look.
    event.activePeriod = Core::Util::TimePeriod(clock->now - Engine::TimeSpan::FromHours(1),
                                                clock->now + Engine::TimeSpan::FromHours(1));
    Show({});
    EXPECT_FALSE(screen.expired());
    EXPECT_FALSE(screen._expiredLabel->activeSelf());
    EXPECT_FALSE(screen._playButtonOverlay->activeSelf());
}

TEST_F(ChallengeGameOverScreenShowingTest, EnergyGainedRefreshesThePlayButtonCoinsDoNotAndHidingStopsBoth) {
    // Five hours away, the attempt refresh cannot add an update of its own to the counts compared
    // below.
    event.nextRefresh = clock->now + Engine::TimeSpan::FromHours(5);
    Show({});
    // Showing the screen may update the button by itself, so later counts are compared with this
    // number and not with zero.
    const int afterShowing = screen.playButtonUpdates();
    Earn(coins);
    EXPECT_EQ(screen.playButtonUpdates(), afterShowing);
    Earn(energy);
    EXPECT_EQ(screen.playButtonUpdates(), afterShowing + 1);

    screen.Hiding();
    screen.Hid();
    // The same currency that caused an update a moment ago. An unchanged count means that hiding
    // ended the subscription.
    Earn(energy);
    EXPECT_EQ(screen.playButtonUpdates(), afterShowing + 1);
}

TEST_F(ChallengeGameOverScreenShowingTest, TheAttemptRefreshUpdatesOnceAtItsSecond) {
    // 1.2 s to the refresh: waited up to the whole second 2.
    event.nextRefresh = clock->now + Engine::TimeSpan::FromMilliseconds(1200);
    Show({});
    const int afterShowing = screen.playButtonUpdates();
    EXPECT_TRUE(screen.attemptResetPending());
    // The clock never moves in this test, so the wait must run on frame time. At 1.9 s the exact
    // 1.2 s have long passed and still no update is allowed; the next 0.2 s reach 2.1 s and cross
    // the whole second.
    Frames(FramesOf(1.9f));
    EXPECT_EQ(screen.playButtonUpdates(), afterShowing);
    Frames(FramesOf(0.2f));
    EXPECT_EQ(screen.playButtonUpdates(), afterShowing + 1);
    EXPECT_FALSE(screen.attemptResetPending());
    // Three more seconds rule out a timer that repeats.
    Frames(FramesOf(3.0f));
    EXPECT_EQ(screen.playButtonUpdates(), afterShowing + 1);
}

TEST_F(ChallengeGameOverScreenShowingTest, TheBackKeyLeadsToTheMenuOnlyWhileTheMainMenuButtonShows) {
    Show({});
    int pressed = 0;
    Engine::Subscription counting = screen.mainMenuPressed().Subscribe([&] { ++pressed; });
    // While the button is hidden the back key must do nothing, so the player cannot leave earlier
    // by key than by button.
    screen._mainMenuButtonRoot->SetActive(false);
    screen.BackButtonPressed();
    EXPECT_EQ(pressed, 0);
    screen._mainMenuButtonRoot->SetActive(true);
    screen.BackButtonPressed();
    EXPECT_EQ(pressed, 1);
}

// The countdown to the period's end reaches it while the screen is up.
TEST_F(ChallengeGameOverScreenShowingTest, APeriodEndingWhileTheScreenIsUpTurnsItExpired) {
    auto& statusBar = Part<UI::Menu::StatusBarManager>("StatusBar");
    // Answers requests by type, comparing the address of the type's registry entry. Types it does
    // not know get null.
    UI::Core::ViewServices::SetSource([this, &statusBar](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
        auto& types = Engine::TypeRegistry::Default();
        // The strings belong to the fixture and the status bar to its scene object. Their shared
        // pointers therefore have empty deleters; an ordinary one would delete an object it does
        // not own.
        if (&type == &types.Get<Localization::IStrings>())
            return std::shared_ptr<Localization::IStrings>(&strings, [](Localization::IStrings*) {});
        if (&type == &types.Get<Online::IDateTimeProvider>()) return clock;
        if (&type == &types.Get<UI::Menu::StatusBarManager>())
            return std::shared_ptr<UI::Menu::StatusBarManager>(&statusBar, [](UI::Menu::StatusBarManager*) {});
        return nullptr;
    });
    auto* countdown = Part<Engine::Label>("Countdown").sceneObject()->AddComponent<UI::Core::Countdown>();
    // No pause between updates, so the few frames run below are enough for the countdown to notice
    // a moved clock.
    countdown->updateSeconds = 0.0f;
    screen._activeCountdown = countdown;
    event.nextRefresh = clock->now + Engine::TimeSpan::FromHours(5);
    // The end is 2 s ahead of a clock that stands still, so the first five frames cannot reach it
    // however long they take.
    event.activePeriod = Core::Util::TimePeriod(clock->now - Engine::TimeSpan::FromHours(1),
                                                clock->now + Engine::TimeSpan::FromSeconds(2));
    UI::Run::ChallengeGameOverPayload payload;
    payload.challengeEvent = &event;
    // The steps are called one by one instead of through Show, and Showed is left out: the
    // countdown has to work from Showing on.
    screen.setPayload(payload);
    screen.Showing();
    Frames(5);
    EXPECT_FALSE(screen.expired());
    EXPECT_FALSE(screen._expiredLabel->activeSelf());

    // Jumps to 1 s past the end of the period. The frames that follow only give the countdown a
    // chance to see it.
    clock->now = clock->now + Engine::TimeSpan::FromSeconds(3);
    Frames(5);
    EXPECT_TRUE(screen.expired()) << "expired when the period ended";
    EXPECT_TRUE(screen._expiredLabel->activeSelf());
    EXPECT_TRUE(screen._playButtonOverlay->activeSelf());
    // The screen is hidden while its services still exist. After that both resets drop the source,
    // whose lambda refers to this fixture and to the status bar.
    screen.Hid();
    UI::Core::View::ResetServicesForTests();
    UI::Core::ViewServices::ResetForTests();
}

// The reveal runs on the global runner: a screen destroyed mid-reveal is
// left alone while its panels keep sliding.
TEST_F(ChallengeGameOverScreenShowingTest, TheRevealStopsTouchingAScreenThatIsGone) {
    // The panels sit on an element of their own and not under the screen, so they survive when the
    // screen's object is destroyed.
    ChallengeScoreInformationContainer& container = Container();
    Engine::RectTransform& score = Element("ScorePanel");
    // The width of 100 and the offset of 20 add up to the 120 expected as the off-screen X.
    score.setSizeDelta({100.0f, 50.0f});
    container._scoreContainerTransform = &score;
    container._slideOutOffset = 20.0f;
    // Assigned before Show, so that the reveal started by the showing has a container to work on.
    screen._scoreInfoContainer = &container;
    Show({});
    // Puts the panel at its starting place right away, with no frame run, so the later arrival at
    // 0 is a real movement.
    container.SetContainersOffScreen();
    EXPECT_FLOAT_EQ(score.anchoredPosition().x, 120.0f);
    // Long enough for the reveal to have started the score panel, but not for it to be over.
    Frames(FramesOf(0.8f));
    // From here on the screen reference must not be used. The reveal still has steps to run, and
    // each has to notice that its screen is gone.
    Engine::Object::Destroy(screen.sceneObject());
    Frames(FramesOf(3.0f));
    EXPECT_FLOAT_EQ(score.anchoredPosition().x, 0.0f) << "the panel the reveal started still arrives";
}

} // namespace
} // namespace Vellgate::Tests
