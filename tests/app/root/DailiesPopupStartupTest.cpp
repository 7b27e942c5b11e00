// The dailies popup through the real composition root: the main page's
// dailies button opens it on the daily gift tab with the week's seven
// cards, the subheader of the day and the countdown to the next local
// midnight; today's card animates in (hidden, then shown from half size)
// and a tap on it pays today's gift once; a locked card cannot be claimed.
// Closing remembers the tab in use, which the button opens next time.

#include "SettableNetworkClock.h"
#include "ViewsFlow.h"
#include "app/states/AppLoadingStatePayload.h"
#include "core/logging/Log.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/DailyGoalsObjective.h"
#include "economy/HammerParameters.h"
#include "economy/IDailyGoalsService.h"
#include "economy/KeyParameters.h"
#include "economy/Loot.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/TimeZone.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/IDroneDeliveryManager.h"
#include "liveops/services/progression/DailyGiftParameters.h"
#include "liveops/services/progression/DailyGiftSystem.h"
#include "liveops/services/progression/DroneDeliveryData.h"
#include "liveops/views/dailies/CrateCell.h"
#include "liveops/views/dailies/DailiesButton.h"
#include "liveops/views/dailies/DailiesPopup.h"
#include "liveops/views/dailies/DailyGiftCard.h"
#include "liveops/views/dailies/DailyGiftTab.h"
#include "liveops/views/dailies/DailyGoalsGoalCell.h"
#include "liveops/views/dailies/DailyGoalsRewardBox.h"
#include "liveops/views/dailies/DailyGoalsTab.h"
#include "liveops/views/dailies/DroneDeliveryTab.h"
#include "liveops/views/dailies/TapToOpenHand.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "online/DefaultNotificationsPlatform.h"
#include "online/services/RemindersRedirect.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/Countdown.h"
#include "ui/core/IUISystem.h"
#include "ui/core/TabPageCollection.h"
#include "ui/menu/BriefPoster.h"
#include "ui/menu/BriefToolTip.h"
#include "ui/menu/IBriefPoster.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/presentation/assignees/CrewPageParts.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Engine::DateTime;
using Engine::DateTimeKind;
using LiveOps::Views::Dailies::DailiesButton;
using LiveOps::Views::Dailies::DailiesPopup;
using LiveOps::Views::Dailies::DailyGiftCard;
using LiveOps::Views::Dailies::DailyGiftTab;

// Shared driver for the dailies tests. A test builds it with a start time, calls Start, then Open,
// and from there reads or taps the popup. The helpers use fatal assertions, which return only from
// the helper that failed, so a caller has to check HasFatalFailure before going on; without that
// check it would dereference a popup or button that is not there.
struct DailiesFlow {
    // The clock is shared on purpose: the game reads the same object the test holds, so a test can
    // move the time later by writing to clock->time, as the midnight test does.
    explicit DailiesFlow(DateTime now) : clock(std::make_shared<SettableNetworkClock>(now)) {}

    ViewsFlow flow{"dailies-popup"};
    std::shared_ptr<SettableNetworkClock> clock;
    // Not owned: taken from the service's shared pointer, so it does not keep the popup alive. It
    // is null until Start sets it, and a test that starts the flow by itself has to set it too,
    // because Open and Close depend on it.
    DailiesPopup* popup = nullptr;

    // The zone and the clock are put in place before flow.Start, so the code that runs during
    // startup already sees the chosen day. After the menu is reached it still waits for the main
    // screen to be in front, because Button looks at the current screen.
    void Start() {
        // With a zero offset local time equals UTC, so the dates in the tests give the same
        // weekday and the same midnight on any machine. For example, 23:59:50 UTC is ten seconds
        // before the local midnight.
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan::Zero));
        SettableNetworkClock::BindInstead(flow.harness.settings, clock);
        flow.Start();
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300));
        popup = Service::Get<DailiesPopup>().get();
        ASSERT_NE(popup, nullptr);
    }
    // The local zone is set through static functions and outlives the test, so it is put back
    // here. A destructor does this even when a fatal assertion leaves the test early.
    ~DailiesFlow() { Engine::TimeZone::Reset(); }

    // Returns null when the screen in front is not the main screen or the page is missing, so Open
    // can fail with a message instead of crashing. The button returned may be inactive; Open
    // relies on that to decide whether the daily gift has to be unlocked first.
    DailiesButton* Button() const {
        auto* main = dynamic_cast<UI::Menu::MainScreen*>(flow.Ui().currentScreen());
        auto* page = main ? main->GetPage<UI::Menu::MainPage>() : nullptr;
        return page ? page->sceneObject()->GetComponentInChildren<DailiesButton>(true) : nullptr;
    }
    void Open() {
        DailiesButton* button = Button();
        ASSERT_NE(button, nullptr) << "the main page holds the dailies button";
        // The button shows while a dailies feature is unlocked: a new
        // player's daily gift unlocks here, and the main page shows the
        // button when it gains the focus again.
        if (!button->sceneObject()->activeSelf()) {
            auto payload = Service::Get<App::States::AppLoadingStatePayload>();
            Service::Get<Economy::IUnlockService>()->Unlock(*payload->dailyGiftParameters->unlock);
            ASSERT_TRUE(flow.RefocusTheMainPage());
        }
        ASSERT_TRUE(button->sceneObject()->activeSelf()) << "shown while a dailies feature is unlocked";
        flow.Tap(ViewsFlow::CentreOf(*button->_button));
        // Both conditions matter: the popup has to be the current one and it has to have settled.
        // Reading positions or tapping while it still moves in would aim at places the controls
        // are about to leave.
        ASSERT_TRUE(
            flow.StepUntil([this] { return flow.Ui().currentPopup() == popup && ViewsFlow::Settled(popup); }, 120));
    }
    // Waits for the main screen to be in front again, so that an Open right after it finds the
    // button: Button looks only at the current screen.
    void Close() {
        flow.Tap(ViewsFlow::CentreOf(*popup->_closeButton));
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 120));
    }
    DailyGiftTab& Gift() const { return *dynamic_cast<DailyGiftTab*>(popup->TabAt(DailiesPopup::DailyGiftIndex)); }
    static std::shared_ptr<LiveOps::Progression::DailyGiftSystem> System() {
        return Service::Get<LiveOps::Progression::DailyGiftSystem>();
    }
    // The wallet balance of the currency that the given day's gift pays, not the size of the gift.
    // Days can share a currency, so the tests read it before and after an action and compare the
    // difference. It can be called only for a day whose gift is a currency, since the cast result
    // is used directly.
    static int Balance(int day) {
        auto* kind = dynamic_cast<Economy::CurrencyLootParameters*>(System()->GetGiftAt(day)->parameters());
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*kind->currencyType());
    }
};

