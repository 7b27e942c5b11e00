// The vault screen in the offscreen window, through the real composition
// root: reached from the hideout page's vault room button, choosing on the
// panel (two Tier2 and a Tier5, the highest first), hacking a Tier2
// (packets, bar, countdown, hacking power and the open-now price) and then
// at the ready state (headline and tap to open), the robot slots with a
// locked cell and the extra slot's offer, the robot chooser and the
// extra-slot popup, and the opening's celebration at its overview of the
// rewards, each against its reference picture, with the labels read
// headless.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "RoomScreenWindowTest.h"
#include "SourceTree.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/IRobotData.h"
#include "crew/IRobotService.h"
#include "economy/records/IUnlockService.h"
#include "engine/assets/Resources.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "hideout/VaultRoom.h"
#include "hideout/vaults/VaultParameters.h"
#include "hideout/vaults/VaultService.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "onboarding/celebrations/VaultCelebrationFlow.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/hideout/HideoutRoomButton.h"
#include "ui/menu/vaults/UnlockSlotPopup.h"
#include "ui/menu/vaults/VaultAssigneeSelectionPopup.h"
#include "ui/menu/vaults/VaultOpenNowButton.h"
#include "ui/menu/vaults/VaultScreen.h"
#include "ui/menu/vaults/VaultScreenAssigneeDisplay.h"
#include "ui/menu/vaults/VaultScreenAssigneeDisplayCell.h"
#include "ui/menu/vaults/VaultSelectionButton.h"
#include "ui/menu/vaults/VaultSelectionButtonPanel.h"
#include "ui/presentation/OnboardingDialogBox.h"
#include "ui/presentation/celebration/CelebrationContentModule.h"
#include "ui/presentation/celebration/RewardBox.h"

#include <gtest/gtest.h>

