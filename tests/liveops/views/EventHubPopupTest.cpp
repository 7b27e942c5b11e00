// The event hub's popup over a hub the test scripts: the three groups and
// their headers, the cards' attempts, progress, completed and ends-soon
// states and reward icons, the appearance effect against the last time the
// hub was shown (which the popup writes at showing and hiding), and a
// coming event that starts while the popup is open.

#include "liveops/views/EventHubPopup.h"

#include "../../run/MemorySaveGame.h"
#include "../../ui/run/challenges/ChallengeHudFixture.h"
#include "TestStrings.h"
#include "economy/CoinLootParameters.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "liveops/events/ChangeableEventHubSaveData.h"
#include "liveops/events/IBonusEvent.h"
#include "liveops/events/IEventHub.h"
#include "liveops/services/events/BonusEventReward.h"
#include "liveops/views/ActiveEventDisplay.h"
#include "liveops/views/UpcomingEventDisplay.h"
#include "online/IDateTimeProvider.h"
#include "shop/views/GroupHeader.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/Countdown.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/VerticalLayout.h"
#include "ui/core/ViewServices.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using namespace LiveOps::Events;
using Engine::DateTime;
using Engine::TimeSpan;
using LiveOps::Views::ActiveEventDisplay;
using LiveOps::Views::EventHubPopup;
using LiveOps::Views::UpcomingEventDisplay;

// Time stands still until a test writes it. The popup and the view services are handed this same
// clock, so moving it once moves the hub's whole idea of now.
class Clock final : public Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return now; }
    DateTime now{2024, 3, 9, 12, 0, 0, Engine::DateTimeKind::Utc};
};

// A challenge whose answers are fields the tests set. With no period it is not running, and the
// scripted hub leaves it out of the active events.
class HubChallenge final : public IChallengeEvent {
public:
    std::string id() const override { return "Challenge"; }
    std::string titleKey() const override { return "ChallengeTitle"; }
    std::optional<Core::Util::TimePeriod> GetActivePeriod() const override { return period; }
    std::string challengeType() const override { return "TimeTrial"; }
    std::string newAttemptsReminderKey() const override { return {}; }
    int freeAttemptsAmount() const override { return freeAttempts; }
    int attemptsMadeToday() const override { return attemptsMade; }
    DateTime nextAttemptsRefresh() const override { return {}; }
    std::vector<const IChallengeEventGoal*> GetGoals() const override { return {}; }
    const IChallengeEventGoal* GetNextGoal() const override { return nullptr; }
    std::optional<std::string> GetPersonalBest() const override { return best; }
    const IMedal* GetEarnedMedal() const override { return nullptr; }
    std::vector<Economy::CurrencyItem> GetAttemptCost() const override { return {}; }
    float GetProgress() const override { return 0.0f; }
    std::shared_ptr<Run::ChallengeGameMode> gameMode() override { return nullptr; }
    bool showPlayAttemptsImpact() const override { return false; }
    void MarkAttemptsImpactPlayed() override {}
    void UpdateEventData() override {}
    void IncrementAttempts() override {}
    std::string challengeNameKey() const override { return {}; }
    bool attemptsFullyRegained() const override { return false; }

    std::optional<Core::Util::TimePeriod> period;
    int freeAttempts = 3;
    // May exceed freeAttempts, since paid attempts are counted here too.
    int attemptsMade = 0;
    // Empty until a best is set, which the card shows as "--".
    std::optional<std::string> best;
};

// A bonus event with separate running and coming periods. Nothing moves it from one to the other
// as the clock passes; a test that lets it start must set the first and clear the second itself.
class HubBonus final : public IBonusEvent {
public:
    std::string id() const override { return "Bonus"; }
    std::string titleKey() const override { return "BonusTitle"; }
    std::optional<Core::Util::TimePeriod> GetActivePeriod() const override { return period; }
    std::optional<Core::Util::TimePeriod> GetUpcomingPeriod() const override { return coming; }
    const std::vector<BonusEventReward>& rewards() const override { return tiers; }
    float GetProgress() const override { return 0.0f; }
    std::string GetProgressLabelText() const override { return "2/5"; }
    // A tier without a recorded state counts as locked, so a test only has to script the others.
    // The id is copied into a string because the map's default comparison cannot look up a string
    // view.
    BonusEventRewardState GetRewardState(std::string_view rewardId) const override {
        const auto found = states.find(std::string(rewardId));
        return found == states.end() ? BonusEventRewardState::Locked : found->second;
    }

