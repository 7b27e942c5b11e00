// The daily surprise popups through the real composition root: the main
// page's daily surprise button opens the preview popup, which claims the
// due surprise (paid once by the service) and a frame later opens the
// presentation popup over it. A simply collected surprise shows Claim and
// celebrates however the popup closes; a crew character shows Go, the
// new-sticker and the energy note, and Go selects the character and starts
// a run without energy.

#include "SettableNetworkClock.h"
#include "ViewsFlow.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/Wallet.h"
#include "engine/base/TimeZone.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "liveops/services/progression/DailySurpriseReward.h"
#include "liveops/views/dailies/DailySurpriseButton.h"
#include "liveops/views/dailies/DailySurpriseDisplayItem.h"
#include "liveops/views/dailies/DailySurpriseExtraUI.h"
#include "liveops/views/dailies/DailySurprisePresentationPopup.h"
#include "liveops/views/dailies/DailySurprisePreviewPopup.h"
#include "liveops/views/dailies/DailySurprisesDisplay.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "persistence/save/StatsCollection.h"
#include "run/IGameController.h"
#include "ui/core/IUISystem.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/StatusBarManager.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Engine::DateTime;
using Engine::DateTimeKind;
using LiveOps::Progression::IDailySurpriseService;
using LiveOps::Views::Dailies::DailySurpriseButton;
using LiveOps::Views::Dailies::DailySurprisePresentationItem;
using LiveOps::Views::Dailies::DailySurprisePresentationPopup;
using LiveOps::Views::Dailies::DailySurprisePreviewItem;
using LiveOps::Views::Dailies::DailySurprisePreviewPopup;

