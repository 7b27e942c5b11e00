// The challenge-event popup as the running game shows it: the medal bar
// against the earned medal (achieved, next with its opacity, future), the
// next goal or the completed text, the ends-soon line at its threshold,
// the attempts area, and the play button: with energy the challenge run
// starts with its intro and the attempt is counted once; with 0 energy
// the normal run is rebuilt and the buy offer opens with the event, whose
// combined purchase then starts the run.

#include "ChallengePopupFlow.h"
#include "StartupHarness.h"
#include "ViewsFlow.h"
#include "app/root/Service.h"
#include "economy/IEnergyService.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "online/IDateTimeProvider.h"
#include "run/ChallengeGameMode.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/NormalRunMode.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/UISlider.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptButtonUI.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptPopup.h"
#include "ui/menu/challenges/ChallengeAttemptsUIHandler.h"
#include "ui/menu/challenges/ChallengeEventPlayButton.h"
#include "ui/menu/challenges/ChallengeEventPopup.h"
#include "ui/menu/challenges/ChallengeMedalButtonUIHandler.h"
#include "ui/menu/challenges/ChallengeRewardDetailsBox.h"
#include "ui/run/ChallengeIntroScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vellgate;
using App::Root::Service;
using Tests::ScriptedChallengeEvent;
using Tests::ViewsFlow;
using UI::Menu::Challenges::ChallengeEventPopup;
using UI::Menu::Challenges::ChallengeMedalButtonUIHandler;
using State = UI::Menu::Challenges::ChallengeMedalButtonUIHandler::State;

namespace {

// Drives the challenge-event popup inside a started game for the tests below. StartAtMenu has to
// succeed first, because it fills the energy service and the scripted event, which are null until
// then. A test then edits the event while the popup is closed, calls Open, reads the popup's
// fields and calls CloseAll before the next edit. The event is shared with the popup as its
// payload, so the tests change what is shown without touching the popup itself.
class EventPopupFlow {
public:
    explicit EventPopupFlow(const std::string& name) : flow(name) {}

    // Reports failure by returning false, so the caller's ASSERT_TRUE ends the test. The saved
    // player is prepared and the shared random generator seeded before the game starts, which
    // keeps runs repeatable; the energy service is fetched only once the main screen is in front.
    bool StartAtMenu() {
        if (!flow.harness.PrepareReturningPlayer()) return false;
        Engine::Random::ResetShared(7);
        flow.Start();
        if (flow.harness.StepUntilMenu(600) < 0) return false;
        if (!flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300)) return false;
        energy = Service::Get<Economy::IEnergyService>();
        event = ScriptedChallengeEvent::TimeTrial();
        return event != nullptr;
    }
    ChallengeEventPopup& Popup() { return flow.Ui().popups().Get<ChallengeEventPopup>("challengeEventPopup"); }
    // Showing takes several frames, so this steps up to 120 times until the popup is both current
    // and settled. Checks made earlier could read a half-shown popup.
    bool Open() {
        Popup().Show({event});
        return flow.StepUntil([this] { return flow.Ui().currentPopup() == &Popup() && ViewsFlow::Settled(&Popup()); },
                              120);
    }
    // Waits until no popup is current. Without the wait, the next Open could be satisfied at once
    // by the previous showing.
    bool CloseAll() {
        flow.Ui().CloseAllPopups();
        return flow.StepUntil([this] { return flow.Ui().currentPopup() == nullptr; }, 120);
    }
    // A null label gives a readable mismatch in the test output instead of a crash.
    static std::string Text(const Engine::Label* label) { return label ? label->text() : "<none>"; }
    // A null component counts as inactive, and so does one whose parent is hidden, so a false
    // result alone does not prove that the component exists.
    static bool Active(const Engine::Component* component) {
        return component && component->sceneObject()->activeInHierarchy();
    }

    // Declared first and therefore destroyed last: the two shared pointers below are released
    // before the game goes away.
    ViewsFlow flow;
    std::shared_ptr<Economy::IEnergyService> energy;
    std::shared_ptr<ScriptedChallengeEvent> event;
};

