// The season pass popup, its main-page button and the expired payout in the
// running game: the served season of the local backend, the real season
// pass service, wallet and save, the popup opened by tapping the button on
// the main screen. Rows, targets and progress are read from the popup's own
// cells and labels; claims are read on the wallet.

#include "SeasonPassFlow.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/services/progression/SeasonPassParameters.h"
#include "liveops/services/progression/SeasonPassReward.h"
#include "liveops/views/SeasonBankRewardCell.h"
#include "liveops/views/SeasonPassBonusHeaderElement.h"
#include "liveops/views/SeasonPassButtonProgressState.h"
#include "liveops/views/SeasonPassExpiredPayoutPopup.h"
#include "liveops/views/SeasonPassFreeRewardCell.h"
#include "liveops/views/SeasonPassMainScreenButton.h"
#include "liveops/views/SeasonPassPopup.h"
#include "liveops/views/SeasonPassPopupOnboarding.h"
#include "liveops/views/SeasonPassPremiumRewardCell.h"
#include "liveops/views/SeasonPassPurchaseTierPopup.h"
#include "liveops/views/SeasonPassTierCell.h"
#include "onboarding/OnboardingSaveKey.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/IUISystem.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/OnboardingView.h"
#include "ui/core/PopupResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISlider.h"
#include "ui/core/UISystem.h"
#include "ui/core/VerticalLayout.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/presentation/OnboardingDialogBox.h"
#include "ui/presentation/celebration/OnScreenRewardCelebration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using LiveOps::Progression::ISeasonPassService;
using LiveOps::Progression::SeasonPassReward;
using LiveOps::Views::SeasonPassExpiredPayoutPopup;
using LiveOps::Views::SeasonPassMainScreenButton;
using LiveOps::Views::SeasonPassPopup;
using LiveOps::Views::SeasonPassTierCell;

// A missing label reads as "<no label>", so a failed comparison names the cause instead of
// dereferencing null. Tier 0's label is expected to be empty, which this keeps apart from a label
// that is not there.
std::string Text(const Engine::Label* label) { return label ? label->text() : "<no label>"; }

// Each test drives one freshly started game in which the season pass is still locked, so every
// test calls UnlockThePass first. The helpers look services and views up anew on each call; that
// is what lets them be used again after StartToTheMenu(true), when pointers taken before the
// restart belong to a runtime that has ended.
class SeasonPassPopupStartupTest : public SeasonPassFlowTest {
protected:
    SeasonPassPopupStartupTest() : SeasonPassFlowTest("seasonpass-popup") {}
    // The wallet's current balance. Tests take it before a claim and compare the difference, so
    // they do not depend on what a new save starts with.
    static int Coins() {
        auto* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*coins);
    }
    // Adds to the season's XP rather than setting it: AddXp(100) followed by AddXp(150) leaves
    // 250.
    static void AddXp(int xp) { Pass()->AccumulateXp(xp, 1.0f, "Test"); }
    // Null unless the main screen is the current screen and its main page has a centre button. The
    // first centre button has to be the season pass one, otherwise the cast gives null as well.
    SeasonPassMainScreenButton* Button() {
        auto* screen = dynamic_cast<UI::Menu::MainScreen*>(flow.Ui().currentScreen());
        auto* page = screen ? screen->GetPage<UI::Menu::MainPage>() : nullptr;
        if (!page || page->_centerButtons.empty()) return nullptr;
        return dynamic_cast<SeasonPassMainScreenButton*>(page->_centerButtons.front());
    }
    // An ASSERT inside a void helper leaves only the helper: the failure is recorded, but the
    // calling test runs on. The same goes for StartToTheMenu.
    void RefocusTheMainPage() { ASSERT_TRUE(flow.RefocusTheMainPage()); }
    SeasonPassPopup& Popup() { return flow.Ui().popups().Get<SeasonPassPopup>("seasonPassPopup"); }
    // The button tapped on screen; the popup in front afterwards.
    SeasonPassPopup& TapTheButton() {
        // The function returns a reference, and ASSERT needs a void function, so the checks are
        // EXPECTs and the tap is guarded by hand. The popup is returned whether or not the tap
        // opened it; callers must wait with ShownAndSettled before they read its rows.
        SeasonPassMainScreenButton* button = Button();
        EXPECT_NE(button, nullptr);
        EXPECT_TRUE(button && button->sceneObject()->activeInHierarchy());
        if (button) flow.Tap(ViewsFlow::CentreOf(*button));
        return Popup();
    }
    // The intro seen and the tour done, so nothing covers the popup.
    void CompleteTheOnboarding() {
        // To be called before the popup is shown. The save key hangs on the popup's own onboarding
        // object, so the popup is fetched here without being shown; without an onboarding or a
        // key, only the intro is marked.
        Pass()->SetCurrentSeasonIntroSeen(true);
        if (auto* key = Popup()._onboarding ? Popup()._onboarding->_onboardingSaveKey : nullptr)
            key->setCompleted(true);
    }
    // The player's drag back to the top of the list.
    void ScrollToTheTop(SeasonPassPopup& popup) {
        // Opening the popup scrolls it to the first claimable row. The tests reset that before
        // they measure a cell to tap, and the two frames let the move take effect first.
        popup._contentTransform->setAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
        flow.Step(2);
    }
    // Looks at the direct parent only, so a cell nested deeper in the container would not count.
    static bool InContainer(const SeasonPassTierCell* cell, const UI::Core::VerticalLayout* container) {
        return cell->transform()->parent() == container->transform();
    }
};