// Runs the game through ViewsFlow, so the popups, the surprise service, the wallet and the save
// come from the composition root. SetUp leaves the main screen in front with the surprise unlocked
// and a payout counter attached. A test then opens a popup through the button or by Show, moves
// clock->time when it needs another day, and steps frames until a condition holds.
class DailySurprisePopupsStartup : public ::testing::Test {
protected:
    // Starting at 15:00 UTC on 6 May leaves nine hours to the next UTC midnight, so a second
    // surprise falls due only once a test moves the clock.
    DailySurprisePopupsStartup()
        : clock(std::make_shared<SettableNetworkClock>(DateTime(2026, 5, 6, 15, 0, 0, DateTimeKind::Utc))) {}
    void SetUp() override {
        // The local zone is process-wide, so it is fixed to offset zero before the game starts;
        // otherwise local times would depend on the machine running the test.
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan::Zero));
        // This has to precede Start, because the replacement goes into the harness settings the
        // game is started with.
        SettableNetworkClock::BindInstead(flow.harness.settings, clock);
        flow.Start();
        // Reaching the menu and having the main screen in front are two separate waits: the screen
        // can still be covered when the first one ends, and the button is looked up on the current
        // screen.
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300));
        // These are borrowed pointers. The shared pointers from Get are dropped at the end of each
        // statement, so the popups stay valid only as long as the running game keeps them.
        preview = Service::Get<DailySurprisePreviewPopup>().get();
        presentation = Service::Get<DailySurprisePresentationPopup>().get();
        celebration = Service::Get<Onboarding::CelebrationPopup>().get();
        ASSERT_TRUE(preview && presentation && celebration);
        auto save = Service::Get<Persistence::Save::ISaveGame>();
        auto tutorials = Service::Get<Level::Generation::TutorialProvider>();
        // The unlock needs the primary tutorial done and three runs played. Both are written
        // straight into the save, which spares the tests from playing them.
        save->onboarding().MarkTutorialCompleted(tutorials->primaryTutorialData()->tutorialKey());
        Engine::OrderedMap<std::string, Persistence::Save::StatsCollection> stats;
        stats["CharAria"].runs = 3;
        save->stats().setCharacterStats(std::move(stats));
        // This read is more than a check: the service unlocks on the first read that finds both
        // conditions met, so it must follow the two writes above.
        ASSERT_TRUE(Surprise()->isUnlocked());
        // Counts wallet changes whose source is the surprise service and ignores the rest. The
        // callback captures this and writes payouts, so the subscription is kept in the fixture
        // for the length of the test.
        paid = Service::Get<Economy::Wallet>()->onChanged().Subscribe([this](const std::string& source) {
            if (source == "DailySurpriseService") ++payouts;
        });
    }
    // Without the reset the fixed zone would carry over into whichever test runs next in the same
    // process.
    void TearDown() override { Engine::TimeZone::Reset(); }

    static std::shared_ptr<IDailySurpriseService> Surprise() { return Service::Get<IDailySurpriseService>(); }
    // Walks from the current screen to the main page and then to the button, and gives null when
    // the current screen is not the main screen or either step finds nothing. Finding the button
    // does not mean it is shown; callers check activeSelf themselves.
    DailySurpriseButton* Button() const {
        auto* main = dynamic_cast<UI::Menu::MainScreen*>(flow.Ui().currentScreen());
        auto* page = main ? main->GetPage<UI::Menu::MainPage>() : nullptr;
        return page ? page->sceneObject()->GetComponentInChildren<DailySurpriseButton>(true) : nullptr;
    }
    // The button, shown once the main page regains the focus, opens the
    // preview; a due surprise brings the presentation popup over it.
    void OpenFromTheButton() {
        ASSERT_TRUE(flow.RefocusTheMainPage());
        DailySurpriseButton* button = Button();
        ASSERT_NE(button, nullptr) << "the main page holds the daily surprise button";
        // Checked before the tap, so a hidden button is reported as such and not as a popup that
        // failed to open 180 steps later.
        ASSERT_TRUE(button->sceneObject()->activeSelf()) << "shown while the surprise is unlocked and active";
        flow.Tap(ViewsFlow::CentreOf(*button->_button));
        // The wait is for the presentation popup, not the preview, so this helper suits only tests
        // with a surprise due. With nothing due it would run out of steps and fail.
        ASSERT_TRUE(flow.StepUntil([this] { return ViewsFlow::Settled(presentation); }, 180));
    }
    // A null reference counts as not shown, so EXPECT_FALSE(Shown(x)) holds for an unset reference
    // as well as for a hidden object.
    static bool Shown(const Engine::SceneObject* object) { return object && object->activeSelf(); }
    static bool Shown(const Engine::Button* button) { return button && button->sceneObject()->activeSelf(); }

    ViewsFlow flow{"daily-surprise-popups"};
    std::shared_ptr<SettableNetworkClock> clock;
    DailySurprisePreviewPopup* preview = nullptr;
    DailySurprisePresentationPopup* presentation = nullptr;
    Onboarding::CelebrationPopup* celebration = nullptr;
    int payouts = 0;
    // Declared last and therefore destroyed first, so the subscription goes while payouts and the
    // running game in flow still exist.
    Engine::Subscription paid;
};