// Wednesday 6 May 2026, 15:20 local (UTC).
const DateTime Wednesday(2026, 5, 6, 15, 20, 0, DateTimeKind::Utc);

TEST(DailiesPopupStartup, TheDailiesButtonOpensTheGiftTabAndTodaysCardAnimatesInAndPaysOnce) {
    DailiesFlow s(Wednesday);
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_FALSE(s.System()->todayDailyGiftSeen());
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    // Taken once the popup has settled, so the limit on the card's appearance below is counted
    // from this frame and not from the tap on the button.
    const int opened = Engine::Time::frameCount();
    ASSERT_EQ(s.popup->activeTabIndex(), DailiesPopup::DailyGiftIndex) << "the first opening shows the gift";
    EXPECT_TRUE(s.System()->todayDailyGiftSeen());

    DailyGiftTab& tab = s.Gift();
    ASSERT_EQ(tab.cards().size(), 7u);
    const char* days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        DailyGiftCard& card = *tab.cards()[static_cast<std::size_t>(day)];
        EXPECT_EQ(card._dayHeader->text(), days[day]);
        // The expected amount is read from the gift system, so the check ties the card to the gift
        // it shows and holds whatever amounts are configured.
        EXPECT_EQ(card._dailyGiftValueText->text(), std::to_string(s.System()->GetGiftAt(day)->amount()));
        // Monday is index 0, so this Wednesday is 2. Days 0 and 1 are past and unclaimed, and so
        // claimable with the ad icon on; day 2 is today, neither locked nor missed; days 3 to 6
        // are locked and have their lock button on.
        EXPECT_EQ(card.look().locked, day > 2);
        EXPECT_EQ(card.look().missedClaimable, day < 2) << "nothing was claimed this week";
        EXPECT_EQ(card._lockedButton->sceneObject()->activeSelf(), day > 2);
        EXPECT_EQ(card._adIcon->activeSelf(), day < 2);
    }
    ASSERT_NE(tab.cards()[6]->_selectedColors.baseTop, nullptr) << "the card colours come from the template";
    Engine::Color purple;
    ASSERT_TRUE(Engine::ParseHtmlString("#8A5AE6FF", purple));
    EXPECT_EQ(tab.cards()[6]->_selectedColors.baseTop->value(), purple);
    EXPECT_EQ(tab._headerText->text(), "Daily gift");
    EXPECT_EQ(tab._subheaderText->text(), "Next gift in");
    EXPECT_FALSE(tab._countdownText->text().empty());

    // Today's card: shown from half size, growing to full by 0.8 s later; then glowing.
    DailyGiftCard& today = *tab.cards()[2];
    ASSERT_TRUE(s.flow.StepUntil([&] { return today.sceneObject()->activeSelf(); }, 60));
    // One frame of slack is allowed over CardInFrames, because the card may be switched on in the
    // step after the count is reached.
    EXPECT_LE(Engine::Time::frameCount() - opened, DailyGiftTab::CardInFrames + 1);
    const int shown = Engine::Time::frameCount();
    EXPECT_LT(today.transform()->localScale().x, 1.0f);
    // Two frames after the card shows, the unlock effect plays over it and
    // then goes back to the pool.
    ASSERT_NE(tab._unlockEffect, nullptr);
    EXPECT_EQ(tab.unlockEffectsPooled(), 0u) << "taken for the card";
    UI::Presentation::UnlockEffect* effect = nullptr;
    ASSERT_TRUE(s.flow.StepUntil(
        [&] {
            std::vector<UI::Presentation::UnlockEffect*> playing;
            // The search starts at the card's parent because the effect is placed beside the card
            // and not inside it. That is also why the two anchored positions can be compared
            // directly below.
            today.transform()->parent()->sceneObject()->GetComponentsInChildren(playing);
            effect = playing.empty() ? nullptr : playing.front();
            return effect != nullptr;
        },
        10));
    // Both delays count from the same opening, so the gap between the card showing and the effect
    // playing is the difference of the two constants. The count starts at the frame in which the
    // card was first seen active.
    EXPECT_EQ(Engine::Time::frameCount() - shown, DailyGiftTab::EffectFrames - DailyGiftTab::CardInFrames);
    EXPECT_EQ(effect->playCount(), 1);
    EXPECT_EQ(Engine::RectTransform::Of(effect->sceneObject())->anchoredPosition(),
              Engine::RectTransform::Of(today.sceneObject())->anchoredPosition());
    // Leaves time for the growth and the effect to end. At sixty frames a second the 0.8 s of
    // growth are 48 frames, so 60 is enough for the scale to be back at one within the tolerance.
    s.flow.Step(60);
    EXPECT_EQ(tab.unlockEffectsPooled(), 1u) << "returned once played";
    EXPECT_FALSE(effect->sceneObject()->activeSelf());
    EXPECT_NEAR(today.transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(today.glowing());
    EXPECT_TRUE(today.look().todayClaimable);
    EXPECT_TRUE(today._claimText->activeSelf());

    // A tap claims it once; a second tap pays nothing (the button is off).
    const int before = s.Balance(2);
    // The amount and the balance are both read before the tap, so the expected sum does not depend
    // on what the system reports for a day already claimed.
    const int amount = s.System()->GetGiftAt(2)->amount();
    s.flow.Tap(ViewsFlow::CentreOf(*today._button));
    EXPECT_EQ(s.Balance(2), before + amount);
    EXPECT_TRUE(s.System()->IsGiftClaimed(2));
    EXPECT_TRUE(today.look().claimed);
    EXPECT_TRUE(today._checkmarkIcon->activeSelf());
    EXPECT_FALSE(today._button->interactable());
    // Calling the handler directly goes past the disabled button. It shows that the claim itself
    // refuses a second payment, and not merely that the button no longer takes taps.
    today.OnClicked();
    EXPECT_EQ(s.Balance(2), before + amount) << "a claimed day pays nothing";
    // A locked day pays nothing either.
    const int thursday = s.Balance(3);
    // Also called directly: on a locked card the lock button is the one that is on, so a tap would
    // not show whether this handler refuses a future day.
    tab.cards()[3]->OnClicked();
    EXPECT_EQ(s.Balance(3), thursday);
    EXPECT_FALSE(s.System()->IsGiftClaimed(3));
}