// Covers the whole layout at one XP value: which rows exist, which container holds them, the
// progress label and the scroll position on opening.
TEST_F(SeasonPassPopupStartupTest, TheButtonOpensTheRowsWithTheNextTierClosingTheReachedPart) {
    UnlockThePass();
    // 300 XP passes the thresholds 0, 100 and 250 and stops short of 450, so tiers 0 to 2 are
    // reached and tier 3 is the next one.
    AddXp(300);
    RefocusTheMainPage();
    SeasonPassMainScreenButton* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->sceneObject()->activeSelf());
    EXPECT_TRUE(button->claimFaceShown()) << "tiers 0 to 2 wait to be claimed";
    CompleteTheOnboarding();

    SeasonPassPopup& popup = TapTheButton();
    ASSERT_TRUE(ShownAndSettled(&popup));
    // 0, 100, 250, 450, ..., 2700 on both tracks (0 free only), 3000 premium only.
    const auto& tiers = popup.tiers();
    // Fatal, because the table below indexes the rows up to 10.
    ASSERT_EQ(tiers.size(), 11u);
    struct Row {
        // A selection of rows: both ends, the reached part, and the border between tiers 3 and 4.
        // "current" means the row sits in the current container, which holds the next tier too:
        // row 3 is true there although 300 XP has not reached it.
        int index;
        const char* label;
        bool free, premium, current;
    } rows[] = {{0, "", true, false, true},    {1, "1", true, true, true},  {2, "2", true, true, true},
                {3, "3", true, true, true},    {4, "4", true, true, false}, {9, "9", true, true, false},
                {10, "10", false, true, false}};
    for (const Row& row : rows) {
        SeasonPassTierCell* cell = tiers[row.index];
        EXPECT_EQ(Text(cell->_tierLabel), row.label) << row.index;
        EXPECT_EQ(cell->freeRewardCell()->sceneObject()->activeSelf(), row.free) << row.index;
        EXPECT_EQ(cell->premiumRewardCell()->sceneObject()->activeSelf(), row.premium) << row.index;
        // The expected container is picked per row, so a cell left in the wrong container fails
        // just as one without a container does.
        EXPECT_EQ(InContainer(cell, row.current ? popup._currentTiersContainer : popup._upcomingTiersContainer), true)
            << row.index;
        EXPECT_EQ(cell->_buyNextTierContainer->activeSelf(), row.index == 3) << "the buy button only on the next tier";
    }
    EXPECT_EQ(Text(popup._nextTierLabel), "3");
    EXPECT_TRUE(popup._upcomingTiersContainer->sceneObject()->activeSelf());
    // The next tier's display and the bank's exclude each other; with a free tier still ahead, the
    // bank's stays off.
    EXPECT_TRUE(popup._nextTierContainer->activeSelf());
    EXPECT_FALSE(popup._coinBankTier->activeSelf());
    // A divider after every row but the next tier and the last: 11 - 2.
    EXPECT_EQ(popup.dividers().size(), 9u);
    ASSERT_NE(popup.coinVault(), nullptr);
    EXPECT_EQ(popup.coinVault()->transform()->parent(), popup._upcomingTiersContainer->transform());
    EXPECT_EQ(popup.bonusHeader()->transform()->parent(), popup._upcomingTiersContainer->transform());
    // XP 300: reached 250 (free), next 450.
    EXPECT_EQ(Text(popup._progressLabel), "50/200");
    EXPECT_FLOAT_EQ(popup._progressSlider->value(), 0.25f);
    // The test never marks the rewards as seen itself; opening the popup has to do it.
    EXPECT_TRUE(Pass()->claimableRewardsSeen());

    // The first claimable row (tier 0) is the scroll target: half a viewport below the top.
    const Engine::Transform* space = popup._contentTransform->parent();
    const float viewport = popup._tracksScrollRect->viewport()->rect().height;
    // Both heights are taken in the space of the content's parent. Content and row move together
    // when the list scrolls, so their difference is the row's offset inside the content, whatever
    // the scroll position.
    const float contentY = space->InverseTransformPoint(popup._contentTransform->position()).y;
    const float targetY = space->InverseTransformPoint(tiers[0]->transform()->position()).y;
    // With a viewport 1000 high and a row 200 below the content's origin, for example, the
    // anchored y would be 500 + 200 = 700. Half a unit of tolerance absorbs rounding in the
    // transforms.
    EXPECT_NEAR(popup._contentTransform->anchoredPosition().y - (viewport / 2.0f + (contentY - targetY)), 0.0f, 0.5f)
        << "anchored y = viewport / 2 + (contentY - targetY), read after the move";
}