struct MedalRow {
    const char* name;
    int earnedTier;            // 0: none
    int silverGoalRewards;     // rewards of the tier-3 goal
    std::vector<State> states; // entries 1 to 4
    // Compared only for an entry in state Next; the 0.0 of the all-achieved row is never read.
    float nextOpacity;         // of the next entry (when there is one)
    // Expected slider value. With four entries the rows follow (tier - 1) / 4: tier 2 gives 0.25,
    // tier 3 gives 0.5 and tier 4 gives 0.75, while no medal gives 0.
    float bar;
    bool completed;
};

} // namespace

// Entries of tiers 1 to 4 with the silver medal at tier 3.
TEST(ChallengeEventPopupStartup, TheMedalBarFollowsTheEarnedMedalAndTheSilverTiersRewards) {
    EventPopupFlow f("event-popup-medals");
    ASSERT_TRUE(f.StartAtMenu());
    ChallengeEventPopup& popup = f.Popup();
    // The bar of four medals: the diamond's entry leaves it.
    ASSERT_TRUE(f.Open());
    ASSERT_TRUE(f.CloseAll());
    ASSERT_EQ(popup._medals.size(), 5u);
    // Removed while the popup is closed, so every row below opens with four entries, matching the
    // four states each row lists.
    popup._medals.pop_back();
    // Index 2 is the tier-3 goal. The list is copied before the loop replaces that goal, so each
    // row starts from the original rewards.
    std::vector<Economy::Loot> rewards = f.event->goals.at(2)->rewards();
    const MedalRow rows[] = {
        {"no medal", 0, 1, {State::Next, State::Future, State::Future, State::Future}, 0.3f, 0.0f, false},
        {"bronze, silver with one reward",
         2,
         1,
         {State::Achieved, State::Achieved, State::Next, State::Future},
         0.3f,
         0.25f,
         false},
        {"bronze, silver with two rewards",
         2,
         2,
         {State::Achieved, State::Achieved, State::Next, State::Future},
         0.5f,
         0.25f,
         false},
        {"silver: gold next above it",
         3,
         1,
         {State::Achieved, State::Achieved, State::Achieved, State::Next},
         0.5f,
         0.5f,
         false},
        {"gold: all achieved",
         4,
         1,
         {State::Achieved, State::Achieved, State::Achieved, State::Achieved},
         0.0f,
         0.75f,
         true},
    };
    for (const MedalRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<Economy::Loot> silver = rewards;
        // Repeats the first reward to lengthen the list by one, which needs the scripted goal to
        // have at least one reward.
        if (row.silverGoalRewards > 1) silver.push_back(rewards.front());
        // Replaced on every row, also when the rewards are unchanged, so the longer list of the
        // two-reward row does not carry over to the next.
        f.event->goals.at(2) = std::make_shared<Tests::ScriptedGoal>(f.event->MedalOfTier(3), silver, "Silver goal");
        f.event->earnedMedal = row.earnedTier ? f.event->MedalOfTier(row.earnedTier) : nullptr;
        ASSERT_TRUE(f.Open());
        for (std::size_t i = 0; i < row.states.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(popup._medals[i]._progressButton->state(), row.states[i]);
            if (row.states[i] == State::Next) {
                EXPECT_FLOAT_EQ(popup._medals[i]._progressButton->nextOpacity(), row.nextOpacity);
            }
        }
        EXPECT_FLOAT_EQ(popup._progressSlider->value(), row.bar);
        auto* box = popup._rewardDetailsBox;
        EXPECT_EQ(EventPopupFlow::Active(box->_challengeCompletedText), row.completed);
        if (row.completed) EXPECT_EQ(EventPopupFlow::Text(box->_challengeCompletedText), "Every medal won!");
        else EXPECT_TRUE(box->_goalInfoContainer->activeInHierarchy());
        ASSERT_TRUE(f.CloseAll());
    }
}