// 10 May 2026 is a Sunday, index 6 and the last card of the week. The next gift then belongs to a
// new week, which is why the subheader differs from the other days.
TEST(DailiesPopupStartup, OnSundayTheSubheaderSaysTheGiftsRefresh) {
    DailiesFlow s(DateTime(2026, 5, 10, 9, 0, 0, DateTimeKind::Utc));
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(s.Gift()._subheaderText->text(), "New gifts tomorrow");
    EXPECT_TRUE(s.Gift().cards()[6]->look().todayClaimable);
}

TEST(DailiesPopupStartup, TheButtonReturnsToTheTabLastUsedAndTheGiftIsAnimatedOncePerDay) {
    DailiesFlow s(Wednesday);
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    // A running counter of cards that animated in. Its value after the first opening is kept as
    // the baseline, so the check further down fails if coming back to the tab plays the animation
    // again.
    const int animated = s.Gift().cardsAnimatedIn();
    EXPECT_EQ(animated, 1) << "today's unclaimed card";
    s.flow.Tap(ViewsFlow::CentreOf(*s.popup->TabAt(DailiesPopup::DailyGoalsIndex)->selectTabButton()));
    ASSERT_EQ(s.popup->activeTabIndex(), DailiesPopup::DailyGoalsIndex);
    s.Close();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(s.popup->lastActive(), DailiesPopup::DailyGoalsIndex);
    // The active index falls back to -1 on closing, so it cannot tell where the player was. The
    // tab to return to is kept separately in lastActive, and the next opening uses that.
    EXPECT_EQ(s.popup->activeTabIndex(), -1) << "no tab is active while hidden";
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(s.popup->activeTabIndex(), DailiesPopup::DailyGoalsIndex);
    s.flow.Tap(ViewsFlow::CentreOf(*s.popup->TabAt(DailiesPopup::DailyGiftIndex)->selectTabButton()));
    ASSERT_EQ(s.popup->activeTabIndex(), DailiesPopup::DailyGiftIndex);
    EXPECT_EQ(s.Gift().cardsAnimatedIn(), animated) << "the same weekday animates once";
    EXPECT_TRUE(s.Gift().cards()[2]->sceneObject()->activeSelf());

    // The stored -1 (hidden while covered), a tab not available yet (the
    // locked drone delivery) and any index outside the tabs open the first tab.
    for (int index : {-1, 2, 3, 99}) {
        SCOPED_TRACE(index);
        s.Close();
        if (testing::Test::HasFatalFailure()) return;
        // Calls Show directly because the button passes on only the remembered tab, and this loop
        // needs indexes the button would not produce. Each pass closes the popup first, so every
        // index is tried on a fresh opening.
        s.popup->Show({index});
        ASSERT_TRUE(s.flow.StepUntil([&] { return ViewsFlow::Settled(s.popup); }, 120));
        EXPECT_EQ(s.popup->activeTabIndex(), DailiesPopup::DailyGiftIndex);
    }
}

// The brief on screen with its text and size ("" and 0 for none).
std::pair<std::string, int> FlyingBrief() {
    // A poster of another type gives the same empty pair as no brief at all, so a comparison fails
    // with a readable mismatch instead of a crash. If several briefs are flying, the first in the
    // poster's list is returned.
    auto* poster = dynamic_cast<UI::Menu::BriefPoster*>(Service::Get<UI::Menu::IBriefPoster>().get());
    if (!poster) return {"", 0};
    for (UI::Menu::BriefToolTip* brief : poster->_briefToolTips)
        if (brief && brief->flying() && brief->_label) return {brief->_label->text(), brief->_label->fontSize()};
    return {"", 0};
}

TEST(DailiesPopupStartup, ALockedCardShowsTheBriefNamingItsDay) {
    DailiesFlow s(Wednesday);
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    // Steps past the frame at which today's card comes in, so the tap lands on a layout that no
    // longer changes.
    s.flow.Step(DailyGiftTab::CardInFrames + 2);
    const int thursday = s.Balance(3);
    DailyGiftCard& card = *s.Gift().cards()[3];
    // The tap goes to the lock button, the one that is on for a future day. The unchanged balance
    // below shows that the brief is all it leads to.
    s.flow.Tap(ViewsFlow::CentreOf(*card._lockedButton));
    EXPECT_EQ(FlyingBrief(), std::make_pair(std::string("Come back on Thursday"), 22));
    EXPECT_EQ(s.Balance(3), thursday);
}

// Midnight with the gift tab shown: the countdown's end brings the next
// day in. On a Thursday yesterday's unclaimed card animates in again, now
// claimable after a video; on a Monday (a new week) only today's card does.
struct MidnightCase {
    const char* name;
    // Ten seconds before local midnight in both cases, so the popup opens on the old day with its
    // countdown still running.
    DateTime beforeMidnight;
    // The index of the day after midnight, with Monday as 0: Thursday is 3, and Monday after a
    // Sunday is 0.
    int today;
    // True only when the day before is in the same week. It also guards the lookup of yesterday's
    // card, since today minus one would be -1 on a Monday.
    bool yesterdayAnimates;
};

class DailiesMidnightStartup : public testing::TestWithParam<MidnightCase> {};