// Walks one game through rising XP totals and shows the popup anew at each, so the numbers at
// every border are checked just before, on and just after it.
TEST_F(SeasonPassPopupStartupTest, TheProgressFollowsTheTiersThenTheBankSteps) {
    UnlockThePass();
    CompleteTheOnboarding();
    // Without premium the premium rewards are passed over: past the last free
    // tier (2700) the bar counts towards the bank. One bank tier is 500, from
    // the last tier of both tracks (3000) to the bank's first step (3500).
    struct Row {
        // Totals, in ascending order, since XP can only be added here. From 2700 on the expected
        // labels are the total modulo 500, with an exact multiple shown as full: 2700 gives 200,
        // 3000 gives 500/500 and 3501 starts again at 1.
        int xp;
        const char* label;
        float bar;
        bool bank;
    } rows[] = {
        {0, "0/100", 0.0f, false},     {100, "0/150", 0.0f, false},     {2699, "499/500", 499.0f / 500.0f, false},
        {2700, "200/500", 0.4f, true}, {2999, "499/500", 0.998f, true}, {3000, "500/500", 1.0f, true},
        {3250, "250/500", 0.5f, true}, {3500, "500/500", 1.0f, true},   {3501, "1/500", 0.002f, true}};
    // XP given so far; each pass adds only the difference to its row, for example 2699 - 100 =
    // 2599 in the third.
    int booked = 0;
    for (const Row& row : rows) {
        AddXp(row.xp - booked);
        booked = row.xp;
        SeasonPassPopup& popup = Popup();
        // Shown directly instead of through the button, since only the popup's content matters
        // here.
        popup.Show(SeasonPassPopup::Payload{});
        ASSERT_TRUE(ShownAndSettled(&popup)) << row.xp;
        EXPECT_EQ(Text(popup._progressLabel), row.label) << row.xp;
        EXPECT_NEAR(popup._progressSlider->value(), row.bar, 1e-4f) << row.xp;
        EXPECT_EQ(popup._coinBankTier->activeSelf(), row.bank) << row.xp;
        EXPECT_EQ(popup._nextTierContainer->activeSelf(), !row.bank) << row.xp;
        // Eleven rows, and the last never has a divider, which leaves 10. While a next tier exists
        // its row has none either, which leaves 9; in the bank phase no row is the next tier.
        EXPECT_EQ(popup.dividers().size(), row.bank ? 10u : 9u) << "the next tier has no divider";
        // Closed in every pass, so the next Show builds the rows from the new total.
        flow.Ui().CloseCurrentPopup();
        ASSERT_TRUE(Closed(&popup)) << row.xp;
        EXPECT_TRUE(popup.tiers().empty()) << "rows are cleared when hidden";
    }
    // The total for a full bank is asked of the service, so the test does not repeat that figure.
    // "booked" stands at 3501 after the loop, and only the rest is added.
    int full = 0;
    ASSERT_TRUE(Pass()->TryGetXpRequiredToCompleteCurrentSeason(true, full));
    AddXp(full - booked);
    SeasonPassPopup& popup = Popup();
    popup.Show(SeasonPassPopup::Payload{});
    ASSERT_TRUE(ShownAndSettled(&popup));
    EXPECT_EQ(Text(popup._progressLabel), "Bank full");
    EXPECT_FLOAT_EQ(popup._progressSlider->value(), 1.0f);
    // A full bank is a third state of its own: the bank's tier display goes off and the full one
    // takes its place.
    EXPECT_TRUE(popup._coinBankFull->activeSelf());
    EXPECT_FALSE(popup._coinBankTier->activeSelf());
}