// The ends-soon rule on its boundary: under the threshold, not at it.
TEST(ChallengeEventPopupStartup, EndsSoonIsUnderTheThresholdInMinutes) {
    struct Row {
        double minutesLeft;
        bool endsSoon;
    };
    // 59.999 shows that part minutes count: rounded up to 60 it would no longer be under the
    // threshold.
    for (const Row& row : {Row{59.0, true}, Row{59.999, true}, Row{60.0, false}, Row{61.0, false}}) {
        SCOPED_TRACE(row.minutesLeft);
        EXPECT_EQ(ChallengeEventPopup::EndsSoon(Engine::TimeSpan::FromMinutes(row.minutesLeft), 60), row.endsSoon);
    }
}

// The bottom line against the threshold of 60 minutes, and the attempts area.
TEST(ChallengeEventPopupStartup, TheEndsSoonLineStartsUnderTheThresholdAndTheAttemptsAreaCountsLeft) {
    EventPopupFlow f("event-popup-lines");
    ASSERT_TRUE(f.StartAtMenu());
    ChallengeEventPopup& popup = f.Popup();
    auto clock = Service::Get<Online::IDateTimeProvider>();
    struct Row {
        int minutesLeft;
        bool endsSoon;
        const char* text;
    };
    // A few frames pass between the period's setting and the showing: the
    // boundary itself is the table below.
    for (const Row& row : {Row{59, true, "Ends soon:"}, Row{61, false, "Ends in"}, Row{600, false, "Ends in"}}) {
        SCOPED_TRACE(row.minutesLeft);
        // Read anew for each row because the clock moves on while the popup opens and closes. The
        // start lies an hour back so the period is already running, and 59 and 61 leave a minute
        // on either side of the threshold.
        const Engine::DateTime now = clock->utcNow();
        f.event->activePeriod = Core::Util::TimePeriod(now - Engine::TimeSpan::FromHours(1),
                                                       now + Engine::TimeSpan::FromMinutes(row.minutesLeft));
        ASSERT_TRUE(f.Open());
        // The rows' minutes are chosen around this value, so a changed threshold shows up here
        // first.
        EXPECT_EQ(popup._countdownEndsSoonThresholdInMinutes, 60);
        EXPECT_EQ(popup.endsSoon(), row.endsSoon);
        EXPECT_EQ(EventPopupFlow::Text(popup._bottomDescriptionLabel), row.text);
        ASSERT_TRUE(f.CloseAll());
    }

    auto* attempts = popup._attemptsComponent;
    // Two of three attempts made, so the highlighted number is 3 - 2 = 1.
    f.event->attemptsMade = 2;
    ASSERT_TRUE(f.Open());
    EXPECT_EQ(EventPopupFlow::Text(attempts->_highlightedAttemptsText), "1");
    EXPECT_EQ(EventPopupFlow::Text(attempts->_maxAttemptsText), "/3");
    EXPECT_EQ(EventPopupFlow::Text(attempts->_attemptsText), "Attempts");
    EXPECT_FALSE(attempts->_newAttemptsClock->activeSelf());
    ASSERT_TRUE(f.CloseAll());
    // With no attempt left, the clock and its caption take the place of the count.
    f.event->attemptsMade = 3;
    ASSERT_TRUE(f.Open());
    EXPECT_TRUE(attempts->_newAttemptsClock->activeSelf());
    EXPECT_FALSE(EventPopupFlow::Active(attempts->_maxAttemptsText));
    EXPECT_EQ(EventPopupFlow::Text(attempts->_attemptsText), "New attempts in");
    EXPECT_FALSE(popup._playButton->clickable()) << "no free attempt";
    ASSERT_TRUE(f.CloseAll());
}