namespace VaultScreenWindow {

using Vellgate::App::Root::Service;
using Vellgate::Hideout::Upgrades::VaultType;
using Vellgate::Tests::DrawnTexts;
using Vellgate::Tests::ViewsFlow;
using namespace Vellgate::UI::Menu::Vaults;

// Takes the vault room from its unlock through the hack to the opened vault's rewards, checking
// frames against pictures and drawn labels against texts. The static helpers set the scene: the
// unlocks have to come first, and a few frames must pass before the screen is opened through the
// navigation bar. The first test leaves the introductions unseen to meet the guide; the second
// marks them seen and then builds each state on the one before, so its steps cannot be reordered.
// Controls are clicked directly on their buttons, and frames are stepped after a click before
// anything is read.
class VaultScreenWindowTest : public Vellgate::Tests::RoomScreenWindowTest {
protected:
    // The hideout and the vault room unlocked, the room's introductions seen or not.
    static void UnlockTheVaultRoom(bool introductionsSeen) {
        auto unlocks = Service::Get<Vellgate::Economy::IUnlockService>();
        unlocks->Unlock(*Service::Get<Vellgate::App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
        unlocks->Unlock(*Service::Get<Vellgate::Hideout::VaultRoom>());
        // The flag is written for both values, so a test that wants the introductions unseen does
        // not depend on what the save held before.
        for (const char* key : {"Onboarding/VaultFreeVaultOnboarding", "Onboarding/VaultAssignRobotsOnboarding",
                                "Onboarding/VaultRobotAssignedOnboarding"})
            Engine::Resources::current().Load<Vellgate::Onboarding::OnboardingSaveKey>(key)->setCompleted(
                introductionsSeen);
    }
    // From the navigation bar's hideout page through its vault room button.
    static VaultScreen* OpenFromTheHideoutPage(ViewsFlow& flow) {
        // Returns null when the page is missing, when it never gains focus, or when the screen
        // does not come to rest in time; callers assert on the result before using it.
        auto& main = dynamic_cast<Vellgate::UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
        auto* page = main.GetPage<Vellgate::UI::Menu::HideoutPage>();
        if (!page) return nullptr;
        // Counted from 0, the bar runs crew, talents, play, hideout, shop, so 3 is the hideout.
        main.navigationButtons()[3]->_button->Click();
        if (!flow.StepUntil([page] { return page->isFocused(); }, 300)) return nullptr;
        flow.Step(70);
        page->_vaultButton->_thisButton->Click();
        // Looked up after the click. A dynamic_cast of null gives null, so the one test below
        // covers both a screen that is not bound and one of another type.
        auto* screen = dynamic_cast<VaultScreen*>(flow.Ui().screens().TryGetBound("vault"));
        if (!screen ||
            !flow.StepUntil([&] { return flow.Ui().currentScreen() == screen && ViewsFlow::Settled(screen); }, 120))
            return nullptr;
        return screen;
    }
};

// A first visit: the free vault's model under the room's anchor, the dark
// overlay and the first guide's line.
TEST_F(VaultScreenWindowTest, TheFreeVaultIntroductionIsDrawnWithItsFirstLine) {
    ViewsFlow flow("vault-screen-onboarding-window");
    ASSERT_TRUE(StartToTheMenu(flow));
    UnlockTheVaultRoom(false);
    flow.Step(5);
    VaultScreen* screen = OpenFromTheHideoutPage(flow);
    ASSERT_NE(screen, nullptr);
    // The guide's dialog box hangs on the UI root, which is reached through the concrete UISystem
    // and not through the interface the service is registered under.
    Vellgate::UI::Core::OnboardingReferences& references =
        *std::dynamic_pointer_cast<Vellgate::UI::Core::UISystem>(Service::Get<Vellgate::UI::Core::IUISystem>())
             ->root()
             ->onboardingReferences();
    const std::string line = "Vaults you win are hacked here.";
    // Waits for the text itself and not for a number of frames, then gives the picture 60 more to
    // come to rest.
    ASSERT_TRUE(flow.StepUntil([&] { return references.dialogBox()->_text->text() == line; }, 600));
    flow.Step(60);
    EXPECT_TRUE(Matches("vault_screen_onboarding.png")) << "the first guide's line over the dark overlay";
    EXPECT_TRUE(Drawn(DrawnTexts(), line));
    EXPECT_NE(screen->vaultInstance(), nullptr);
    // The pipeline belongs to the fixture and would outlive the flow, a local of this test, so it
    // is let go while the flow's loop still exists.
    pipeline.reset();
}

TEST_F(VaultScreenWindowTest, TheVaultScreenIsDrawnHackingATier2ReadyToOpenAndAtItsOpeningsOverview) {
    ViewsFlow flow("vault-screen-window");
    ASSERT_TRUE(StartToTheMenu(flow));
    UnlockTheVaultRoom(true);
    auto vaults = Service::Get<Vellgate::Hideout::Vaults::VaultService>();
    // The highest kind is added last, so the order checked below has to come from sorting and
    // cannot be the order of adding.
    vaults->AddVault(VaultType::Tier2, "Test");
    vaults->AddVault(VaultType::Tier2, "Test");
    vaults->AddVault(VaultType::Tier5, "Test");
    Service::Get<Vellgate::Crew::IRobotService>()->GetRobot("RobotSpark").Unlock();
    Service::Get<Vellgate::Crew::IRobotService>()->GetRobot("RobotBolt").Unlock();
    flow.Step(5); // the navigation bar takes the hideout's unlock

    VaultScreen* screen = OpenFromTheHideoutPage(flow);
    ASSERT_NE(screen, nullptr);
    flow.Step(20);
    // The panel shows one button per kind: three vaults give two entries, the Tier5 with x1 and
    // the pair of Tier2 with x2.
    std::vector<std::string> order;
    for (VaultSelectionButton* button : screen->panel()->shownButtons())
        order.push_back(Vellgate::Hideout::Upgrades::ToString(button->vaultParameters()->type()));
    EXPECT_EQ(order, (std::vector<std::string>{"Tier5", "Tier2"}));
    EXPECT_TRUE(Matches("vault_screen_choosing.png")) << "the panel with the owned kinds, highest first";
    const std::vector<std::string> choosing = DrawnTexts();
    EXPECT_TRUE(Drawn(choosing, "x1"));
    EXPECT_TRUE(Drawn(choosing, "x2"));
    EXPECT_TRUE(Drawn(choosing, "Hack"));

    // Second in the order just checked, hence a Tier2.
    VaultSelectionButton* tier2 = screen->panel()->shownButtons()[1];
    tier2->_button->Click();
    flow.Step(30);
    ASSERT_TRUE(vaults->IsVaultActive());
    EXPECT_TRUE(Matches("vault_screen_hacking.png")) << "packets, bar, countdown, hacking power and open now";
    const std::vector<std::string> texts = DrawnTexts();
    EXPECT_TRUE(Drawn(texts, "Hacking power"));
    // Numbers that follow from the game's balance are compared with the label's own text, so the
    // check is that the label is drawn, whatever its value.
    EXPECT_TRUE(Drawn(texts, screen->_hackingPowerText->text())) << screen->_hackingPowerText->text();
    EXPECT_TRUE(Drawn(texts, screen->_vaultLifeText->text())) << screen->_vaultLifeText->text();
    EXPECT_TRUE(Drawn(texts, "Open now"));
    EXPECT_TRUE(Drawn(texts, screen->openNowButton()->_finishButtonAmountLabel->text()));
    EXPECT_TRUE(Drawn(texts, "Add")) << "the empty slot";
    EXPECT_TRUE(Drawn(texts, "Room level 2")) << "the locked slot";
    EXPECT_TRUE(Drawn(texts, "Buy")) << "the extra slot's offer";

    // Cells are picked by position: the front one is the empty slot, whose click opens the
    // chooser, and the back one is the extra slot's offer, whose click opens the unlock popup.
    const auto& cells = screen->assigneeDisplay()->cells();
    auto& chooser = flow.Ui().popups().Get<VaultAssigneeSelectionPopup>("vaultAssigneeSelectionPopup");
    cells.front()->_button->Click();
    ASSERT_TRUE(
        flow.StepUntil([&] { return flow.Ui().currentPopup() == &chooser && flow.SettledWithItsBar(&chooser); }, 120));
    flow.Step(20);
    EXPECT_TRUE(Matches("vault_assignee_selection_popup.png")) << "the robots by hacking power";
    EXPECT_TRUE(Drawn(DrawnTexts(), "Choose a robot"));
    // No robot is picked first, so this accepts the one the chooser had selected by itself. The
    // cell must then show a robot instead of the offer to add one.
    chooser._selectButton->Click();
    flow.Step(40);
    ASSERT_EQ(cells.front()->displayMode(), VaultScreenAssigneeDisplayCell::DisplayMode::Assignee);

    auto& unlock = flow.Ui().popups().Get<UnlockSlotPopup>("unlockSlotPopup");
    cells.back()->_button->Click();
    ASSERT_TRUE(
        flow.StepUntil([&] { return flow.Ui().currentPopup() == &unlock && flow.SettledWithItsBar(&unlock); }, 120));
    flow.Step(20);
    EXPECT_TRUE(Matches("vault_unlock_slot_popup.png")) << "the extra slot's header, description and price";
    const std::vector<std::string> offer = DrawnTexts();
    EXPECT_TRUE(Drawn(offer, "New slot"));
    EXPECT_TRUE(Drawn(offer, "One more robot can hack the vault."));
    EXPECT_TRUE(Drawn(offer, unlock._priceLabel->text()));
    // The offer is closed without buying.
    flow.Ui().CloseAllPopups();
    flow.Step(40);

    // Does the hacking in one call instead of waiting for the countdown; the screen is then told
    // to bring the life it shows into line with the service.
    vaults->HackActiveVault(1.0e6);
    screen->SynchronizeVaultLifeShown(true);
    flow.Step(30);
    EXPECT_TRUE(Matches("vault_screen_ready.png")) << "the ready headline and tap to open";
    const std::vector<std::string> ready = DrawnTexts();
    EXPECT_TRUE(Drawn(ready, "Vault ready"));
    EXPECT_TRUE(Drawn(ready, "Tap to open"));
    EXPECT_FALSE(Drawn(ready, "Open now"));

    // The opening: one tap per reward once it may be taken, until the overview is out.
    auto& popup = flow.Ui().popups().Get<Vellgate::Onboarding::CelebrationPopup>("celebrationPopup");
    screen->_tapToOpenButton->Click();
    Vellgate::Onboarding::VaultCelebrationFlow* vault = nullptr;
    // The assignment is itself the condition: while no flow runs, or one of another type, the cast
    // gives null and the stepping goes on.
    ASSERT_TRUE(flow.StepUntil(
        [&] { return (vault = dynamic_cast<Vellgate::Onboarding::VaultCelebrationFlow*>(popup.currentFlow())); }, 300));
    ASSERT_TRUE(flow.StepUntil(
        [&] {
            // The boxes are looked for before the tap, because a tap on the overview closes the
            // popup and the pictures below would have nothing to show. Taps wait for canClick, so
            // none is spent while the flow does not take them.
            if (!vault->rewardBoxes().empty()) return true;
            if (vault->canClick()) popup.TapCurrentFlow();
            return false;
        },
        3000));
    // The boxes can exist before the overview takes a tap, so this waits for the flow to be ready
    // again.
    ASSERT_TRUE(flow.StepUntil([&] { return vault->canClick(); }, 600));
    flow.Step(40);
    EXPECT_TRUE(Matches("vault_celebration_overview.png")) << "the reward boxes over the opened vault";
    EXPECT_EQ(vault->_rewardsLeftLabel->text(), "0");
    // Read from the label and not from the drawn texts, as it is no longer visible. The Tier2
    // hacked above is the one named here.
    EXPECT_EQ(vault->_celebrationContentModule->_headerLabel->text(), "Uncommon vault")
        << "the headline, faded out since the opening";
    const std::vector<std::string> overview = DrawnTexts();
    EXPECT_TRUE(Drawn(overview, "You collected"));
    for (Vellgate::UI::Presentation::RewardBox* box : vault->rewardBoxes()) {
        ASSERT_NE(box->_amount, nullptr);
        EXPECT_TRUE(Drawn(overview, box->_amount->text())) << box->_amount->text();
    }
    popup.TapCurrentFlow();
    ASSERT_TRUE(flow.StepUntil([&] { return !popup.isOpen(); }, 240)) << "a tap on the overview ends it";
    pipeline.reset();
}

} // namespace VaultScreenWindow