TEST_P(DailiesMidnightStartup, TheCountdownsEndRefreshesTheCards) {
    const MidnightCase& c = GetParam();
    DailiesFlow s(c.beforeMidnight);
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    // Lets the opening animation of the old day finish first, so the counter read next already
    // includes that card and the difference later holds only what midnight caused.
    s.flow.Step(60);
    DailyGiftTab& tab = s.Gift();
    const int animated = tab.cardsAnimatedIn();
    // Jumps the clock instead of stepping through the last ten seconds: 6 May 23:59:50 gives the
    // date 6 May, plus one day, plus one second, so 7 May 00:00:01.
    s.clock->time = c.beforeMidnight.date().AddDays(1) + Engine::TimeSpan::FromSeconds(1);
    // The day index alone would not do: it can follow the clock before the tab has refreshed.
    // Waiting for the counter as well shows that the tab itself reacted.
    ASSERT_TRUE(s.flow.StepUntil(
        [&] { return s.System()->GetTodayIndex() == c.today && tab.cardsAnimatedIn() > animated; }, 240));
    // Read in the very step in which the counter first rose, so yesterday's and today's cards have
    // to start together. On a Thursday the difference is 2, on a Monday 1.
    EXPECT_EQ(tab.cardsAnimatedIn() - animated, c.yesterdayAnimates ? 2 : 1);
    s.flow.Step(DailyGiftTab::CardInFrames + 2);
    DailyGiftCard& today = *tab.cards()[static_cast<std::size_t>(c.today)];
    EXPECT_TRUE(today.sceneObject()->activeSelf());
    EXPECT_TRUE(today.look().todayClaimable);
    if (c.yesterdayAnimates) {
        DailyGiftCard& yesterday = *tab.cards()[static_cast<std::size_t>(c.today - 1)];
        EXPECT_TRUE(yesterday.sceneObject()->activeSelf());
        EXPECT_TRUE(yesterday.look().missedClaimable);
        EXPECT_TRUE(yesterday._adIcon->activeSelf()) << "claimable after a video";
    }
    EXPECT_EQ(tab._subheaderText->text(), "Next gift in");
}

// The last argument names each case after its name field. GoogleTest accepts only letters, digits
// and underscores there and needs the names to be unique, so a new case has to follow that.
INSTANTIATE_TEST_SUITE_P(
    Days, DailiesMidnightStartup,
    testing::Values(MidnightCase{"WednesdayToThursday", DateTime(2026, 5, 6, 23, 59, 50, DateTimeKind::Utc), 3, true},
                    MidnightCase{"SundayToMonday", DateTime(2026, 5, 10, 23, 59, 50, DateTimeKind::Utc), 0, false}),
    [](const testing::TestParamInfo<MidnightCase>& info) { return std::string(info.param.name); });

using LiveOps::Views::Dailies::DailyGoalsGoalCell;
using LiveOps::Views::Dailies::DailyGoalsTab;
using GoalState = Economy::DailyGoalsObjective::State;

struct GoalsFlow : DailiesFlow {
    GoalsFlow() : DailiesFlow(Wednesday) {}
    DailyGoalsTab& Goals() const { return *dynamic_cast<DailyGoalsTab*>(popup->TabAt(DailiesPopup::DailyGoalsIndex)); }
    // Opens the popup on whichever tab the button chooses and then taps the goals tab. The check
    // between the two is needed because a fatal failure in Open returns only from Open.
    void OpenGoals() {
        Open();
        if (testing::Test::HasFatalFailure()) return;
        flow.Tap(ViewsFlow::CentreOf(*popup->TabAt(DailiesPopup::DailyGoalsIndex)->selectTabButton()));
        ASSERT_EQ(popup->activeTabIndex(), DailiesPopup::DailyGoalsIndex);
    }
    // Finds a cell by its goal rather than by position, because the order changes with each claim.
    // Returns null when no cell shows that goal.
    DailyGoalsGoalCell* Cell(const std::string& id) const {
        for (DailyGoalsGoalCell* cell : Goals().CellsInOrder())
            if (cell->objective()->id() == id) return cell;
        return nullptr;
    }
    static int Keys() {
        auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*keys);
    }
};