// First the double tap on a claim, then the same popup covered by another one and uncovered again.
TEST_F(SeasonPassPopupStartupTest, AClaimTappedTwicePaysOnceAndTheRowsSurviveACoveringPopup) {
    UnlockThePass();
    AddXp(300);
    CompleteTheOnboarding();
    RefocusTheMainPage();
    SeasonPassPopup& popup = TapTheButton();
    ASSERT_TRUE(ShownAndSettled(&popup));
    ScrollToTheTop(popup);
    const int coins = Coins();
    auto* claim = popup.tiers()[0]->freeRewardCell()->_claimStateButton;
    // Measured once, before the first tap, because that tap deactivates the button. The second tap
    // must hit the same spot to stand for a player's double tap.
    const Engine::Vector2 at = ViewsFlow::CentreOf(*claim);
    flow.Tap(at);
    flow.Tap(at);
    // Read right after the taps while the fly-in is still showing: the coins are booked with the
    // claim, not at the end of its animation.
    EXPECT_EQ(Coins(), coins + 100) << "tier 0 pays its 100 coins once";
    ASSERT_EQ(popup.smallClaims().size(), 1u);
    EXPECT_EQ(popup.smallClaims()[0].loot->amount(), 100);
    EXPECT_FALSE(claim->sceneObject()->activeSelf());
    // The claim flies in on the overlay, which takes the touches until it has faded out.
    EXPECT_TRUE(popup._smallRewardCelebration->isShowing());
    // Without this wait the tap on the buy button would land on the overlay.
    ASSERT_TRUE(flow.StepUntil([&] { return !popup._smallRewardCelebration->isShowing(); }, 900));

    // The buy button of the next tier covers the popup: rows cleared, rebuilt on return, the scroll kept.
    const Engine::Vector2 scrolled = popup._contentTransform->anchoredPosition();
    // Tier 3 is the next tier at 300 XP and so the one row whose buy button is active.
    flow.Tap(ViewsFlow::CentreOf(*popup.tiers()[3]->_buyNextTierButton));
    auto& tier = flow.Ui().popups().Get<LiveOps::Views::SeasonPassPurchaseTierPopup>("seasonPassPurchaseTierPopup");
    ASSERT_TRUE(ShownAndSettled(&tier));
    EXPECT_TRUE(popup.tiers().empty());
    EXPECT_TRUE(popup.dividers().empty());
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(ShownAndSettled(&popup));
    EXPECT_EQ(popup.tiers().size(), 11u);
    EXPECT_EQ(popup._contentTransform->anchoredPosition(), scrolled);
    // The cell is looked up again in the rebuilt rows; "claim" points into the rows from before
    // the popup was covered.
    EXPECT_FALSE(popup.tiers()[0]->freeRewardCell()->_claimStateButton->sceneObject()->activeSelf())
        << "the claimed reward stays claimed";
}

