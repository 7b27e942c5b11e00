// The piggy bank's popups through the real composition root: the main
// page's button opens the main popup, whose first showing ever opens the
// information popup (seen also after a restart); the bar, text, pig and
// open button follow the bank's three states with the boundaries at the
// minimum, at the bar's cap and at the capacity; the store's success for
// the piggy bank product opens the bank once and closes the popup, another
// product's leaves both alone.

#include "DrawnLabels.h"
#include "StartupHarness.h"
#include "ViewsFlow.h"
#include "app/root/Service.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Wallet.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progressionviews/PiggyBankButton.h"
#include "liveops/progressionviews/PiggyBankInfoPopup.h"
#include "liveops/progressionviews/PiggyBankMainPopup.h"
#include "liveops/progressionviews/PiggyBankModelElement.h"
#include "liveops/progressionviews/PiggyBankPayoutButton.h"
#include "liveops/progressionviews/PiggyBankPopupSlider.h"
#include "persistence/save/ChangeablePiggyBankSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace PiggyBankPopupStartup {

using App::Root::Service;
using LiveOps::Progression::IPiggyBankService;
using LiveOps::ProgressionViews::PiggyBankButton;
using LiveOps::ProgressionViews::PiggyBankInfoPopup;
using LiveOps::ProgressionViews::PiggyBankMainPopup;
using State = LiveOps::ProgressionViews::PiggyBankPopupElement::PiggyBankState;

// Plays the popups inside a running game: each test starts the game to the main screen, unlocks
// the bank with a real coin spend, taps the main page's button and then checks the popup on top.
// The helper struct owns that game and keeps the popups and the bank service fetched from it, so
// they are valid only after its start and have to be fetched again after a restart. Bank amounts
// are written straight into the save data, which lets a test land exactly on a boundary but leaves
// an already open popup to be refreshed by hand.
struct PiggyFlow {
    ViewsFlow flow{"piggy-popup"};
    std::shared_ptr<PiggyBankMainPopup> popup;
    std::shared_ptr<PiggyBankInfoPopup> info;
    std::shared_ptr<IPiggyBankService> bank;

    // Kept apart from Start so that it can run again after a restart: the pointers taken earlier
    // belong to the previous game, and the assignments here replace them with the new game's
    // objects.
    void Reached() {
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300));
        popup = Service::Get<PiggyBankMainPopup>();
        info = Service::Get<PiggyBankInfoPopup>();
        bank = Service::Get<IPiggyBankService>();
    }
    void Start() {
        flow.Start();
        Reached();
    }
    // A coin spend drops the first chip, which unlocks the bank.
    void Unlock() {
        auto wallet = Service::Get<Economy::Wallet>();
        auto* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
        // Sets the balance first, so the spend of 100 succeeds whatever a fresh player starts
        // with.
        wallet->SetCurrencyAmount({coins, 1000});
        ASSERT_TRUE(wallet->TrySpend("Test", "piggy", {{coins, 100}}));
        ASSERT_TRUE(bank->isUnlocked());
    }
    // Overwrites the stored amount, including whatever the unlocking spend dropped in, so call it
    // after Unlock. It goes around the bank service and does nothing to a popup that is already
    // showing.
    void SetAmount(int amount) { Service::Get<Persistence::Save::ISaveGame>()->piggyBankSaveData().setAmount(amount); }
    void TapButton() {
        auto* main = dynamic_cast<UI::Menu::MainScreen*>(flow.Ui().currentScreen());
        ASSERT_NE(main, nullptr);
        auto* button =
            main->GetPage<UI::Menu::MainPage>()->sceneObject()->GetComponentInChildren<PiggyBankButton>(true);
        ASSERT_TRUE(button && button->_button);
        ASSERT_TRUE(flow.RefocusTheMainPage());
        ASSERT_TRUE(button->sceneObject()->activeSelf()) << "shown while unlocked";
        flow.Tap(ViewsFlow::CentreOf(*button->_button));
    }
    // Both conditions must hold in the same frame: the view is the topmost popup and has settled.
    // A popup that is shown but covered by another never counts, and the wait gives up after 120
    // steps with false, leaving the message to the caller.
    bool Settled(UI::Core::View* view) {
        return flow.StepUntil([this, view] { return flow.Ui().currentPopup() == view && ViewsFlow::Settled(view); },
                              120);
    }
};