TEST_F(DailySurprisePopupsStartup, TheButtonsPreviewClaimsTheDueSurpriseAndClaimCelebratesItPaidOnce) {
    // The reward's address is kept as well as its contents: the popup's payload is later compared
    // by pointer, which proves it presents this very entry of the series.
    const auto* first = Surprise()->GetNextReward();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->claimable);
    OpenFromTheButton();
    // An ASSERT in a helper leaves only the helper, so the test has to stop itself here; going on
    // would read a popup that may never have opened.
    if (HasFatalFailure()) return;
    EXPECT_EQ(payouts, 1) << "the preview's claim paid it";
    EXPECT_EQ(presentation->payload().claimedSurprise, first);
    EXPECT_EQ(flow.Ui().currentPopup(), presentation) << "over the preview";
    EXPECT_TRUE(Shown(presentation->_claimButton));
    EXPECT_FALSE(Shown(presentation->_goButton));
    EXPECT_FALSE(Shown(presentation->_newStickerElement));
    EXPECT_FALSE(Shown(presentation->_energyNoRunCostContainer));
    EXPECT_EQ(presentation->_titleLabel->text(), "Coin surprise");
    EXPECT_EQ(presentation->_claimButtonLabelLocalization.textLabel->text(), "Claim");
    // The analytics name counts days from one: the reward at index 0 is reported as day1.
    EXPECT_EQ(presentation->GetAnalyticsName(), "DailySurprisePresentationPopup_day1");
    EXPECT_EQ(presentation->GetCauseString(), "InformUserDailySurprise");
    // The series: three days, the first just claimed with the big checkmark.
    const auto& items = presentation->_surprisesDisplay->items();
    // An ASSERT rather than an EXPECT, because the lines below index items 0 to 2.
    ASSERT_EQ(items.size(), 3u);
    // The cast also proves that this display built presentation items; the preview's display,
    // checked further down, holds items of another type.
    auto* day1 = dynamic_cast<DailySurprisePresentationItem*>(items[0]);
    ASSERT_NE(day1, nullptr);
    EXPECT_EQ(day1->_dayLabel->text(), "Day 1");
    EXPECT_TRUE(Shown(day1->_completedState));
    EXPECT_TRUE(Shown(day1->_bigCheckmark));
    EXPECT_FALSE(Shown(items[1]->_completedState));
    EXPECT_FALSE(Shown(items[2]->_arrow->sceneObject())) << "the last day has no arrow";
    // The preview below shows the next day bouncing.
    auto* next = dynamic_cast<DailySurprisePreviewItem*>(preview->_surprisesDisplay->items()[1]);
    ASSERT_NE(next, nullptr);
    // Day 1 at index 0 is already claimed, so the item at index 1 is the next one and carries the
    // bounce and the progress arrow.
    EXPECT_TRUE(next->isBouncing());
    EXPECT_TRUE(Shown(next->_progressArrow->sceneObject()));

    // Claim twice: every popup closes, the status bar is back, one celebration, nothing paid again.
    const std::size_t celebrations = celebration->shown().size();
    flow.Tap(ViewsFlow::CentreOf(*presentation->_claimButton));
    // Calls the handler directly, so the second click arrives whether or not the closing popup
    // still takes taps.
    presentation->OnClaimClicked();
    EXPECT_EQ(presentation->GetResultString(), "Claim");
    ASSERT_TRUE(flow.StepUntil([&] { return celebration->shown().size() > celebrations; }, 600));
    celebration->Dismiss();
    ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 600));
    // Counted again only once the main screen is back, which gives a second celebration from the
    // repeated click time to show up.
    EXPECT_EQ(celebration->shown().size(), celebrations + 1);
    EXPECT_EQ(payouts, 1) << "the claim pays at the service, once";
    EXPECT_FALSE(next->isBouncing()) << "hiding stopped the bounce";

    // Back on a claimable surprise still celebrates, with result "Closed".
    presentation->Show({first});
    ASSERT_TRUE(flow.StepUntil([this] { return ViewsFlow::Settled(presentation); }, 120));
    flow.Press(Engine::KeyCode::Escape);
    EXPECT_EQ(presentation->GetResultString(), "Closed");
    ASSERT_TRUE(flow.StepUntil([&] { return celebration->shown().size() > celebrations + 1; }, 600));
    celebration->Dismiss();
    // Showing a claimed reward again brings its celebration back but goes nowhere near the
    // service's claim, so the payout count below is still 1.
    EXPECT_EQ(celebration->shown().size(), celebrations + 2);
    EXPECT_EQ(payouts, 1);
}