// 120 XP reaches tiers 0 and 1. Both free rewards are claimed, then the game restarts on its save
// and must neither offer nor pay them again.
TEST_F(SeasonPassPopupStartupTest, ClaimsSurviveAKillAndTheButtonShowsTheProgressFace) {
    UnlockThePass();
    AddXp(120);
    CompleteTheOnboarding();
    RefocusTheMainPage();
    ASSERT_TRUE(Button()->claimFaceShown());
    SeasonPassPopup& popup = TapTheButton();
    ASSERT_TRUE(ShownAndSettled(&popup));
    ScrollToTheTop(popup);
    const int coins = Coins();
    flow.Tap(ViewsFlow::CentreOf(*popup.tiers()[0]->freeRewardCell()->_claimStateButton));
    // The next claim once the first one's fly-in has left the screen (its overlay takes the touches).
    ASSERT_TRUE(flow.StepUntil([&] { return !popup._smallRewardCelebration->isShowing(); }, 900));
    flow.Tap(ViewsFlow::CentreOf(*popup.tiers()[1]->freeRewardCell()->_claimStateButton));
    // 100 coins from tier 0 and 200 from tier 1.
    EXPECT_EQ(Coins(), coins + 300);
    // Tier 1 has a premium reward as well, but without premium it does not count as waiting.
    EXPECT_FALSE(Pass()->hasAccumulatedRewards());
    // The restart reads the save back, so the claims are written out explicitly first.
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());

    StartToTheMenu(true);
    // "popup" belongs to the runtime that has ended; from here on everything goes through Pass(),
    // Button() and Coins(), which fetch afresh.
    EXPECT_FALSE(Pass()->hasAccumulatedRewards());
    EXPECT_EQ(Coins(), coins + 300);
    RefocusTheMainPage();
    ASSERT_NE(Button(), nullptr);
    EXPECT_TRUE(Button()->sceneObject()->activeSelf());
    EXPECT_FALSE(Button()->claimFaceShown());
    EXPECT_TRUE(Button()->_progressState->sceneObject()->activeSelf());
}