TEST(PiggyBankPopupStartupTest, TheFirstShowingExplainsTheBankOnceAlsoAcrossARestart) {
    PiggyFlow p;
    p.Start();
    p.Unlock();
    // Without this the later check could pass on a flag that was set from the start.
    ASSERT_FALSE(p.bank->infoPopupSeen());
    p.TapButton();
    ASSERT_TRUE(p.Settled(p.info.get())) << "the information popup opens over the main popup";
    EXPECT_TRUE(p.bank->infoPopupSeen());
    // The main popup is still shown underneath although it is no longer the current one.
    EXPECT_TRUE(p.flow.Ui().IsPopupShown(p.popup->internalCallbacks()));
    p.flow.Tap(ViewsFlow::CentreOf(*p.info->_button));
    ASSERT_TRUE(p.Settled(p.popup.get())) << "its button closes it";
    // The seen flag has to be in the save before the restart, since the next game reads its state
    // from there.
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());

    p.flow.harness.Restart();
    p.Reached();
    EXPECT_TRUE(p.bank->infoPopupSeen());
    // The scripted input went with the first game: the restarted one is
    // shown the popup directly.
    p.popup->Show();
    ASSERT_TRUE(p.Settled(p.popup.get()));
    // Settled returns as soon as the main popup is on top; the extra frames give an information
    // popup time to appear late.
    p.flow.Step(30);
    EXPECT_EQ(p.flow.Ui().currentPopup(), p.popup.get()) << "no information popup the second time";
}