TEST_F(DailySurprisePopupsStartup, ACharacterShowsGoWhichSelectsItAndStartsARunWithoutEnergy) {
    // Claims the day 1 coins at the service, without any popup, so that the character of day 2 is
    // next in the series.
    ASSERT_NE(Surprise()->TryClaim(), nullptr);
    // Midnight UTC is the exact moment the second surprise falls due, so opening the preview now
    // claims the character.
    clock->time = DateTime(2026, 5, 7, 0, 0, 0, DateTimeKind::Utc);
    OpenFromTheButton();
    if (HasFatalFailure()) return;
    const auto* nilo = presentation->payload().claimedSurprise;
    ASSERT_NE(nilo, nullptr);
    ASSERT_EQ(nilo->id, "day2Nilo");
    EXPECT_FALSE(Shown(presentation->_claimButton));
    EXPECT_TRUE(Shown(presentation->_goButton));
    EXPECT_TRUE(Shown(presentation->_newStickerElement));
    EXPECT_TRUE(Shown(presentation->_energyNoRunCostContainer)) << "energy is on in the game";
    EXPECT_EQ(presentation->_energyNoRunCostLabelLocalization.textLabel->text(), "This run costs no energy");
    EXPECT_EQ(presentation->GetAnalyticsName(), "DailySurprisePresentationPopup_day2");
    EXPECT_NE(dynamic_cast<LiveOps::Views::Dailies::DailySurpriseExtraUICharacter*>(presentation->extraUI()), nullptr)
        << "the character's extra view";
    auto crew = Service::Get<Crew::ICharacterDataService>();
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    // The claim marks the character as new in the inventory; the same read after Go must be false,
    // which shows that Go cleared the mark.
    ASSERT_TRUE(save->inventory().IsNew("CharNilo")) << "the claim unlocked it";
    const std::size_t celebrations = celebration->shown().size();

    flow.Tap(ViewsFlow::CentreOf(*presentation->_goButton));
    EXPECT_EQ(presentation->GetResultString(), "Go");
    EXPECT_TRUE(crew->IsCharacterSelected("CharNilo"));
    EXPECT_FALSE(save->inventory().IsNew("CharNilo"));
    EXPECT_EQ(Service::Get<UI::Menu::StatusBarManager>()->currentStatusBarMode(), UI::Menu::StatusBarMode::None);
    ASSERT_TRUE(flow.StepUntil([this] { return flow.InRun(); }, 300)) << "a run starts";
    EXPECT_EQ(flow.Ui().currentPopup(), nullptr);
    EXPECT_EQ(presentation->extraUI(), nullptr) << "hiding removed the extra view";
    EXPECT_EQ(celebration->shown().size(), celebrations) << "nothing to celebrate for a Go surprise";
    // The single payout is the day 1 claim at the top of the test; the character claimed by the
    // preview added none.
    EXPECT_EQ(payouts, 1) << "a character joins the crew, not the wallet";
}

TEST_F(DailySurprisePopupsStartup, ThePreviewsCountdownReachingTheNextSurpriseClosesEveryPopup) {
    // With today's surprise claimed, the preview has only a countdown to show and opens no second
    // popup.
    ASSERT_NE(Surprise()->TryClaim(), nullptr);
    ASSERT_TRUE(flow.RefocusTheMainPage());
    // Shown directly, because OpenFromTheButton waits for a presentation popup that does not come
    // here.
    preview->Show();
    ASSERT_TRUE(flow.StepUntil([this] { return ViewsFlow::Settled(preview); }, 180));
    EXPECT_FALSE(ViewsFlow::Settled(presentation)) << "nothing due, nothing claimed";
    EXPECT_EQ(preview->nextSurprise(), Surprise()->GetNextReward());
    EXPECT_EQ(preview->_surpriseTitle->text(), "New crew member");
    EXPECT_FALSE(preview->_timerLabel->text().empty());
    // Puts the clock exactly on the end of the countdown, and the preview has to notice it while
    // frames are stepped; nothing is tapped or dismissed.
    clock->time = Surprise()->endTime();
    ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 600));
    EXPECT_EQ(flow.Ui().currentPopup(), nullptr);
    EXPECT_EQ(payouts, 1) << "the preview's end claims nothing itself";
}

} // namespace
} // namespace Vellgate::Tests