// The same gain of XP reaches the button twice, once on screen and once deactivated, and the face
// must change at a different moment in each case.
TEST_F(SeasonPassPopupStartupTest, XpGainedWhileHiddenTurnsTheFaceAtOnceAndWhileVisibleAfterTheBar) {
    UnlockThePass();
    CompleteTheOnboarding();
    // Tier 0 (0 XP) claimed: nothing waits, the progress face shows.
    SeasonPassReward first = Pass()->GetCurrentSeasonInfo()->seasonTracks().first.front();
    // Tier 0 needs no XP, so its reward is claimable from the start and would keep the claim face
    // up. Claiming it gives the test its starting point.
    ASSERT_TRUE(Pass()->TryClaimReward(first));
    RefocusTheMainPage();
    SeasonPassMainScreenButton* button = Button();
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(button->claimFaceShown());
    auto* progress = button->_progressState;
    EXPECT_FLOAT_EQ(progress->_slider->value(), 0.0f);

    // Visible: the bar animates first, the claim face follows at its end.
    AddXp(100);
    // 100 XP reaches tier 1 exactly. No frame has run since the gain, so this sees the button's
    // immediate reaction.
    EXPECT_FALSE(button->claimFaceShown()) << "not before the bar's animation";
    EXPECT_TRUE(progress->animating());
    ASSERT_TRUE(flow.StepUntil([&] { return button->claimFaceShown(); }, 120));
    EXPECT_FALSE(progress->sceneObject()->activeSelf());

    // Hidden: the face changes at once, without an animation.
    SeasonPassPopup& popup = TapTheButton();
    // Tier 1 is claimed and the popup closed again, to get back to a button with nothing waiting.
    ASSERT_TRUE(ShownAndSettled(&popup));
    ScrollToTheTop(popup);
    flow.Tap(ViewsFlow::CentreOf(*popup.tiers()[1]->freeRewardCell()->_claimStateButton));
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(Closed(&popup));
    RefocusTheMainPage();
    // A precondition: with the claim face already up, the check after the next gain would prove
    // nothing.
    ASSERT_FALSE(button->claimFaceShown());
    button->SetActive(false);
    // Deactivating the button stops the routine that watches for the season's end; activating it
    // below has to start it again.
    EXPECT_FALSE(button->endOfSeasonRoutineRunning());
    // The total becomes 100 + 150 = 250, exactly tier 2.
    AddXp(150);
    // No frame runs between the gain and this check, which is what "at once" means here.
    EXPECT_TRUE(button->claimFaceShown());
    button->SetActive(true);
    EXPECT_TRUE(button->endOfSeasonRoutineRunning());
}

// Follows unclaimed rewards over the season's end: out of the season popup, into the payout popup,
// and into the wallet a single time.
TEST_F(SeasonPassPopupStartupTest, TheSeasonsEndClosesTheOpenPopupAndTheExpiredPayoutPaysOnce) {
    UnlockThePass();
    AddXp(120);
    CompleteTheOnboarding();
    RefocusTheMainPage();
    SeasonPassPopup& popup = TapTheButton();
    ASSERT_TRUE(ShownAndSettled(&popup));
    // The button must go on watching the clock while the popup covers it, as it has to change its
    // face below.
    ASSERT_TRUE(Button()->endOfSeasonRoutineRunning());

    // The season ends while the popup is open: its countdown closes it.
    clock->time = Engine::DateTime(2026, 5, 29, 0, 0, 1, Engine::DateTimeKind::Utc);
    // The clock now stands one second past the season's end. Nothing in the test closes the popup;
    // only its own countdown can.
    ASSERT_TRUE(Closed(&popup));
    ASSERT_TRUE(flow.StepUntil([this] { return Button()->claimFaceShown(); }, 120))
        << "the button's routine saw the end: tiers 0 and 1 wait as expired rewards";
    EXPECT_TRUE(Button()->sceneObject()->activeSelf());

    // Taken after the season's end and before the payout, so the 300 below is the payout's alone:
    // 100 for tier 0 and 200 for tier 1.
    const int coins = Coins();
    // Tapped directly instead of with TapTheButton, which returns the season pass popup; with
    // expired rewards waiting, the same button opens the payout.
    flow.Tap(ViewsFlow::CentreOf(*Button()));
    auto& payout = flow.Ui().popups().Get<SeasonPassExpiredPayoutPopup>("seasonPassExpiredPayoutPopup");
    ASSERT_TRUE(ShownAndSettled(&payout));
    EXPECT_EQ(payout._cellRootLayout->transform()->childCount(), 1) << "both coin rewards merged into one line";
    // 120 XP is far from the bank, so the payout has no bank part to show.
    EXPECT_FALSE(payout._seasonBank->activeSelf());
    // The back button's route pays like the claim button.
    const auto rewards = payout.payload();
    // The payload was copied into "rewards" before this, so the same payout can be shown a second
    // time further down.
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(Closed(&payout));
    EXPECT_EQ(Coins(), coins + 300);
    // The season pass popup follows once the payout popup is off the stack.
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == &popup; }, 300));
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(Closed(&popup));

    // The same payout shown again pays nothing more.
    payout.Show(rewards);
    // Closing is what pays, so the repeated popup has to be shown in full and closed again for the
    // check to mean anything.
    ASSERT_TRUE(ShownAndSettled(&payout));
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(Closed(&payout));
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_FALSE(Pass()->HasClaimableRewardsFromExpiredSeasons());
}