    std::optional<Core::Util::TimePeriod> period;
    std::optional<Core::Util::TimePeriod> coming;
    std::vector<BonusEventReward> tiers;
    std::map<std::string, BonusEventRewardState> states;
};

// Running events in the order given; coming ones while they have a coming
// period.
class ScriptedHub final : public IEventHub {
public:
    // Events are listed as scripted, without sorting. Putting challenges ahead of bonus events is
    // left to the popup, which is what the group test relies on.
    std::vector<IEvent*> GetActiveEvents() const override {
        std::vector<IEvent*> running;
        for (IEvent* event : events)
            if (event->GetActivePeriod()) running.push_back(event);
        return running;
    }
    // The argument is ignored, so the list is never cut short. An event with both periods set
    // would appear here and among the active ones.
    std::vector<IEvent*> GetUpcomingEvents(int) const override {
        std::vector<IEvent*> coming;
        for (IEvent* event : events)
            if (event->GetUpcomingPeriod()) coming.push_back(event);
        return coming;
    }
    // A fixed amount, different from the initial 0 of seen, so a test can tell that the popup has
    // copied it over.
    int GetAmountOfUnclaimedBonusEventRewards() const override { return 2; }
    int amountOfClaimableBonusRewardsSeen() const override { return seen; }
    void setAmountOfClaimableBonusRewardsSeen(int amount) override { seen = amount; }

    // Not owned. The tests point it at the fixture's own events, which must live as long as the
    // popup may ask for them.
    std::vector<IEvent*> events;
    int seen = 0;
};

// Republishes the popup's life-cycle steps so that the tests can call them directly and in the
// order they choose.
class PopupProbe final : public EventHubPopup {
public:
    using EventHubPopup::GainedFocus;
    using EventHubPopup::Hid;
    using EventHubPopup::Loaded;
    using EventHubPopup::LostFocus;
    using EventHubPopup::Showed;
    using EventHubPopup::Showing;
};

// Builds a popup from hand-made templates and drives it through Open and Close. Tests script the
// events, the hub and the clock first, because the cards are built from them when the popup opens.
class EventHubPopupTest : public ChallengeHudFixture {
protected:
    // The popup member already exists when this body runs. What remains is to supply its services,
    // wire its fields and only then call Loaded.
    EventHubPopupTest() {
        // Answers by type: the strings, the clock, and null for everything else. The strings are a
        // plain member of the fixture, so their shared pointer gets a deleter that does nothing; a
        // normal one would try to free part of the fixture.
        UI::Core::ViewServices::SetSource([this](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
            auto& types = Engine::TypeRegistry::Default();
            if (&type == &types.Get<Localization::IStrings>())
                return std::shared_ptr<Localization::IStrings>(&strings, [](Localization::IStrings*) {});
            if (&type == &types.Get<Online::IDateTimeProvider>()) return clock;
            return nullptr;
        });
        // The placeholders are the colour in hex, the attempts left and the free attempts. With
        // white, 3 and 3 the result is "<color=#FFFFFFFF>3</color>/3".
        strings.texts["Attempts"] = "<color=#{0}>{1}</color>/{2}";
        normal._value = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        missing._value = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        soon._value = Engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
        coins._icon = "Icons/Coins";
        // The lambdas read the members at each call and hold this fixture, which is why the
        // destructor has to reset the type.
        EventHubPopup::InitializeType([this] { return hub; }, [this] { return clock; }, [this] { return save; });

        Engine::Transform* templates = Element("Templates").transform();
        // The header and card originals live under an inactive object outside the popup's column,
        // so they neither show nor count among the column's children.
        templates->sceneObject()->SetActive(false);
        popup._playOpenAudio = false;
        popup._contentLayout =
            Element("Column", popup.transform()).sceneObject()->AddComponent<UI::Core::VerticalLayout>();
        popup._groupHeader = &Part<Shop::Views::GroupHeader>("Header", templates);
        popup._groupHeader->_title = &Part<Engine::Label>("Title", popup._groupHeader->transform());
        popup._groupHeader->_subTitle = &Part<Engine::Label>("SubTitle", popup._groupHeader->transform());
        popup._activeEventDisplay = &ActiveCard(templates);
        popup._upcomingEventDisplay = &UpcomingCard(templates);
        // Last, once every field the popup works with has been wired.
        popup.Loaded();
    }
    // Both sources are global and capture this fixture, so they are taken back before its members
    // go.
    ~EventHubPopupTest() override {
        EventHubPopup::ResetTypeForTests();
        UI::Core::ViewServices::ResetForTests();
    }