TEST(DailiesGoalsStartup, ClaimableGoalsComeFirstAndAClaimPaysOnceAndUnlocksTheNextBox) {
    GoalsFlow s;
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    s.OpenGoals();
    if (testing::Test::HasFatalFailure()) return;
    DailyGoalsTab& tab = s.Goals();
    EXPECT_TRUE(tab.sceneObject()->activeSelf());
    EXPECT_TRUE(Service::Get<Economy::IDailyGoalsService>()->unclaimedObjectivesSeen());
    // Shown cells: claimable first, then in progress by fraction, completed last; locked hidden.
    std::vector<DailyGoalsGoalCell*> shown;
    // The tab's order also holds the cells of locked goals, which are merely switched off. The
    // active ones are collected here so that the order checks below see what the player sees.
    for (DailyGoalsGoalCell* cell : tab.CellsInOrder()) {
        if (cell->objective()->state() == GoalState::Locked) EXPECT_FALSE(cell->sceneObject()->activeSelf());
        if (cell->sceneObject()->activeSelf()) shown.push_back(cell);
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front()->objective()->id(), "OpenGame");
    EXPECT_EQ(shown.front()->objective()->state(), GoalState::Claimable);
    // Starts at 1 because the front cell is the claimable one checked above. Only neighbours that
    // are both in progress are compared: 2 of 5 (0.4) may stand before 1 of 4 (0.25) but not after
    // it. The casts matter, since integer division would make both zero.
    for (std::size_t i = 1; i + 1 < shown.size(); ++i) {
        const auto* a = shown[i]->objective();
        const auto* b = shown[i + 1]->objective();
        if (a->state() == GoalState::InProgress && b->state() == GoalState::InProgress)
            EXPECT_GE(static_cast<double>(a->progressCurrent()) / a->progressMax(),
                      static_cast<double>(b->progressCurrent()) / b->progressMax());
    }
    EXPECT_EQ(shown.front()->_claimableTitle->text(), shown.front()->title());
    ASSERT_EQ(tab.rewardBoxes().size(), 3u);
    for (auto* box : tab.rewardBoxes())
        EXPECT_TRUE(box->locked());

    // The claim pays the first slot once; its box unlocks over 0.2 s.
    const int keys = s.Keys();
    // A reference to the cell is kept across the claim. Sorting moves the cell in the order but
    // keeps the object, which is what the address comparison further down relies on.
    DailyGoalsGoalCell& openGame = *s.Cell("OpenGame");
    s.flow.Tap(ViewsFlow::CentreOf(*openGame._button));
    // The first claim pays 5 keys because of its place in the sequence, not because of the goal;
    // the test of the last box sees 5, 10 and 15 for three claims.
    EXPECT_EQ(s.Keys(), keys + 5);
    EXPECT_EQ(openGame.objective()->state(), GoalState::Completed);
    EXPECT_FALSE(tab.rewardBoxes()[0]->locked());
    ASSERT_TRUE(tab.rewardBoxes()[0]->lockAnimation());
    EXPECT_FALSE(tab.rewardBoxes()[0]->lockAnimation()->isComplete()) << "still unlocking";
    // At sixty frames a second 0.2 s are 12 frames; the thirteenth makes sure the animation has
    // passed its end.
    s.flow.Step(13);
    EXPECT_TRUE(tab.rewardBoxes()[0]->lockAnimation()->isComplete());
    EXPECT_TRUE(tab.rewardBoxes()[1]->locked());
    EXPECT_EQ(tab.CellsInOrder().back(), &openGame) << "a completed goal goes last";
    // The completed look's colours: its own highlight, and the cell faded.
    Engine::Color blue, green, grey;
    ASSERT_TRUE(Engine::ParseHtmlString("#46B4FFFF", blue));
    ASSERT_TRUE(Engine::ParseHtmlString("#3CC86EFF", green));
    ASSERT_TRUE(Engine::ParseHtmlString("#AEB8CCFF", grey));
    EXPECT_EQ(openGame._highlight->color(), green);
    EXPECT_NE(openGame._completedTitle->color(), grey) << "faded";
    // The list was filled before the claim, so index 1 is still the cell that stood second then,
    // whatever the tab's order is now.
    EXPECT_EQ(shown[1]->_highlight->color(), blue) << "in progress";

    // A second claim is refused and logged; nothing more is paid.
    std::vector<std::string> errors;
    auto logged = Core::Logging::Log::messageLogged().Subscribe(
        [&errors](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
            if (level == Core::Logging::LogLevel::Error) errors.emplace_back(message);
        });
    // Called directly because a completed cell need not take taps. The refusal has to come from
    // the claim, which logs the error and leaves the keys alone.
    openGame.OnClicked();
    EXPECT_EQ(s.Keys(), keys + 5);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Something went wrong. Cannot claim objective: OpenGame"),
              errors.end());
}

TEST(DailiesGoalsStartup, TheLastBoxBlocksTouchesThenCelebratesThenThePopsInTheCompletedLook) {
    GoalsFlow s;
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    auto goals = Service::Get<Economy::IDailyGoalsService>();
    // Each of the three boxes needs a claimed goal. OpenGame is claimable from the start; the
    // hammers earned and the progress set on OpenVault are there to make the others ready. The
    // loop below asserts that a claimable goal is in front at every pass.
    auto* hammers = Service::Get<Economy::CurrencyData>()->hammerParameters();
    for (int i = 0; i < 3; ++i)
        Service::Get<Economy::Wallet>()->Earn("Test", {Economy::CurrencyItem(hammers, 1)});
    for (const auto& goal : goals->objectives())
        if (goal->id() == "OpenVault") goal->setProgressCurrent(goal->progressMax());
    s.OpenGoals();
    if (testing::Test::HasFatalFailure()) return;
    DailyGoalsTab& tab = s.Goals();
    const int keys = s.Keys();
    for (int claim = 0; claim < 3; ++claim) {
        // Fetched again on each pass: a claimed cell moves to the end, so the next claimable one
        // is now at the front.
        DailyGoalsGoalCell* first = tab.CellsInOrder().front();
        ASSERT_EQ(first->objective()->state(), GoalState::Claimable) << claim;
        first->OnClicked();
        // Gives the box time to finish its 0.2 s unlock before the next claim. After the third
        // claim the same pause, a quarter of a second at sixty frames a second, is still short of
        // the 0.7 s before the celebration.
        s.flow.Step(15);
    }
    EXPECT_EQ(s.Keys(), keys + 5 + 10 + 15);
    EXPECT_TRUE(tab._touchGrab->activeSelf()) << "touches are blocked";
    auto popup = Service::Get<Onboarding::CelebrationPopup>();
    EXPECT_FALSE(popup->isOpen()) << "not before 0.7 s";
    ASSERT_TRUE(s.flow.StepUntil([&] { return popup->isOpen(); }, 60));
    // The number of rewards to tap through is not fixed here, so it taps once per frame until the
    // popup closes. The frame limit keeps a popup that does not close from hanging the test, and
    // the assertion after the loop reports that case.
    for (int frame = 0; frame < 1200 && popup->isOpen(); ++frame) {
        popup->TapCurrentFlow();
        s.flow.Step();
    }
    ASSERT_FALSE(popup->isOpen());
    EXPECT_FALSE(tab._touchGrab->activeSelf());
    EXPECT_TRUE(tab.CellsInOrder().empty()) << "the goals are gone";
    EXPECT_TRUE(tab._completedState->activeSelf());
    // Checked before any further step, while the completed look is still growing. After the steps
    // below it would already be at full size and the animation would go unnoticed.
    EXPECT_LT(tab._completedContainer->localScale().x, 1.0f);
    s.flow.Step(90);
    EXPECT_NEAR(tab._completedContainer->localScale().x, 1.0f, 1e-4f);
    // 5 + 10 + 15 is 30, the same sum as before the celebration, so the popup shows the rewards
    // without paying them a second time.
    EXPECT_EQ(s.Keys(), keys + 30) << "paid once";
}