// The counterpart to the expired payout: with tier 0 claimed and no XP gained, the season ends
// with nothing to hand out.
TEST_F(SeasonPassPopupStartupTest, TheSeasonsEndWithNothingLeftHidesTheButtonAndEndsItsWatch) {
    UnlockThePass();
    SeasonPassReward first = Pass()->GetCurrentSeasonInfo()->seasonTracks().first.front();
    ASSERT_TRUE(Pass()->TryClaimReward(first));
    RefocusTheMainPage();
    ASSERT_TRUE(Button()->sceneObject()->activeSelf());
    ASSERT_TRUE(Button()->endOfSeasonRoutineRunning());
    clock->time = Engine::DateTime(2026, 5, 29, 0, 0, 0, Engine::DateTimeKind::Utc);
    // The clock stands exactly on the end, 00:00:00, and the season already counts as over: the
    // end instant does not belong to it.
    ASSERT_TRUE(flow.StepUntil([this] { return !Button()->sceneObject()->activeSelf(); }, 120));
    EXPECT_FALSE(Button()->endOfSeasonRoutineRunning());
    flow.Step(5);
    EXPECT_FALSE(Button()->sceneObject()->activeSelf()) << "nothing to claim and no season: it stays hidden";
}

// Here the season ends while the game is not running, so the button has to find the expired
// rewards at start-up instead of noticing the end itself.
TEST_F(SeasonPassPopupStartupTest, ARestartPastTheSeasonsEndShowsTheClaimFaceForTheExpiredRewards) {
    UnlockThePass();
    AddXp(120);
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    // Moved after the save and before the restart. The clock object is the fixture's and is bound
    // into the restarted game too, so that game starts four days past the season's end.
    clock->time = Engine::DateTime(2026, 6, 2, 12, 0, 0, Engine::DateTimeKind::Utc);
    StartToTheMenu(true);
    EXPECT_FALSE(Pass()->hasCurrentSeason());
    RefocusTheMainPage();
    ASSERT_NE(Button(), nullptr);
    EXPECT_TRUE(Button()->sceneObject()->activeSelf()) << "kept for the rewards of the ended season";
    EXPECT_TRUE(Button()->claimFaceShown());
    EXPECT_FALSE(Button()->endOfSeasonRoutineRunning()) << "no season to wait for";
}