    // Makes a scene object with one component and returns that component. The reference is to
    // something the scene object holds, so it must not be kept past that object.
    template <class T>
    T& Part(const std::string& name, Engine::Transform* parent = nullptr) {
        return *Element(name, parent).sceneObject()->template AddComponent<T>();
    }
    // Wires every part of an active card that the tests read. The layout for the rewards starts
    // out empty, so its child count later equals the number of icons put there.
    ActiveEventDisplay& ActiveCard(Engine::Transform* parent) {
        auto& card = Part<ActiveEventDisplay>("ActiveCard", parent);
        Engine::Transform* at = card.transform();
        card._titleLabel = &Part<Engine::Label>("Title", at);
        card._progressHeaderLabel = &Part<Engine::Label>("ProgressHeader", at);
        card._progressLabel = &Part<Engine::Label>("Progress", at);
        card._attemptsAvailableContainer = Element("Attempts", at).sceneObject();
        card._attemptsLabel = &Part<Engine::Label>("AttemptsLabel", at);
        card._normalState = Element("Normal", at).sceneObject();
        card._bonusEventCompletedState = Element("Completed", at).sceneObject();
        card._claimableBreadcrumb = Element("Claimable", at).sceneObject();
        card._newBreadcrumb = Element("New", at).sceneObject();
        card._scaleContainer = Element("Scale", at).transform();
        card._rewardsLayout = &Part<UI::Core::HorizontalLayout>("Rewards", at);
        card._rewardImageOriginal = &Part<Engine::Image>("Reward", at);
        // The original image hangs on the card itself, not in the rewards layout, and is switched
        // off so that it is not seen as a reward.
        card._rewardImageOriginal->sceneObject()->SetActive(false);
        Engine::Label& timer = Part<Engine::Label>("Timer", at);
        // The countdown, the colour setter and the label share one object, so the colour falls on
        // the very text that counts down.
        card._endCountdown = timer.sceneObject()->AddComponent<UI::Core::Countdown>();
        card._endCountdownColorSetter = timer.sceneObject()->AddComponent<UI::Core::SetGraphicColor>();
        card._endCountdownTimerLabel = &timer;
        card._attemptsLabelFormatKey = Localization::StringIDKey("Attempts");
        card._progressHeaderKey = Localization::StringIDKey("Progress");
        card._personalBestHeaderKey = Localization::StringIDKey("Best");
        card._normalAttemptsColor = &normal;
        card._missingAttemptsColor = &missing;
        card._normalCountdownColor = &normal;
        card._endingSoonCountdownColor = &soon;
        // The threshold belongs to the ending-soon side: 60 minutes left is soon, 61 is not.
        card._endingSoonThresholdInMinutes = 60.0f;
        return card;
    }
    UpcomingEventDisplay& UpcomingCard(Engine::Transform* parent) {
        auto& card = Part<UpcomingEventDisplay>("UpcomingCard", parent);
        card._titleLabel = &Part<Engine::Label>("Title", card.transform());
        card._countdownLabel = &Part<Engine::Label>("Timer", card.transform());
        card._countdown = card._countdownLabel->sceneObject()->AddComponent<UI::Core::Countdown>();
        // No wait between updates, so the countdown can notice its end within the short run of
        // frames the start test allows.
        card._countdown->updateSeconds = 0.0f;
        return card;
    }
    // Builds a period around the clock's present time; moving the clock later does not move it. A
    // negative first argument puts the start ahead: minus one day and three days give an event
    // that starts tomorrow and ends two days after that.
    Core::Util::TimePeriod Running(TimeSpan since, TimeSpan left) const {
        return Core::Util::TimePeriod(clock->now - since, clock->now + left);
    }
    // Follows the order of a real opening, then runs one frame so that the new cards have been
    // updated before a test looks at them.
    void Open() {
        popup.Showing();
        popup.Showed();
        Frames(1);
    }
    // The frame after hiding gives the column's objects time to be destroyed, which the group test
    // checks by counting children.
    void Close() {
        popup.Hid();
        Frames(1);
    }
    // Joins title and subtitle as "title / subtitle" in the order of the popup's headers, so one
    // comparison covers the texts, their number and their order.
    std::vector<std::string> HeaderTexts() const {
        std::vector<std::string> texts;
        for (const Shop::Views::GroupHeader* header : popup.headers())
            texts.push_back(header->_title->text() + " / " + header->_subTitle->text());
        return texts;
    }
    // Read from the save on each call, so it shows what the popup has really written. Empty as
    // long as no time has been stored.
    std::optional<DateTime> LastShown() { return save->eventHubSave().hubLastShownTime(); }