TEST(PiggyBankPopupStartupTest, TheBarTextPigAndButtonFollowTheBanksState) {
    PiggyFlow p;
    p.Start();
    p.Unlock();
    // Otherwise the first showing would put the information popup on top and the wait for the main
    // popup would run out.
    p.bank->MarkInfoPopupAsSeen();
    p.TapButton();
    ASSERT_TRUE(p.Settled(p.popup.get()));
    const int m = p.bank->minPayout();
    const int cap = p.bank->maxCapacity();
    ASSERT_LT(m, cap);
    const std::string text1 = "Spend coins and keys to fill the bank. It opens from " + std::to_string(m) + " keys.";
    const std::string text2 = "Your bank can be opened now, or keep filling it for more keys.";
    const std::string text3 = "Your bank is full! Open it to get every key.";
    struct Row {
        const char* name;
        int amount;
        State state;
        std::string text;
        float bar;
        bool arrow, interactable, glow, maxGradient;
    };
    // Multiplies before the integer division, so a capacity of 1000 gives 950. That share of 0.95
    // lies above the bar's cap of 0.91 but below full, which is what makes the cap visible.
    const int nearlyFull = cap * 95 / 100;
    // The rows run in order on the same open popup, so the last one also proves that the full
    // state's glow, gradient and text are taken back. At exactly the minimum the button already
    // works while the text is still the first one; the second text starts one key later.
    const std::vector<Row> rows = {
        {"empty", 0, State::NoPayout, text1, 0.0f, false, false, false, false},
        {"one below the minimum", m - 1, State::NoPayout, text1, float(m - 1) / cap, true, false, false, false},
        {"exactly the minimum", m, State::AboveMinPayout, text1, float(m) / cap, true, true, false, false},
        {"above the minimum", m + 1, State::AboveMinPayout, text2, float(m + 1) / cap, true, true, false, false},
        {"95 %: the bar stops at its cap", nearlyFull, State::AboveMinPayout, text2, 0.91f, true, true, false, false},
        {"full", cap, State::MaxPayout, text3, 1.0f, false, true, true, true},
        {"back below the minimum", 1, State::NoPayout, text1, 1.0f / cap, true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        p.SetAmount(row.amount);
        // The amount was changed behind the popup's back, so it has to be told to read it again.
        p.popup->UpdateState(false);
        EXPECT_EQ(p.popup->_slider->currentState(), row.state);
        EXPECT_EQ(p.popup->_currentPayoutLabel->text(), std::to_string(row.amount));
        EXPECT_EQ(p.popup->_piggyBankTextLabel->text(), row.text);
        EXPECT_NEAR(p.popup->_slider->value(), row.bar, 1e-5f);
        EXPECT_EQ(p.popup->_slider->arrowAnimating(), row.arrow);
        EXPECT_EQ(p.popup->_slider->showsMaxGradient(), row.maxGradient);
        EXPECT_EQ(p.popup->_payoutButton->interactable(), row.interactable);
        EXPECT_EQ(p.popup->_payoutButton->glowing(), row.glow);
        // Compares which of the container's own three templates is shown, so each state must
        // select its own pig.
        const auto* pig = p.popup->_piggyBankModelContainer;
        EXPECT_EQ(pig->shownTemplate(), row.state == State::MaxPayout        ? pig->_maxPayoutState
                                        : row.state == State::AboveMinPayout ? pig->_minPayoutState
                                                                             : pig->_noPayoutState);
    }
    EXPECT_EQ(p.popup->_payoutButton->_text->text(), "Open") << "the store has not reported the product";
}

TEST(PiggyBankPopupStartupTest, OnlyThePiggyBankProductsSuccessOpensTheBankOnceAndClosesThePopup) {
    PiggyFlow p;
    p.Start();
    p.Unlock();
    p.bank->MarkInfoPopupAsSeen();
    auto wallet = Service::Get<Economy::Wallet>();
    auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
    p.SetAmount(p.bank->minPayout() + 10);
    // Read after the unlocking spend and before any payout, so the difference at the end is the
    // bank's payment alone. With a minimum of 100 and 5 keys held, the result must be 115; paying
    // twice would give 225.
    const int held = wallet->GetCurrencyAmount(*keys);
    p.TapButton();
    ASSERT_TRUE(p.Settled(p.popup.get()));

    p.popup->Payout("vellgate.keys.small");
    p.flow.Step(2);
    EXPECT_EQ(p.flow.Ui().currentPopup(), p.popup.get()) << "another product: the popup stays";
    EXPECT_EQ(p.bank->GetPayoutAmount(), p.bank->minPayout() + 10) << "and the bank is untouched";

    p.popup->Payout("vellgate.piggybank");
    // Follows at once with no frame between, so the repeat arrives before the popup has had a
    // frame to close.
    p.popup->Payout("vellgate.piggybank");
    EXPECT_EQ(wallet->GetCurrencyAmount(*keys), held + p.bank->minPayout() + 10) << "paid once";
    EXPECT_EQ(p.bank->GetPayoutAmount(), 0);
    // Closing takes frames, so the main screen is waited for and not checked at once.
    ASSERT_TRUE(p.flow.StepUntil([&p] { return p.flow.MainScreenInFront(); }, 120)) << "the popup closed";
}

TEST(PiggyBankPopupStartupTest, TheOpenButtonStartsNoPurchaseBelowTheMinimum) {
    PiggyFlow p;
    p.Start();
    p.Unlock();
    p.bank->MarkInfoPopupAsSeen();
    // One below the minimum is the largest amount that must not open the bank.
    p.SetAmount(p.bank->minPayout() - 1);
    p.TapButton();
    ASSERT_TRUE(p.Settled(p.popup.get()));
    // Taps the place on the screen and does not call the popup directly, so the button's own
    // interactable state is part of what is tested.
    p.flow.Tap(ViewsFlow::CentreOf(*p.popup->_openButton));
    EXPECT_FALSE(p.popup->isDuringPurchase());
    EXPECT_EQ(p.flow.Ui().currentPopup(), p.popup.get());
}

} // namespace PiggyBankPopupStartup
} // namespace Vellgate::Tests