// Takes the tour through its life: not queued by the first show, queued on regained focus, moved
// on by taps, saved, and not queued again after a restart.
TEST_F(SeasonPassPopupStartupTest, TheOnboardingIsQueuedOnceWithItsThirtyNineSteps) {
    UnlockThePass();
    AddXp(120);
    // Only the intro is marked as seen. CompleteTheOnboarding would also complete the save key,
    // and then the tour would never be queued.
    Pass()->SetCurrentSeasonIntroSeen(true);
    SeasonPassPopup& popup = Popup();
    popup.Show(SeasonPassPopup::Payload{});
    ASSERT_TRUE(ShownAndSettled(&popup));
    auto* onboarding = popup._onboarding;
    ASSERT_NE(onboarding, nullptr);
    EXPECT_EQ(onboarding->onboardingSequence(), nullptr) << "the first show queues nothing; a regained focus does";

    // Covered and uncovered: the tour is queued; a second regained focus while it runs queues nothing more.
    auto* settings = dynamic_cast<UI::Core::Popup*>(flow.Ui().popups().TryGetBound("settingsPopup"));
    // Any popup on top would do; it is there to take the focus away from the season pass popup and
    // give it back.
    settings->Show();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == settings; }, 300));
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(flow.StepUntil([&] { return onboarding->onboardingSequence() != nullptr; }, 300));
    EXPECT_EQ(onboarding->lastStepCount(), 39);
    const auto first = onboarding->onboardingSequence();
    // Calls the queueing step directly a second time. The handle compared below must be the same
    // one, since a second queueing would replace it.
    onboarding->ShowOnboardingIfNeeded(popup.tiers().front(), flow.Ui(), *Service::Get<Localization::IStrings>());
    EXPECT_EQ(onboarding->onboardingSequence(), first) << "not queued again while queued or running";

    // Background taps (no time-out: only taps move it on) end it: the key is saved and the sequence let go.
    flow.Step(600);
    // Read headless: the tour's first dialog, and the free cell lifted into
    // the highlight container's layer above the onboarding view.
    UI::Core::UIRoot& root =
        *std::dynamic_pointer_cast<UI::Core::UISystem>(Service::Get<UI::Core::IUISystem>())->root();
    UI::Core::OnboardingReferences& references = *root.onboardingReferences();
    EXPECT_EQ(references.dialogBox()->_text->text(), "Run to earn season XP and claim the free rewards on the left!");
    Engine::RectTransform* container = flow.Ui().onboardingHighlightContainer();
    ASSERT_NE(container, nullptr);
    ASSERT_GE(container->childCount(), 1);
    // The tour moves the real cell under the highlight container, so the container's first child
    // is the popup's own free cell, recognised by its object name.
    Engine::Transform* lifted = container->GetChild(0);
    EXPECT_EQ(lifted->sceneObject()->name(), "FreeCell");
    EXPECT_EQ(lifted->sceneObject()->layer(), container->sceneObject()->layer());
    EXPECT_NE(container->sceneObject()->layer(), root.onboardingView()->sceneObject()->layer());
    EXPECT_FALSE(onboarding->_onboardingSaveKey->completed()) << "ten seconds without a tap change nothing";
    // The back key does nothing while it runs: the popup stays, the tour goes on.
    flow.Press(Engine::KeyCode::Escape);
    flow.Step(5);
    EXPECT_EQ(flow.Ui().currentPopup(), &popup);
    EXPECT_NE(onboarding->onboardingSequence(), nullptr);
    int taps = 0;
    ASSERT_TRUE(flow.StepUntil(
        [&] {
            // The condition itself taps and then runs 60 frames, so those frames come on top of
            // the ones StepUntil steps. At most ten taps are made; after that it only waits.
            if (taps < 10) {
                flow.Tap(Engine::Vector2(5.0f, 5.0f));
                ++taps;
                flow.Step(60);
            }
            // Both are required, so the wait does not end between the key being saved and the
            // sequence being let go.
            return onboarding->_onboardingSaveKey->completed() && onboarding->onboardingSequence() == nullptr;
        },
        600));
    // Of the 39 steps only the three dialogs wait for a tap; the others pass on their own.
    EXPECT_GE(taps, 3) << "a tap for each of the three dialogs";
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    StartToTheMenu(true);
    EXPECT_TRUE(Popup()._onboarding->_onboardingSaveKey->completed()) << "kept across a restart";
    // Shown, covered and uncovered again after the restart: the tour is not queued.
    Popup().Show(SeasonPassPopup::Payload{});
    // Popup() is called anew each time, and "settings" is fetched again below, because the earlier
    // references belong to the game before the restart.
    ASSERT_TRUE(ShownAndSettled(&Popup()));
    settings = dynamic_cast<UI::Core::Popup*>(flow.Ui().popups().TryGetBound("settingsPopup"));
    settings->Show();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == settings; }, 300));
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(ShownAndSettled(&Popup()));
    // The tour would be queued on regained focus, so the popup has been covered and uncovered
    // first; a second of frames then gives a wrongly queued tour time to appear.
    flow.Step(60);
    EXPECT_EQ(Popup()._onboarding->onboardingSequence(), nullptr);
    EXPECT_FALSE(flow.Ui().isRunningOnboarding());
}

} // namespace
} // namespace Vellgate::Tests