// With energy: the run starts with the challenge intro and the attempt is
// counted once.
TEST(ChallengeEventPopupStartup, PlayWithEnergyStartsTheChallengeRunAndCountsTheAttemptOnce) {
    EventPopupFlow f("event-popup-play");
    ASSERT_TRUE(f.StartAtMenu());
    // Leaves one free attempt, which together with the energy checked below makes the play button
    // clickable.
    f.event->attemptsMade = 2;
    const int before = f.energy->energyAmount();
    ASSERT_GT(before, 0);
    ASSERT_TRUE(f.Open());
    EXPECT_TRUE(f.Popup()._playButton->clickable());
    f.flow.Press(Engine::KeyCode::Return);
    EXPECT_EQ(f.event->attemptsCounted, 1);
    EXPECT_EQ(f.energy->energyAmount(), before - 1);
    auto* run = Service::Get<Run::IGameController>()->currentRun();
    ASSERT_NE(run, nullptr);
    EXPECT_NE(dynamic_cast<Run::ChallengeGameMode*>(run->gameMode()), nullptr);
    EXPECT_TRUE(f.flow.StepUntil(
        [&f] { return dynamic_cast<UI::Run::ChallengeIntroScreen*>(f.flow.Ui().currentScreen()) != nullptr; }, 300))
        << "the challenge intro";
    EXPECT_EQ(f.flow.Ui().currentPopup(), nullptr);
    // Checked again once the intro is showing, to catch a second count made while the run starts.
    EXPECT_EQ(f.event->attemptsCounted, 1);
}

// With energy on and 0 energy: the normal run is rebuilt and the offer
// opens with the event; its combined purchase starts the challenge run.
TEST(ChallengeEventPopupStartup, PlayWithoutEnergyRebuildsTheNormalRunAndTheOffersPurchaseStartsTheChallenge) {
    EventPopupFlow f("event-popup-no-energy");
    ASSERT_TRUE(f.StartAtMenu());
    // The loop has no body: each successful call uses up energy, and the first refusal ends it.
    while (f.energy->TryConsumeEnergy()) {
    }
    // Uses up the free attempts as well, so the offer has to cover both energy and an attempt.
    f.event->attemptsMade = 3;
    // The attempt is priced in the same currency as energy, so the combined purchase can be
    // checked against a single balance.
    Economy::CurrencyParameters* keys = f.energy->energyCost().type();
    f.event->attemptCost = {Economy::CurrencyItem(keys, 10)};
    auto wallet = Service::Get<Economy::Wallet>();
    wallet->Earn("Test", {Economy::CurrencyItem(keys, 20)});
    // Read after the 20 keys are added, so the later comparison holds whatever the player already
    // owned.
    const int keysBefore = wallet->GetCurrencyAmount(*keys);
    ASSERT_TRUE(f.Open());
    EXPECT_FALSE(f.Popup()._playButton->clickable());
    // The button is not clickable here, so its handler is called directly rather than through a
    // key press.
    f.Popup()._playButton->OnPlayClicked();
    auto controller = Service::Get<Run::IGameController>();
    ASSERT_NE(controller->currentRun(), nullptr);
    EXPECT_NE(dynamic_cast<Run::NormalRunMode*>(controller->currentRun()->gameMode()), nullptr) << "the normal run";
    auto& offer = f.flow.Ui().popups().Get<UI::Menu::Challenges::BuyEnergyOrChallengeAttemptPopup>(
        "buyEnergyOrChallengeAttemptPopup");
    ASSERT_TRUE(
        f.flow.StepUntil([&] { return f.flow.Ui().currentPopup() == &offer && ViewsFlow::Settled(&offer); }, 120));
    EXPECT_EQ(offer.payload().challengeEvent, f.event);
    // Opening the offer must not count an attempt; only the purchase below does.
    EXPECT_EQ(f.event->attemptsCounted, 0);

    // The tap aims at the button's centre on screen, which is why the offer had to settle first.
    f.flow.Tap(ViewsFlow::CentreOf(*offer.energyAndAttemptsButton));
    EXPECT_EQ(wallet->GetCurrencyAmount(*keys), keysBefore - 11) << "10 keys and the 1-key surcharge";
    EXPECT_EQ(f.event->attemptsCounted, 1);
    EXPECT_TRUE(f.flow.StepUntil(
        [&f] { return dynamic_cast<UI::Run::ChallengeIntroScreen*>(f.flow.Ui().currentScreen()) != nullptr; }, 300));
}
