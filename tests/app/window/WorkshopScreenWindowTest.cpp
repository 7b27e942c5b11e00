// The workshop screen and the infinite-powerup popup in the offscreen
// window, through the real composition root: the card list with unlocked
// and locked cards, the selected coin magnet's model and its room-gated
// next tier; then the popup over the menu with two open windows, each
// against its reference picture, with the labels read headless.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "RoomScreenWindowTest.h"
#include "SourceTree.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/CurrencyParameters.h"
#include "economy/PurchaseHandler.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "hideout/upgrades/UpgradeTier.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ShieldPowerup.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/WaitForBackgroundClickedSequence.h"
#include "onboarding/WaitForOnboardingKey.h"
#include "ui/core/IUISystem.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/menu/workshop/InfinitePowerupPopup.h"
#include "ui/menu/workshop/WorkshopRequireRoomUpgradeElement.h"
#include "ui/menu/workshop/WorkshopScreen.h"
#include "ui/menu/workshop/WorkshopUpgradeElement.h"

#include <gtest/gtest.h>

namespace WorkshopScreenWindow {

using Vellgate::App::Root::Service;
using Vellgate::Tests::DrawnTexts;
using Vellgate::Tests::ViewsFlow;
using namespace Vellgate::UI::Menu::Workshop;

// Adds no members of its own; the empty subclass gives these tests a separate suite name on top of
// the setup in RoomScreenWindowTest.
class WorkshopScreenWindowTest : public Vellgate::Tests::RoomScreenWindowTest {};

TEST_F(WorkshopScreenWindowTest, TheWorkshopAndTheInfinitePowerupPopupAreDrawnWithTheirTexts) {
    ViewsFlow flow("workshop-screen-window");
    ASSERT_TRUE(StartToTheMenu(flow));
    auto unlocks = Service::Get<Vellgate::Economy::IUnlockService>();
    unlocks->Unlock(*Service::Get<Vellgate::Hideout::WorkshopRoom>());
    unlocks->Unlock(*Service::Get<Vellgate::App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
    // Opens the shield's card, which the check of states[1] below expects as "1 open". It has to
    // happen before the screen is shown and its picture is compared.
    unlocks->Unlock(*Service::Get<Vellgate::Interactables::PowerupHandler>()->shieldPowerup());
    // Past the first visit's introduction; its 500 coins pay for the magnet's tier 1.
    Service::Get<Vellgate::Hideout::WorkshopRoom>()->data()._onboardingSaveKey->setCompleted(true);
    // The magnet at tier 2: its next tier needs room level 1.
    auto& coins = *Vellgate::Economy::CurrencyParameters::allCurrencies().at("coins");
    // The balance must cover the purchases in the loop below, so the coins are earned first. A
    // purchase that did not go through would surface only at the check of the tier's id.
    Service::Get<Vellgate::Economy::Wallet>()->Earn("Test", {Vellgate::Economy::CurrencyItem(&coins, 1000)});
    auto& magnet = *Service::Get<Vellgate::Hideout::Upgrades::UpgradeHandler>()->coinMagnetDuration;
    auto purchases = Service::Get<Vellgate::Economy::PurchaseHandler>();
    // nextTier() is asked again in each pass, so the first pass buys tier 1 and the second tier 2.
    // It hands out a pointer to const, hence the const_cast. The outcome of TryPurchase is not
    // looked at here; the id "coinmagnetduration2" checked after the loop stands for both
    // purchases.
    for (int i = 0; i < 2; ++i)
        purchases->TryPurchase<Vellgate::Hideout::Upgrades::UpgradeTier>(
            *const_cast<Vellgate::Hideout::Upgrades::UpgradeTier*>(magnet.nextTier()), "Test", nullptr, nullptr,
            nullptr);
    ASSERT_EQ(magnet.currentTier()->id(), "coinmagnetduration2");
    flow.Step(5);

    auto* screen = dynamic_cast<WorkshopScreen*>(flow.Ui().screens().TryGetBound("workshop"));
    ASSERT_NE(screen, nullptr);
    screen->Show();
    // Both halves are needed: the screen can already be the current one while it has not settled,
    // and a picture taken then would not match the reference. The limit of 120 keeps a screen that
    // never settles from hanging the test.
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentScreen() == screen && ViewsFlow::Settled(screen); }, 120));
    flow.Step(30);
    EXPECT_TRUE(Matches("workshop_screen.png")) << "cards, the magnet's model and its room-gated next tier";
    ASSERT_NE(screen->modelInstance(), nullptr) << "the selected upgrade's model";
    EXPECT_TRUE(screen->_requireRoomUpgradeElement->shown());
    std::vector<std::string> states;
    // Turns each card into its priority and lock state, so that one string compare checks place
    // and lock together: an unlocked card of priority 1 becomes "1 open", a locked one "1 locked".
    for (WorkshopUpgradeElement* card : screen->cardsInScreenOrder())
        states.push_back(std::to_string(card->uiPriority()) + (card->isLocked().value() ? " locked" : " open"));
    EXPECT_EQ(states[0], "0 open");
    EXPECT_EQ(states[1], "1 open") << "the shield, unlocked";
    const std::vector<std::string> texts = DrawnTexts();
    EXPECT_TRUE(Drawn(texts, "Coin Magnet"));
    EXPECT_TRUE(Drawn(texts, "14s"));
    EXPECT_TRUE(Drawn(texts, "Upgrade the workshop to raise Coin Magnet further"));
    EXPECT_TRUE(Drawn(texts, "Unlocks on the journey"));

    auto windows = Service::Get<Vellgate::Interactables::IInfinitePowerupService>();
    windows->ActivateInfiniteDuration("shieldpowerup", Engine::TimeSpan::FromHours(5));
    windows->ActivateInfiniteDuration("coinmagnetpowerup", Engine::TimeSpan::FromMinutes(30));
    auto& popup = flow.Ui().popups().Get<InfinitePowerupPopup>("infinitePowerupPopup");
    popup.Show();
    ASSERT_TRUE(
        flow.StepUntil([&] { return flow.Ui().currentPopup() == &popup && flow.SettledWithItsBar(&popup); }, 120));
    flow.Step(20);
    EXPECT_TRUE(Matches("infinite_powerup_popup.png")) << "two open windows and the play button";
    const std::vector<std::string> popupTexts = DrawnTexts();
    EXPECT_TRUE(Drawn(popupTexts, "Infinite powerups"));
    EXPECT_TRUE(Drawn(popupTexts, "Shield"));
    EXPECT_TRUE(Drawn(popupTexts, "Coin Magnet"));
    // Lets go of the pipeline while flow still exists. flow is a local and goes at the closing
    // brace, whereas pipeline is declared outside this body and would otherwise outlive it.
    pipeline.reset();
}