TEST(DailiesPopupStartup, AFirstOpeningOnAChosenTabStaysThereAndMarksOnlyItsFeatureSeen) {
    DailiesFlow s(Wednesday);
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    // Shows the popup directly, so the very first opening is on the goals tab and the gift tab has
    // had no chance to be marked as seen.
    s.popup->Show({DailiesPopup::DailyGoalsIndex});
    ASSERT_TRUE(s.flow.StepUntil([&] { return ViewsFlow::Settled(s.popup); }, 120));
    // A few more frames after settling, so that a late switch to the gift tab would show in the
    // checks below.
    s.flow.Step(5);
    EXPECT_EQ(s.popup->activeTabIndex(), DailiesPopup::DailyGoalsIndex);
    EXPECT_FALSE(s.System()->todayDailyGiftSeen()) << "the gift tab was never shown";
    EXPECT_TRUE(Service::Get<Economy::IDailyGoalsService>()->unclaimedObjectivesSeen());
}

// The app opened from a daily gift reminder, once the test arms it.
class ReminderPlatform final : public Online::DefaultNotificationsPlatform {
public:
    // Reports no notification until armed, so startup and the first visit run as an ordinary
    // launch and the redirect happens only when the test asks for it.
    std::optional<Online::GameNotification> GetLastNotification() override {
        if (!armed) return std::nullopt;
        Online::GameNotification last;
        last.id = 115;
        last.threadId = "DailyGift";
        return last;
    }
    bool armed = false;
};

TEST(DailiesPopupStartup, ADailyGiftReminderOpensTheGiftTabWhateverTabWasUsedLast) {
    DailiesFlow s(Wednesday);
    auto platform = std::make_shared<ReminderPlatform>();
    // DailiesFlow::Start is not used here, because it would launch the game before the platform
    // could be replaced. Its steps are repeated by hand instead: clock, zone, start, menu, main
    // screen and popup pointer.
    SettableNetworkClock::BindInstead(s.flow.harness.settings, s.clock);
    // The clock's binding sits in adjustBindings, and the next statement replaces that function.
    // The copy is called first inside the new one; without it the game would run without the
    // test's clock.
    auto clockBinding = s.flow.harness.settings.adjustBindings;
    s.flow.harness.settings.adjustBindings = [clockBinding, platform](Core::Injection::Resolver& r) {
        clockBinding(r);
        // The existing binding is removed before the new one is added, so the interface resolves
        // to the test's platform alone. The type is also registered with the interface it
        // implements, which the constant binding below then names.
        r.Unbind<Online::IGameNotificationsPlatform>();
        r.registry().Register<ReminderPlatform>([](Engine::TypeBuilder<ReminderPlatform>& t) {
            t.Name("ReminderPlatform").Implements<Online::IGameNotificationsPlatform>();
        });
        r.Constant<ReminderPlatform>(platform).Resolves<Online::IGameNotificationsPlatform>();
    };
    Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan::Zero));
    s.flow.Start();
    ASSERT_GT(s.flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(s.flow.StepUntil([&] { return s.flow.MainScreenInFront(); }, 300));
    s.popup = Service::Get<DailiesPopup>().get();
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    s.flow.Tap(ViewsFlow::CentreOf(*s.popup->TabAt(DailiesPopup::DailyGoalsIndex)->selectTabButton()));
    s.Close();
    if (testing::Test::HasFatalFailure()) return;
    // Makes sure the remembered tab is the goals tab. Otherwise the gift tab at the end could come
    // from the memory of the last tab and would say nothing about the reminder.
    ASSERT_EQ(s.popup->lastActive(), DailiesPopup::DailyGoalsIndex);

    // The container holds this same object, so setting the flag here changes what the running game
    // reads.
    platform->armed = true;
    ASSERT_TRUE(Service::Get<Online::RemindersRedirect>()->RedirectIfNeeded());
    ASSERT_TRUE(s.flow.StepUntil([&] { return ViewsFlow::Settled(s.popup); }, 120));
    EXPECT_EQ(s.popup->activeTabIndex(), DailiesPopup::DailyGiftIndex);
}

using LiveOps::Views::Dailies::CrateCell;
using LiveOps::Views::Dailies::DroneDeliveryTab;

struct DroneFlow : DailiesFlow {
    DroneFlow() : DailiesFlow(Wednesday) {}
    DroneDeliveryTab& Drone() const {
        return *dynamic_cast<DroneDeliveryTab*>(popup->TabAt(DailiesPopup::DroneDeliveryIndex));
    }
    static std::shared_ptr<LiveOps::Progression::IDroneDeliveryManager> Manager() {
        return Service::Get<LiveOps::Progression::IDroneDeliveryManager>();
    }
    static int Hammers() {
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(
            *Service::Get<Economy::CurrencyData>()->hammerParameters());
    }
    // The menu with the drone delivery unlocked, then the popup.
    void OpenUnlocked() {
        // The onboarding step is completed only after Start, because the payload that holds it is
        // reached through the running game's services, and before Open, so that the popup appears
        // with the drone tab available.
        Start();
        if (testing::Test::HasFatalFailure()) return;
        Service::Get<App::States::AppLoadingStatePayload>()->droneDeliveryData->requiredOnboarding->setCompleted(true);
        Open();
    }
    // Shows the drone tab and lets a first showing's reveal play out.
    void ShowDrone() {
        ShowDroneAsTapped();
        // On a first showing this waits for the reveal to end; on a later one input is not blocked
        // and it returns at once. Tests that look at the reveal itself use ShowDroneAsTapped.
        ASSERT_TRUE(flow.StepUntil([this] { return !Drone().inputBlocked(); }, 300));
    }
    void ShowDroneAsTapped() {
        flow.Tap(ViewsFlow::CentreOf(*popup->TabAt(DailiesPopup::DroneDeliveryIndex)->selectTabButton()));
        ASSERT_EQ(popup->activeTabIndex(), DailiesPopup::DroneDeliveryIndex);
    }
    void ShowGift() {
        flow.Tap(ViewsFlow::CentreOf(*popup->TabAt(DailiesPopup::DailyGiftIndex)->selectTabButton()));
        ASSERT_EQ(popup->activeTabIndex(), DailiesPopup::DailyGiftIndex);
    }
};