    TestStrings strings;
    UI::Core::ColorAsset normal;
    UI::Core::ColorAsset missing;
    UI::Core::ColorAsset soon;
    Economy::CoinLootParameters coins;
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<ScriptedHub> hub = std::make_shared<ScriptedHub>();
    std::shared_ptr<MemorySaveGame> save = std::make_shared<MemorySaveGame>();
    HubChallenge challenge;
    HubBonus bonus;
    // A second bonus event, so that a running and a coming one can stand in the hub together.
    HubBonus coming;
    // Declared last, so the other members exist before it is made. It is a reference to a
    // component on a scene object; the fixture does not own it.
    PopupProbe& popup = Part<PopupProbe>("Popup");
};

TEST_F(EventHubPopupTest, EachGroupShowsUnderItsHeaderOnlyWithAnEvent) {
    challenge.period = Running(TimeSpan::FromHours(1), TimeSpan::FromDays(2));
    bonus.period = Running(TimeSpan::FromHours(1), TimeSpan::FromDays(2));
    // Starts in one day and ends in three, so it is only coming.
    coming.coming = Running(-TimeSpan::FromDays(1), TimeSpan::FromDays(3));
    struct Row {
        const char* name;
        std::vector<IEvent*> events;
        std::vector<std::string> headers;
        std::size_t active;
        std::size_t upcoming;
    };
    // The last row lists its events in the reverse of the expected order, which shows that the
    // groups come from the kind of event and not from the hub's order. Its two active cards are
    // one challenge and one bonus event.
    const Row rows[] = {
        {"no events: an empty column", {}, {}, 0, 0},
        {"a challenge", {&challenge}, {"Challenges / Play new game modes!"}, 1, 0},
        {"all three kinds",
         {&coming, &bonus, &challenge},
         {"Challenges / Play new game modes!", "Bonus Events / Get additional rewards!",
          "Upcoming / Look out for new Events!"},
         2,
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        hub->events = row.events;
        Open();
        EXPECT_EQ(HeaderTexts(), row.headers);
        EXPECT_EQ(popup.activeCards().size(), row.active);
        EXPECT_EQ(popup.upcomingCards().size(), row.upcoming);
        EXPECT_EQ(hub->seen, 2) << "the claimable rewards are seen";
        Close();
        EXPECT_TRUE(popup.activeCards().empty());
        EXPECT_EQ(popup._contentLayout->transform()->childCount(), 0) << "the column is destroyed at hiding";
    }
}

TEST_F(EventHubPopupTest, TheAttemptsLabelNeverShowsFewerThanNoneLeft) {
    challenge.period = Running(TimeSpan::FromHours(1), TimeSpan::FromDays(2));
    hub->events = {&challenge};
    struct Row {
        int made;
        const char* text;
    };
    // 3 free attempts; paid ones count on past them.
    const Row rows[] = {
        {0, "<color=#FFFFFFFF>3</color>/3"},
        {2, "<color=#FFFFFFFF>1</color>/3"},
        {3, "<color=#FF0000FF>0</color>/3"},
        {5, "<color=#FF0000FF>0</color>/3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.made);
        challenge.attemptsMade = row.made;
        Open();
        ASSERT_EQ(popup.activeCards().size(), 1u);
        EXPECT_EQ(popup.activeCards()[0]->_attemptsLabel->text(), row.text);
        // A challenge card uses its progress label for the personal best.
        EXPECT_EQ(popup.activeCards()[0]->_progressLabel->text(), "--") << "no personal best yet";
        Close();
    }
}

TEST_F(EventHubPopupTest, ABonusCardShowsItsClaimsAndTheRewardsStillLocked) {
    bonus.period = Running(TimeSpan::FromHours(1), TimeSpan::FromDays(2));
    hub->events = {&bonus};
    for (const char* id : {"a", "b", "c"}) {
        BonusEventReward tier;
        tier._id = id;
        // Every tier pays the same currency twice. Six loots over three tiers therefore have to
        // shrink to a single icon while all are locked.
        tier._rewards = {Economy::Loot(&coins, 10), Economy::Loot(&coins, 20)};
        bonus.tiers.push_back(tier);
    }
    using S = BonusEventRewardState;
    struct Row {
        const char* name;
        std::vector<S> states;
        bool completed;
        bool claimable;
        std::vector<std::string> icons;
    };
    // In the second row tier "c" is still locked, so the coin icon stays. Once every tier is
    // claimed no reward is left to show, and the completed state replaces the normal one.
    const Row rows[] = {
        {"all locked: each kind once", {S::Locked, S::Locked, S::Locked}, false, false, {"Icons/Coins"}},
        {"one claimable", {S::Completed, S::Claimable, S::Locked}, false, true, {"Icons/Coins"}},
        {"every tier claimed", {S::Completed, S::Completed, S::Completed}, true, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row sets all three states, so nothing is left over from the row before.
        for (std::size_t i = 0; i < row.states.size(); ++i)
            bonus.states[bonus.tiers[i]._id] = row.states[i];
        Open();
        ASSERT_EQ(popup.activeCards().size(), 1u);
        const ActiveEventDisplay& card = *popup.activeCards()[0];
        EXPECT_EQ(card._bonusEventCompletedState->activeSelf(), row.completed);
        EXPECT_EQ(card._normalState->activeSelf(), !row.completed);
        EXPECT_EQ(card._claimableBreadcrumb->activeSelf(), row.claimable);
        // Attempts belong to challenges, so a bonus card hides that part.
        EXPECT_FALSE(card._attemptsAvailableContainer->activeSelf());
        EXPECT_EQ(card._progressLabel->text(), "2/5");
        EXPECT_EQ(card.rewardSprites(), row.icons);
        // The sprite list and the objects in the layout must agree; an icon that was listed but
        // never created would show up here.
        EXPECT_EQ(card._rewardsLayout->transform()->childCount(), static_cast<int>(row.icons.size()));
        Close();
    }
}

TEST_F(EventHubPopupTest, TheCountdownTakesTheEndingSoonColourAtTheThreshold) {
    hub->events = {&challenge};
    struct Row {
        int minutesLeft;
        bool soon;
    };
    // One case inside the threshold, one exactly on it and one just past it.
    const Row rows[] = {{30, true}, {60, true}, {61, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.minutesLeft);
        challenge.period = Running(TimeSpan::FromHours(1), TimeSpan::FromMinutes(row.minutesLeft));
        Open();
        ASSERT_EQ(popup.activeCards().size(), 1u);
        EXPECT_EQ(popup.activeCards()[0]->endingSoon(), row.soon);
        // Compares the colour assets by address, so the setter must hold the very asset wired to
        // the card.
        EXPECT_EQ(popup.activeCards()[0]->_endCountdownColorSetter->color(), row.soon ? &soon : &normal);
        Close();
    }
}

TEST_F(EventHubPopupTest, TheAppearanceEffectPlaysForEventsBegunSinceTheHubWasLastShown) {
    hub->events = {&challenge};
    challenge.period = Running(TimeSpan::FromHours(1), TimeSpan::FromDays(1));
    Open();
    // The challenge began an hour ago, but with no earlier showing to compare against nothing
    // counts as new.
    EXPECT_EQ(popup.appearanceEffectsPlayed(), 0) << "the first opening ever plays none";
    EXPECT_EQ(LastShown(), clock->now) << "written at showing";
    // Moving the clock while the popup is open sets the two writes five minutes apart, so the next
    // check can only pass if hiding writes the time again.
    clock->now = clock->now + TimeSpan::FromMinutes(5);
    Close();
    EXPECT_EQ(LastShown(), clock->now) << "and at hiding";

    struct Row {
        const char* name;
        TimeSpan startAfterLastShown;
        int effects;
    };
    // Only a start strictly later than the last showing counts as new; one at the same moment does
    // not.
    const Row rows[] = {
        {"begun before", -TimeSpan::FromSeconds(1), 0},
        {"begun at that very time", TimeSpan(), 0},
        {"begun since", TimeSpan::FromSeconds(1), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Copied before Open, which overwrites the saved time with the present one.
        const DateTime lastShown = *LastShown();
        challenge.period =
            Core::Util::TimePeriod(lastShown + row.startAfterLastShown, lastShown + TimeSpan::FromDays(1));
        // A minute on, so that even the event starting one second after the last showing has begun
        // by the time the hub opens.
        clock->now = lastShown + TimeSpan::FromMinutes(1);
        // The counter runs on over openings, so each row looks at the difference.
        const int before = popup.appearanceEffectsPlayed();
        Open();
        EXPECT_EQ(popup.appearanceEffectsPlayed() - before, row.effects);
        if (row.effects) EXPECT_TRUE(popup.activeCards()[0]->_newBreadcrumb->activeSelf());
        Close();
    }
    // Shown once: the same event plays no more.
    const int before = popup.appearanceEffectsPlayed();
    // The event still began after the showing that first revealed it as new, but that opening and
    // its closing have stored later times, so it is now old.
    Open();
    EXPECT_EQ(popup.appearanceEffectsPlayed(), before);
    Close();
}

TEST_F(EventHubPopupTest, AnEventStartingWhileTheHubIsOpenMovesToTheRunningOnesWithTheEffect) {
    hub->events = {&coming};
    // The event has no period yet, so the hub opens empty, and the present time is stored as last
    // shown.
    Open();
    // Two seconds after that stored time, which is what makes the event count as new once it runs.
    const DateTime starts = clock->now + TimeSpan::FromSeconds(2);
    coming.coming = Core::Util::TimePeriod(starts, starts + TimeSpan::FromDays(1));
    // The period was set after the popup had opened, so the column is rebuilt by hand to bring in
    // the coming card.
    popup.RebuildUI();
    Frames(2);
    ASSERT_EQ(popup.upcomingCards().size(), 1u);
    EXPECT_TRUE(popup.activeCards().empty());

    // Its start passes: the coming card's countdown ends and the hub rebuilds.
    clock->now = starts + TimeSpan::FromSeconds(1);
    // The scripted hub goes by these fields and not by the clock, so the test moves the period
    // over itself, as a real start would.
    coming.period = coming.coming;
    coming.coming.reset();
    // No rebuild is called here. The frames let the coming card's countdown reach its end, and
    // that has to set off the change.
    Frames(FramesOf(1.5f));
    ASSERT_EQ(popup.activeCards().size(), 1u);
    EXPECT_TRUE(popup.upcomingCards().empty());
    EXPECT_EQ(HeaderTexts(), (std::vector<std::string>{"Bonus Events / Get additional rewards!"}));
    EXPECT_EQ(popup.appearanceEffectsPlayed(), 1);
    Close();
}

TEST_F(EventHubPopupTest, APopupOnTopTakesTheColumnAwayUntilTheFocusReturns) {
    challenge.period = Running(TimeSpan::FromHours(1), TimeSpan::FromDays(2));
    hub->events = {&challenge};
    Open();
    // Cleared after opening, so that the value checked at the end can only come from the return of
    // the focus.
    hub->seen = 0;
    popup.LostFocus();
    EXPECT_TRUE(popup.activeCards().empty());
    // Changed while no card exists, so the new count can only appear if the column is built afresh
    // from the event: 3 free attempts less 1 made leaves 2.
    challenge.attemptsMade = 1;
    popup.GainedFocus();
    ASSERT_EQ(popup.activeCards().size(), 1u);
    EXPECT_EQ(popup.activeCards()[0]->_attemptsLabel->text(), "<color=#FFFFFFFF>2</color>/3")
        << "an attempt made on top shows at once";
    EXPECT_EQ(hub->seen, 2);
    Close();
}

} // namespace
} // namespace Vellgate::Tests