// The first visit's introduction at its delivery: the dark overlay over the
// magnet's card alone, the guide with its line and the delivery button
// (its collect text, amount and icon) in the bubble.
TEST_F(WorkshopScreenWindowTest, TheIntroductionsGuideHoldsTheDelivery) {
    ViewsFlow flow("workshop-introduction-window");
    ASSERT_TRUE(StartToTheMenu(flow));
    auto unlocks = Service::Get<Vellgate::Economy::IUnlockService>();
    // Neither the introduction's save key nor the shield is touched here, unlike in the test
    // above; with the key left as it is, showing the workshop starts the introduction.
    unlocks->Unlock(*Service::Get<Vellgate::Hideout::WorkshopRoom>());
    unlocks->Unlock(*Service::Get<Vellgate::App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
    auto* screen = dynamic_cast<WorkshopScreen*>(flow.Ui().screens().TryGetBound("workshop"));
    ASSERT_NE(screen, nullptr);
    screen->Show();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentScreen() == screen && ViewsFlow::Settled(screen); }, 120));
    ASSERT_NE(screen->onboardingHandle(), nullptr) << "the first visit";
    auto* steps = dynamic_cast<Vellgate::Onboarding::OnboardingSequence*>(screen->onboardingHandle()->sequence().get());
    ASSERT_NE(steps, nullptr);
    auto references = [] {
        return std::dynamic_pointer_cast<Vellgate::UI::Core::UISystem>(Service::Get<Vellgate::UI::Core::IUISystem>())
            ->root()
            ->onboardingReferences();
    };
    // The lambda returns the cast pointer itself, which counts as true once the active step is the
    // one that waits for a background click. The click below is meant for that step, so it must
    // not be sent earlier.
    ASSERT_TRUE(flow.StepUntil(
        [&] { return dynamic_cast<Vellgate::Onboarding::WaitForBackgroundClickedSequence*>(steps->activeSequence()); },
        240));
    references()->backgroundButton()->GetComponent<Engine::Button>()->Click();
    // Reaching the step that waits for a key shows that the click moved the sequence on.
    ASSERT_TRUE(flow.StepUntil(
        [&] { return dynamic_cast<Vellgate::Onboarding::WaitForOnboardingKey*>(steps->activeSequence()); }, 240));
    // The sequence being at this step says nothing about its visuals having come to rest, so more
    // frames run before the picture.
    flow.Step(60);
    EXPECT_TRUE(Matches("workshop_introduction.png")) << "the guide and the delivery over the magnet's card";
    const std::vector<std::string> texts = DrawnTexts();
    EXPECT_TRUE(Drawn(texts, "A delivery just came in. Grab it!"));
    EXPECT_TRUE(Drawn(texts, "Collect"));
    EXPECT_TRUE(Drawn(texts, "3"));
    pipeline.reset();
}

// The main page with two infinite windows: the tooltip above the play
// button with both icons and the shorter window's time, and the sticker.
TEST_F(WorkshopScreenWindowTest, TheMainPageDrawsTheInfiniteWindowsTooltipAndSticker) {
    ViewsFlow flow("main-page-infinite-window");
    ASSERT_TRUE(StartToTheMenu(flow));
    auto windows = Service::Get<Vellgate::Interactables::IInfinitePowerupService>();
    windows->ActivateInfiniteDuration("shieldpowerup", Engine::TimeSpan::FromHours(5));
    // The 40 seconds are a margin. The label shows whole minutes, so 30 min 40 s less the time the
    // frames take still reads "30m"; exactly 30 minutes would drop to 29 as soon as some time
    // passed.
    windows->ActivateInfiniteDuration("coinmagnetpowerup",
                                      Engine::TimeSpan::FromMinutes(30) + Engine::TimeSpan::FromSeconds(40));
    // The windows were opened with the menu already up, so the page is focused again before its
    // picture is taken.
    ASSERT_TRUE(flow.RefocusTheMainPage());
    flow.Step(20);
    EXPECT_TRUE(Matches("main_page_infinite_powerups.png")) << "the tooltip's two icons and time, the sticker";
    EXPECT_TRUE(Drawn(DrawnTexts(), "30m"));
    pipeline.reset();
}

} // namespace WorkshopScreenWindow