TEST(DailiesDroneStartup, TheFirstVisitGrantsOneHammerAndACrateIsPaidOnceAtTheTap) {
    DroneFlow s;
    // Start is used instead of OpenUnlocked because the tab has to be seen locked, and the hammers
    // at zero, before the onboarding is completed.
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_FALSE(s.Drone().isAvailable()) << "locked: no tab button";
    Service::Get<App::States::AppLoadingStatePayload>()->droneDeliveryData->requiredOnboarding->setCompleted(true);
    ASSERT_TRUE(s.Manager()->droneDeliveryUnlocked());
    ASSERT_EQ(s.Hammers(), 0);
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    s.ShowDrone();
    if (testing::Test::HasFatalFailure()) return;
    DroneDeliveryTab& tab = s.Drone();
    EXPECT_EQ(s.Hammers(), 1) << "the first visit grants one";
    EXPECT_TRUE(s.Manager()->droneDeliveryTabSeenAfterUnlock());
    EXPECT_TRUE(s.Manager()->newHammersSeen());
    EXPECT_EQ(tab._hammerCountText->text(), "1");
    EXPECT_EQ(tab._guideLabel->text(), "Tap a crate to open it");
    EXPECT_EQ(tab._titleLabel->text(), "Drone delivery");
    EXPECT_FALSE(tab._countdown->sceneObject()->GetComponent<Engine::Label>()->text().empty());
    ASSERT_EQ(tab.cells().size(), static_cast<std::size_t>(s.Manager()->crateCount()));
    // Shown again (twice in a row, even): nothing more.
    s.ShowGift();
    // A second activation without a deactivation in between, which tapping cannot produce. The
    // grant of the first visit must not be repeated by it.
    tab.OnActiveChanged(true);
    tab.OnActiveChanged(false);
    s.ShowDrone();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(s.Hammers(), 1) << "granted once";

    // A crate with a reward: the hammer is spent and the reward paid at the tap.
    int crate = -1;
    // A crate can be empty, so the first one holding loot is looked up instead of assuming a fixed
    // index. The assertion below stops the test if none has any.
    for (int n = 0; n < s.Manager()->crateCount() && crate < 0; ++n)
        if (s.Manager()->GetLootAt(n)) crate = n;
    ASSERT_GE(crate, 0);
    CrateCell& cell = *tab.cells()[static_cast<std::size_t>(crate)];
    s.flow.Tap(ViewsFlow::CentreOf(cell));
    EXPECT_EQ(s.Hammers(), 0);
    EXPECT_TRUE(s.Manager()->IsCrateOpen(crate));
    EXPECT_TRUE(tab.isCrateOpening());
    // The remainder wraps to the first crate when the chosen one is the last: with nine crates, 8
    // + 1 gives 0. The other crate is therefore a valid index and a different one.
    EXPECT_FALSE(tab.CanBeClicked((crate + 1) % s.Manager()->crateCount())) << "one opening at a time";
    EXPECT_EQ(tab._guideLabel->text(), "Collect hammers in runs to open crates");

    // Without a hammer a tap is refused with the brief; nothing is paid.
    CrateCell& other = *tab.cells()[static_cast<std::size_t>((crate + 1) % s.Manager()->crateCount())];
    s.flow.Tap(ViewsFlow::CentreOf(other));
    EXPECT_EQ(FlyingBrief(), std::make_pair(std::string("No hammers left"), 22));
    EXPECT_FALSE(s.Manager()->IsCrateOpen(other.index()));
    // The count and its icon are punched, and back at their size after 0.2 s.
    EXPECT_NE(tab._hammerCountText->transform()->localScale().x, 1.0f);
    EXPECT_EQ(tab._hammerIcon->localScale(), tab._hammerCountText->transform()->localScale());
    s.flow.Step(13);
    EXPECT_FLOAT_EQ(tab._hammerCountText->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(tab._hammerIcon->localScale().x, 1.0f);
    // The opening ends once the crate's reward has been celebrated on the tab's overlay.
    ASSERT_TRUE(s.flow.StepUntil([&] { return !tab.isCrateOpening(); }, 900));
    EXPECT_TRUE(tab.cells()[static_cast<std::size_t>(crate)]->opened());
}

TEST(DailiesDroneStartup, LeavingTheTabMidOpeningEndsItAndASecondCrateNeedsAnotherHammer) {
    DroneFlow s;
    s.OpenUnlocked();
    if (testing::Test::HasFatalFailure()) return;
    s.ShowDrone();
    if (testing::Test::HasFatalFailure()) return;
    DroneDeliveryTab& tab = s.Drone();
    ASSERT_EQ(s.Hammers(), 1);
    // Press and release are called on the cell directly, so the opening has just begun when the
    // tab is left.
    tab.cells()[0]->OnClicked();
    tab.cells()[0]->OnRelease();
    ASSERT_TRUE(tab.isCrateOpening());
    s.ShowGift();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_FALSE(tab.isCrateOpening());
    s.ShowDrone();
    if (testing::Test::HasFatalFailure()) return;
    // The cell takes its open state from what the manager recorded at the tap, so cutting the
    // animation short loses nothing.
    EXPECT_TRUE(tab.cells()[0]->opened()) << "rebuilt open";
    EXPECT_FALSE(tab.CanBeClicked(0)) << "an open crate";
    EXPECT_FALSE(tab.CanBeClicked(1)) << "no hammer left";
    // Asks the manager itself, beneath the tab's own check: without a hammer it returns no value
    // and opens nothing.
    EXPECT_FALSE(s.Manager()->OpenCrate(1).has_value());
    EXPECT_EQ(s.Hammers(), 0);
}

// The first showing of a grid reveals it with input blocked for the
// reveal's 2.6 s (0.5 + 0.5 + 0.2 + 0.4 + 0.5 + 0.5): the rewards show at the
// grid's centre, fly to shuffled slots, turn into crates and fly back. Then
// the hint hand points, after its 3 s, at the closed crate nearest the
// grid's top-left corner: the top row's middle one first (the grid of three
// columns hangs from its top centre), then, that one open, the first.
TEST(DailiesDroneStartup, TheFirstShowingRevealsTheCratesThenTheHandPointsAtTheNextOne) {
    DroneFlow s;
    s.OpenUnlocked();
    if (testing::Test::HasFatalFailure()) return;
    s.ShowDroneAsTapped();
    if (testing::Test::HasFatalFailure()) return;
    DroneDeliveryTab& tab = s.Drone();
    // The start of the reveal as the test sees it, taken right after the tap. The times below are
    // measured from here, so their tolerance of 0.1 s also covers the frames the tap took.
    const float start = Engine::Time::time();
    const auto elapsed = [&] { return Engine::Time::time() - start; };
    ASSERT_TRUE(tab.inputBlocked());
    ASSERT_EQ(s.Hammers(), 1);
    EXPECT_FALSE(tab.CanBeClicked(0)) << "a hammer, but the reveal runs";
    EXPECT_TRUE(tab._todaysLootLabel->sceneObject()->activeSelf());
    EXPECT_EQ(tab._todaysLootLabel->text(), "Today's loot");
    EXPECT_FALSE(tab._countdownGroup->activeSelf());
    const std::size_t count = tab.cells().size();
    ASSERT_EQ(count, 9u);
    const auto positions = [&] {
        std::vector<std::pair<float, float>> at;
        for (CrateCell* cell : tab.cells())
            at.emplace_back(cell->rectTransform()->anchoredPosition().x, cell->rectTransform()->anchoredPosition().y);
        return at;
    };
    // Every reward waits at the centre first.
    s.flow.Step(12);
    // Twelve frames are 0.2 s at sixty frames a second, well inside the first half second, so no
    // reward has left the centre yet.
    const auto centre = positions();
    for (const auto& p : centre)
        EXPECT_EQ(p, centre[0]);
    for (CrateCell* cell : tab.cells())
        EXPECT_FALSE(cell->_crateImage->activeSelf()) << "the reward shows, no crate";
    // At 1.05 s every reward sits in a slot of the grid, not all in their own.
    ASSERT_TRUE(s.flow.StepUntil([&] { return elapsed() >= 1.05f; }, 120));
    // Just past the first two phases, 0.5 + 0.5 s, so the flight out has ended, and before the
    // flight back begins. This is the moment when the shuffled slots can be read.
    std::vector<std::pair<float, float>> shuffled = positions();
    ASSERT_TRUE(s.flow.StepUntil([&] { return !tab.inputBlocked(); }, 240));
    const float blocked = elapsed();
    EXPECT_NEAR(blocked, 2.6f, 0.1f);
    const auto finals = positions();
    // The unsorted lists must differ, so at least one reward sits in another's slot. Sorted, they
    // must be equal, so each slot is used exactly once and none is left out.
    EXPECT_NE(shuffled, finals);
    std::ranges::sort(shuffled);
    auto sortedFinals = finals;
    std::ranges::sort(sortedFinals);
    EXPECT_EQ(shuffled, sortedFinals) << "a reordering of the slots";
    for (CrateCell* cell : tab.cells()) {
        EXPECT_TRUE(cell->_crateImage->activeSelf());
        EXPECT_FALSE(cell->_rewardImage->sceneObject()->activeSelf());
        EXPECT_FALSE(cell->showTrail());
    }
    EXPECT_TRUE(tab._countdownGroup->activeSelf());
    EXPECT_FALSE(tab._todaysLootLabel->sceneObject()->activeSelf());
    EXPECT_TRUE(tab.CanBeClicked(0));

    // The hand: 3 s later over the top row's middle crate.
    ASSERT_NE(tab.guideTarget(), nullptr);
    EXPECT_EQ(tab.guideTarget()->index(), 1);
    EXPECT_FALSE(tab._tapToOpenHand->sceneObject()->activeSelf());
    ASSERT_TRUE(s.flow.StepUntil([&] { return tab._tapToOpenHand->sceneObject()->activeSelf(); }, 240));
    EXPECT_NEAR(elapsed() - blocked, 3.0f, 0.1f);
    EXPECT_TRUE(tab._tapToOpenHand->started());
    EXPECT_EQ(tab._tapToOpenHand->transform()->localPosition(), tab.cells()[1]->transform()->localPosition());

    // Shown again: no second reveal.
    s.ShowGift();
    s.ShowDroneAsTapped();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_FALSE(tab.inputBlocked());

    // Its crate opened with the last hammer: no hand without a hammer.
    s.flow.Tap(ViewsFlow::CentreOf(*tab.cells()[1]));
    ASSERT_TRUE(s.Manager()->IsCrateOpen(1));
    // Opening crate 1 spent the one hammer from the first visit, so there is no target even though
    // eight crates are still closed.
    EXPECT_EQ(tab.guideTarget(), nullptr);
    ASSERT_TRUE(s.flow.StepUntil([&] { return !tab.isCrateOpening(); }, 900));
    // Four seconds at sixty frames a second, longer than the hand's delay of 3 s, so a hand that
    // was going to appear would be out by now.
    s.flow.Step(240);
    EXPECT_FALSE(tab._tapToOpenHand->sceneObject()->activeSelf()) << "no hammer";
    // Given hammers, the first crate is next (ties go to the lower index).
    Service::Get<Economy::Wallet>()->Earn(
        "Test", {Economy::CurrencyItem(Service::Get<Economy::CurrencyData>()->hammerParameters(), 20)});
    tab.RefreshGuideHand();
    ASSERT_NE(tab.guideTarget(), nullptr);
    // Crates 0 and 2 lie equally far to either side of the open middle one, so this also checks
    // how a tie is settled.
    EXPECT_EQ(tab.guideTarget()->index(), 0);
    // Every crate open: the completed look, and no hand.
    for (int n = 0; n < s.Manager()->crateCount(); ++n)
        s.Manager()->OpenCrate(n);
    // The crates were opened through the manager, behind the tab's back. Leaving the tab and
    // showing it again makes it take up the new state.
    s.ShowGift();
    s.ShowDroneAsTapped();
    if (testing::Test::HasFatalFailure()) return;
    s.flow.Step(240);
    EXPECT_TRUE(tab._completedGroup->activeSelf());
    EXPECT_EQ(tab.guideTarget(), nullptr);
    EXPECT_FALSE(tab._tapToOpenHand->sceneObject()->activeSelf());
}

} // namespace
} // namespace Vellgate::Tests
