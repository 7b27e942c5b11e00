// The vault screen in the running game: reached from the hideout page's
// vault room button, a vault chosen on its panel hacks on the trusted
// clock; tap to open waits for the last packet; finish now pays its price
// once even when pressed twice in a frame, too little currency opens the
// shop and changes nothing; an opening pays its loot once, and a kill before
// the next save brings back the pending vault with nothing paid or spent.
// The back key runs a return action once, then shows the main screen.
// The robot slots: a robot assigned through the chooser, a locked slot
// opening the room upgrade, and the extra slot bought once for exactly its
// price, both the spend and the slot lost together by a kill before the
// save and kept together after it.
#include "SampleSettings.h"
#include "SuiteBackend.h"
#include "ViewsFlow.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/IRobotData.h"
#include "crew/IRobotService.h"
#include "economy/CurrencyParameters.h"
#include "economy/PurchaseData.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/assets/Resources.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/platform/VirtualClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "hideout/IVaultOpeningAssignee.h"
#include "hideout/RandomRotationController.h"
#include "hideout/RobotRoom.h"
#include "hideout/VaultRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/upgrades/IVaultParameterProvider.h"
#include "hideout/vaults/VaultParameters.h"
#include "hideout/vaults/VaultService.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "onboarding/celebrations/VaultCelebrationFlow.h"
#include "persistence/save/ChangeableVaultsSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "shop/AdNetworkAdSystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/hideout/HideoutRoomButton.h"
#include "ui/menu/missions/CrewBusyPopup.h"
#include "ui/menu/vaults/UnlockSlotPopup.h"
#include "ui/menu/vaults/VaultAssigneeSelectionPopup.h"
#include "ui/menu/vaults/VaultOpenNowButton.h"
#include "ui/menu/vaults/VaultPurchaseConfirmationPopup.h"
#include "ui/menu/vaults/VaultRoomModel.h"
#include "ui/menu/vaults/VaultScreen.h"
#include "ui/menu/vaults/VaultScreenAssigneeDisplay.h"
#include "ui/menu/vaults/VaultScreenAssigneeDisplayCell.h"
#include "ui/menu/vaults/VaultScreenClickHackText.h"
#include "ui/menu/vaults/VaultScreenOnboarding.h"
#include "ui/menu/vaults/VaultSelectionButton.h"
#include "ui/menu/vaults/VaultSelectionButtonPanel.h"
#include "ui/presentation/CharacterGuide.h"
#include "ui/presentation/OnboardingDialogBox.h"
#include "ui/presentation/celebration/AdRewardBox.h"
#include "ui/presentation/celebration/CelebrationContentModule.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests::VaultScreenFlow {
namespace {

using App::Root::Service;
using Engine::DateTime;
using Engine::TimeSpan;
using Hideout::Upgrades::VaultType;
using Hideout::Vaults::VaultService;
using UI::Menu::Vaults::VaultScreen;

struct VaultScreenGame {
    explicit VaultScreenGame(const char* name) : flow(name) { flow.harness.settings.deviceClock = clock; }

    void Start() {
        flow.Start();
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300));
    }
    void Pass(TimeSpan span) {
        clock->Advance(span);
        flow.harness.realTime += span.totalSeconds();
    }
    // The hideout and the vault room unlocked, the room's introductions seen unless told.
    void UnlockVaultRoom(bool introductionsSeen = true) {
        auto unlocks = Service::Get<Economy::IUnlockService>();
        unlocks->Unlock(*Service::Get<App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
        unlocks->Unlock(*Service::Get<Hideout::VaultRoom>());
        for (const char* key : {FreeVaultKey, AssignRobotsKey, RobotAssignedKey})
            Key(key).setCompleted(introductionsSeen);
        flow.Step(5); // the navigation bar takes the hideout's unlock
    }
    static constexpr const char* FreeVaultKey = "Onboarding/VaultFreeVaultOnboarding";
    static constexpr const char* AssignRobotsKey = "Onboarding/VaultAssignRobotsOnboarding";
    static constexpr const char* RobotAssignedKey = "Onboarding/VaultRobotAssignedOnboarding";
    static Onboarding::OnboardingSaveKey& Key(const char* path) {
        return *Engine::Resources::current().Load<Onboarding::OnboardingSaveKey>(path);
    }
    // The player's way in: the navigation bar's hideout page, then its vault room button.
    VaultScreen* OpenFromTheHideoutPage() {
        auto& main = dynamic_cast<UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
        auto* page = main.GetPage<UI::Menu::HideoutPage>();
        if (!page) return Fail("no hideout page");
        flow.Step(5); // the navigation bar takes the unlocks of a fresh start
        main.navigationButtons()[3]->_button->Click();
        if (!flow.StepUntil([page] { return page->isFocused(); }, 300)) return Fail("the hideout page is not focused");
        flow.Step(70); // the room buttons take the rooms' states at their next poll
        if (!page->_vaultButton || page->_vaultButton->_lockedOverlay->activeSelf())
            return Fail("the vault room's button is locked");
        page->_vaultButton->_thisButton->Click();
        VaultScreen* vaultScreen = screen();
        if (!vaultScreen) return Fail("no vault screen bound");
        if (!flow.StepUntil([&] { return flow.Ui().currentScreen() == vaultScreen; }, 120))
            return Fail("the vault screen is not shown");
        flow.Step(10);
        return vaultScreen;
    }
    static VaultScreen* Fail(const char* what) {
        ADD_FAILURE() << what;
        return nullptr;
    }
    VaultScreen* screen() { return dynamic_cast<VaultScreen*>(flow.Ui().screens().TryGetBound("vault")); }
    VaultService& vaults() { return *Service::Get<VaultService>(); }
    Economy::Wallet& wallet() { return *Service::Get<Economy::Wallet>(); }
    Persistence::Save::ISaveGame& save() { return *Service::Get<Persistence::Save::ISaveGame>(); }
    Onboarding::CelebrationPopup& celebration() {
        return flow.Ui().popups().Get<Onboarding::CelebrationPopup>("celebrationPopup");
    }
    long Wealth() {
        long total = 0;
        for (const auto& [id, currency] : Economy::CurrencyParameters::allCurrencies())
            total += wallet().GetCurrencyAmount(*currency);
        return total;
    }
    int Balance(const VaultScreen& s) { return wallet().GetCurrencyAmount(*s._finishCost.currency()); }
    // Every loot the last celebration showed, added up.
    long Celebrated() {
        long total = 0;
        const auto& shown = celebration().shown();
        if (shown.empty()) return -1;
        for (const auto& entry : shown.back().loot) {
            if (entry->subRewards)
                for (const auto& loot : *entry->subRewards)
                    total += loot->amount();
            else if (entry->reward) total += entry->reward->amount();
        }
        return total;
    }
    // The wallet and the vaults owned: where a vault's loot goes.
    long Holdings() {
        long total = Wealth();
        for (int type = 0; type <= static_cast<int>(VaultType::Bronze); ++type)
            total += vaults().GetVaultCount(static_cast<VaultType>(type));
        return total;
    }
    UI::Menu::Vaults::VaultSelectionButton* Shown(VaultType type) {
        for (auto* button : screen()->panel()->shownButtons())
            if (button->vaultParameters()->type() == type) return button;
        return nullptr;
    }

    std::shared_ptr<Engine::VirtualClock> clock = std::make_shared<Engine::VirtualClock>(
        DateTime(2026, 3, 10, 12, 0, 0, Engine::DateTimeKind::Utc), TimeSpan::FromSeconds(100));
    ViewsFlow flow;
};

TEST(VaultScreenStartup, AVaultChosenOnThePanelHacksOnTheTrustedClockAndOpensOncePaidOnce) {
    VaultScreenGame g("vault-screen-open");
    g.Start();
    g.UnlockVaultRoom();
    g.vaults().AddVault(VaultType::Tier1, "Test");
    VaultScreen* screen = g.OpenFromTheHideoutPage();
    ASSERT_NE(screen, nullptr) << "the vault room's button opens the bound vault screen";

    // Nothing active: the panel with the owned kind, its hack part and count.
    EXPECT_TRUE(screen->bottomSectionShowing());
    auto* tier1 = g.Shown(VaultType::Tier1);
    ASSERT_NE(tier1, nullptr);
    EXPECT_EQ(tier1->_countText->text(), "x1");
    EXPECT_TRUE(tier1->ownedPartShown());
    EXPECT_EQ(tier1->_hackLabel->text(), "Hack");
    EXPECT_FALSE(screen->openNowButton()->sceneObject()->activeSelf());

    // Tapping it starts hacking at once: packets, power and the open-now price show.
    tier1->_button->Click();
    g.flow.Step(2);
    ASSERT_TRUE(g.vaults().IsVaultActive());
    EXPECT_FALSE(screen->bottomSectionShowing());
    EXPECT_FALSE(tier1->interactable()) << "no second vault while one hacks";
    EXPECT_GT(screen->vaultLifeShown(), 0);
    EXPECT_EQ(screen->_vaultLifeText->text(), std::to_string(screen->vaultLifeShown()));
    EXPECT_EQ(screen->_hackingPowerText->text(), std::to_string(g.vaults().totalRoomHackingPower()));
    EXPECT_EQ(screen->_hackingPowerHeadline->text(), "Hacking power");
    EXPECT_TRUE(screen->openNowButton()->sceneObject()->activeSelf());
    ASSERT_TRUE(screen->currentFinishCost().has_value());
    EXPECT_EQ(screen->openNowButton()->_finishButtonOpenLabel->text(), "Open now");
    EXPECT_EQ(screen->openNowButton()->_finishButtonAmountLabel->text(),
              std::to_string(screen->currentFinishCost()->count()));

    // Tap to open waits for the last packet.
    EXPECT_FALSE(screen->_vaultCanBeClaimedBreadcrumb->enabledOverride().value_or(false));
    screen->OnTapToOpenPressed();
    EXPECT_TRUE(g.vaults().IsVaultActive());

    // On the trusted clock the whole vault is hacked: the ready state.
    g.Pass(TimeSpan::FromSeconds(30));
    g.flow.Step(5);
    screen->SynchronizeVaultLifeShown(true);
    ASSERT_TRUE(g.vaults().IsVaultReadyToOpen());
    EXPECT_TRUE(screen->_readyToOpenHeadline->sceneObject()->activeSelf());
    EXPECT_EQ(screen->_readyToOpenHeadline->text(), "Vault ready");
    EXPECT_TRUE(screen->_tapToOpenContainer->activeSelf());
    EXPECT_EQ(screen->_tapToOpenButtonText->text(), "Tap to open");
    EXPECT_FALSE(screen->openNowButton()->sceneObject()->activeSelf());
    ASSERT_NE(screen->_vaultCanBeClaimedBreadcrumb, nullptr);
    EXPECT_EQ(screen->_vaultCanBeClaimedBreadcrumb->enabledOverride(), std::optional<bool>(true))
        << "the vault-ready badge";
    ASSERT_TRUE(g.save().Save());
    const long before = g.Wealth();

    // Tap to open and finish now in one frame: one opening, no spend.
    screen->_tapToOpenButton->Click();
    screen->FinishNow();
    EXPECT_FALSE(g.vaults().IsVaultActive());
    EXPECT_FALSE(screen->currentFinishCost().has_value()) << "the price is cleared at the opening";
    ASSERT_TRUE(g.flow.StepUntil([&] { return !screen->showingCelebration(); }, 300));
    const long paid = g.Celebrated();
    ASSERT_GT(paid, 0);
    EXPECT_EQ(g.Wealth(), before + paid) << "the loot once, nothing spent";
    EXPECT_TRUE(screen->bottomSectionShowing()) << "back to choosing";

    // Killed before the next save: the vault is pending again, nothing paid.
    g.flow.harness.Restart();
    ASSERT_GT(g.flow.harness.StepUntilMenu(600), 0);
    EXPECT_TRUE(g.vaults().IsVaultActive());
    EXPECT_EQ(g.Wealth(), before);
}

// The opening's celebration is the vault flow: reward by reward, then the
// overview, where a watched video pays one extra reward, written at once;
// a second press while the video plays asks for nothing. A kill after
// that keeps exactly the opening's loot and the one extra reward.
class VaultScreenVideoStartup : public SuiteBackendTest {};

TEST_F(VaultScreenVideoStartup, AnOpeningPlaysTheVaultFlowToItsEndAndAWatchedVideoPaysOneExtraRewardOnce) {
    // The settings name the ad network's placements.
    backend->Script("/api/v2/settings", SettingsAnswer(TestSupport::SampleSettingsOnLocalTime()));
    VaultScreenGame g("vault-screen-celebration");
    g.flow.harness.settings.UseBackend(backend->httpUrl("/"));
    g.flow.harness.settings.offline = false;
    g.Start();
    g.UnlockVaultRoom();
    auto ads = Service::Get<Shop::AdNetworkAdSystem>();
    ads->sdk().setFillByDefault(true);
    g.vaults().AddVault(VaultType::Tier1, "Test");
    VaultScreen* screen = g.OpenFromTheHideoutPage();
    ASSERT_NE(screen, nullptr);
    // A load that failed before the fill was switched on is asked again.
    ASSERT_TRUE(g.flow.StepUntil(
        [&] {
            if (!ads->IsVideoAvailable()) ads->IsVideoAvailableAsync({});
            return ads->IsVideoAvailable();
        },
        600));
    g.Shown(VaultType::Tier1)->_button->Click();
    g.flow.Step(2);
    g.Pass(TimeSpan::FromSeconds(30));
    g.flow.Step(5);
    screen->SynchronizeVaultLifeShown(true);
    ASSERT_TRUE(g.vaults().IsVaultReadyToOpen());
    const long before = g.Holdings();

    screen->_tapToOpenButton->Click();
    Onboarding::CelebrationPopup& popup = g.celebration();
    Onboarding::VaultCelebrationFlow* flow = nullptr;
    ASSERT_TRUE(g.flow.StepUntil(
        [&] { return (flow = dynamic_cast<Onboarding::VaultCelebrationFlow*>(popup.currentFlow())) != nullptr; }, 300));
    EXPECT_EQ(flow->adButtonVideoSource(), "Tier1ExtraReward");
    EXPECT_EQ(flow->_celebrationContentModule->_headerLabel->text(), "Common vault");
    ASSERT_NE(flow->vaultAnimationController(), nullptr) << "the vault kind's model is shown";
    // One tap per reward once it may be taken, until the overview is out.
    for (int i = 0; i < 20 && flow->rewardBoxes().empty(); ++i) {
        ASSERT_TRUE(g.flow.StepUntil([&] { return flow->canClick(); }, 300));
        if (!flow->rewardBoxes().empty()) break;
        popup.TapCurrentFlow();
        g.flow.Step(1);
    }
    ASSERT_FALSE(flow->rewardBoxes().empty());
    EXPECT_EQ(flow->_rewardsLeftLabel->text(), "0");
    const long opened = g.Holdings();
    EXPECT_EQ(opened, before + g.Celebrated()) << "the opening's loot, once";
    ASSERT_NE(flow->adRewardBox(), nullptr) << "a video is available: the ad box";

    ads->sdk().script().Enqueue("RewardedVideo.Show", "EarnedThenClosed");
    flow->AdButtonClicked();
    flow->AdButtonClicked();
    ASSERT_TRUE(g.flow.StepUntil([&] { return flow->adRewardBox()->paidLoot().has_value(); }, 600));
    const long paid = opened + flow->adRewardBox()->paidLoot()->amount();
    EXPECT_GT(paid, opened);
    EXPECT_EQ(g.Holdings(), paid) << "one extra reward";
    ASSERT_TRUE(g.flow.StepUntil([&] { return flow->canClick() && !ads->IsVideoPlaying(); }, 300));
    g.flow.Step(60);
    EXPECT_EQ(g.Holdings(), paid) << "and only one";
    popup.TapCurrentFlow();
    ASSERT_TRUE(g.flow.StepUntil([&] { return !popup.isOpen(); }, 120));
    EXPECT_NE(g.flow.Ui().currentPopup(), &popup) << "the popup closes at the flow's end";

    // Killed before any later save: the save holds the opening and the one extra reward.
    g.flow.harness.Restart();
    ASSERT_GT(g.flow.harness.StepUntilMenu(600), 0);
    EXPECT_FALSE(g.vaults().IsVaultActive());
    EXPECT_EQ(g.Holdings(), paid);
}

TEST(VaultScreenStartup, FinishNowPaysOnceAndTooLittleCurrencyOpensTheShop) {
    VaultScreenGame g("vault-screen-finish");
    g.Start();
    g.UnlockVaultRoom();
    g.vaults().AddVault(VaultType::Tier2, "Test");
    VaultScreen* screen = g.OpenFromTheHideoutPage();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(g.Shown(VaultType::Tier2), nullptr);
    g.Shown(VaultType::Tier2)->_button->Click();
    g.flow.Step(2);
    ASSERT_TRUE(g.vaults().IsVaultActive());
    ASSERT_TRUE(screen->currentFinishCost().has_value());
    const Economy::CurrencyItem price = *screen->currentFinishCost();
    ASSERT_GT(price.count(), 0);

    // Too little: the shop, and nothing else.
    g.wallet().TrySpend("Test", "Empty", {Economy::CurrencyItem(price.type(), g.Balance(*screen))});
    ASSERT_EQ(g.Balance(*screen), 0);
    screen->FinishNow();
    g.flow.Step(10);
    EXPECT_TRUE(g.vaults().IsVaultActive());
    EXPECT_EQ(g.flow.Ui().currentPopup(), g.flow.Ui().popups().TryGetBound("shopPopup"));
    g.flow.Ui().CloseCurrentPopup();
    g.flow.Step(30);

    // Exactly the price: two presses in one frame spend it once and open once.
    g.wallet().Earn("Test", {price});
    screen->UpdateFinishCost();
    ASSERT_EQ(*screen->currentFinishCost(), price);
    EXPECT_TRUE(screen->openNowButton()->affordable()) << "exactly the price is affordable";
    int spends = 0;
    auto spent = g.wallet().onCurrencySpent().Subscribe([&](const Economy::CurrencyItem&) { ++spends; });
    const long before = g.Wealth();
    screen->openNowButton()->_button->Click();
    screen->openNowButton()->OnButtonPressed();
    EXPECT_EQ(spends, 1);
    EXPECT_FALSE(g.vaults().IsVaultActive());
    ASSERT_TRUE(g.flow.StepUntil([&] { return !screen->showingCelebration(); }, 300));
    const long paid = g.Celebrated();
    ASSERT_GT(paid, 0);
    EXPECT_EQ(g.Wealth(), before - price.count() + paid);
    // Once the celebration is over the screen is live again and still spends nothing.
    screen->FinishNow();
    EXPECT_EQ(spends, 1);

    // Saved: paid and cleared across a restart.
    spent = {};
    ASSERT_TRUE(g.save().Save());
    const long after = g.Wealth();
    g.flow.harness.Restart();
    ASSERT_GT(g.flow.harness.StepUntilMenu(600), 0);
    EXPECT_FALSE(g.vaults().IsVaultActive());
    EXPECT_EQ(g.Wealth(), after);
}

// The room model's laser loops while a vault hacks; one response spreads
// the whole bursts hacked since the count was shown, one number each.
TEST(VaultScreenStartup, ALaserResponseFliesOneNumberPerBurstAndTakesItOffTheCount) {
    VaultScreenGame g("vault-screen-bursts");
    g.Start();
    g.UnlockVaultRoom();
    g.vaults().AddVault(VaultType::Tier2, "Test");
    VaultScreen* screen = g.OpenFromTheHideoutPage();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->roomModel(), nullptr) << "the room model behind the screen";
    Hideout::RandomRotationController* laser = screen->roomModel()->laserController();
    ASSERT_NE(laser, nullptr);
    EXPECT_FALSE(laser->rotationLoop()) << "no vault, no laser";
    g.Shown(VaultType::Tier2)->_button->Click();
    g.flow.Step(2);
    EXPECT_TRUE(laser->rotationLoop()) << "the laser loops while the vault hacks";
    laser->setRotationLoop(false); // the test gives the response itself

    screen->SynchronizeVaultLifeShown(false);
    const int shown = screen->vaultLifeShown();
    const int power = g.vaults().totalRoomHackingPower();
    ASSERT_GT(power, 0);
    g.Pass(TimeSpan::FromSeconds(1)); // 2.5 bursts on the trusted clock
    screen->OnRandomRotationVfxStart(0.6f);
    EXPECT_EQ(screen->pendingBursts(), 2u);
    g.flow.Step(1);
    EXPECT_EQ(screen->vaultLifeShown(), shown - power);
    ASSERT_EQ(screen->activeHackTexts().size(), 1u);
    EXPECT_EQ((*screen->activeHackTexts().begin())->_text->text(), std::to_string(power));
    EXPECT_EQ(screen->_vaultLifeText->text(), std::to_string(shown - power));
    ASSERT_TRUE(g.flow.StepUntil([&] { return screen->pendingBursts() == 0; }, 60));
    EXPECT_EQ(screen->vaultLifeShown(), shown - 2 * power);
    EXPECT_EQ(screen->activeHackTexts().size(), 2u);
    UI::Menu::Vaults::VaultScreenClickHackText* text = *screen->activeHackTexts().begin();
    int completed = 0;
    auto done = text->onComplete().Subscribe([&](UI::Menu::Vaults::VaultScreenClickHackText&) { ++completed; });
    ASSERT_TRUE(g.flow.StepUntil([&] { return screen->activeHackTexts().empty(); }, 120))
        << "each text goes back to the pool when its flight ends";
    EXPECT_EQ(completed, 1);
    // It ended tilted against its direction of travel.
    float angle = text->transform()->localEulerAngles().z;
    if (angle > 180.0f) angle -= 360.0f;
    EXPECT_LT(angle * static_cast<float>(text->side()), 0.0f) << "side " << text->side() << ", angle " << angle;

    // A text killed in flight raises nothing and hides.
    text->ShowClickHackAnimation(power, Engine::Color(1, 1, 1, 1), -10.0f);
    g.flow.Step(5);
    text->KillAnimation();
    g.flow.Step(120);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(text->_text->sceneObject()->activeSelf());
}

// A kind not owned is bought for currency after its confirmation: too
// little currency opens the shop, declining spends nothing, a confirmed
// purchase (its buy button pressed twice) spends the price once and adds
// one vault; a kill before the next save leaves neither, a save both.
TEST(VaultScreenStartup, AVaultBoughtWithCurrencyIsConfirmedThenPaidAndAddedOnce) {
    VaultScreenGame g("vault-screen-buy");
    g.Start();
    g.UnlockVaultRoom();
    VaultScreen* screen = g.OpenFromTheHideoutPage();
    ASSERT_NE(screen, nullptr);
    const auto* kind = Service::Get<Hideout::Upgrades::IVaultParameterProvider>()->GetVaultParameters(VaultType::Tier2);
    ASSERT_NE(kind, nullptr);
    ASSERT_TRUE(kind->purchasePriceIsCurrency());
    const Economy::CurrencyItem price = kind->purchasePrice();
    auto* button = screen->panel()->GetButtonFromParameter(*kind);
    ASSERT_NE(button, nullptr);
    auto& popup =
        g.flow.Ui().popups().Get<UI::Menu::Vaults::VaultPurchaseConfirmationPopup>("vaultPurchaseConfirmationPopup");
    // Read afresh: a restart makes new currencies.
    auto balance = [&] {
        return g.wallet().GetCurrencyAmount(
            *Service::Get<Economy::PurchaseData>()->vaultHackingSlot().price().front().type());
    };
    g.wallet().TrySpend("Test", "Empty", {Economy::CurrencyItem(price.type(), balance())});

    button->OnPressed();
    g.flow.Step(10);
    EXPECT_EQ(g.flow.Ui().currentPopup(), g.flow.Ui().popups().TryGetBound("shopPopup")) << "too little: the shop";
    g.flow.Ui().CloseCurrentPopup();
    g.flow.Step(30);

    g.wallet().Earn("Test", {price});
    button->OnPressed();
    ASSERT_TRUE(g.flow.StepUntil([&] { return g.flow.Ui().currentPopup() == &popup; }, 60));
    EXPECT_EQ(popup._descriptionLabel->text(), "Buy this vault?");
    EXPECT_EQ(popup._priceLabel->text(), std::to_string(price.count()));
    g.flow.Ui().HandleBackButtonPressed();
    g.flow.Step(30);
    EXPECT_EQ(balance(), price.count()) << "declined: nothing spent";
    EXPECT_EQ(g.vaults().GetVaultCount(VaultType::Tier2), 0);
    ASSERT_TRUE(g.save().Save());

    int spends = 0;
    auto spent = g.wallet().onCurrencySpent().Subscribe([&](const Economy::CurrencyItem&) { ++spends; });
    button->OnPressed();
    button->OnPressed();
    ASSERT_TRUE(g.flow.StepUntil([&] { return g.flow.Ui().currentPopup() == &popup; }, 60));
    popup._buyButton->Click();
    popup.BuyClicked();
    g.flow.Step(30);
    EXPECT_EQ(spends, 1);
    EXPECT_EQ(balance(), 0) << "exactly the price";
    EXPECT_EQ(g.vaults().GetVaultCount(VaultType::Tier2), 1) << "one vault";
    EXPECT_FALSE(g.vaults().IsVaultActive()) << "bought, not yet hacking";

    spent = {};
    g.flow.harness.Restart();
    ASSERT_GT(g.flow.harness.StepUntilMenu(600), 0);
    const auto* restarted =
        Service::Get<Hideout::Upgrades::IVaultParameterProvider>()->GetVaultParameters(VaultType::Tier2);
    EXPECT_EQ(g.vaults().GetVaultCount(VaultType::Tier2), 0) << "killed before the save: no vault";
    EXPECT_EQ(g.wallet().GetCurrencyAmount(*restarted->purchasePrice().type()), price.count()) << "and nothing spent";
}

// Robots stay in the vault's slots only while a vault hacks: leaving the
// screen without one frees them, leaving while one hacks keeps them.
TEST(VaultScreenStartup, LeavingWithoutAnActiveVaultFreesTheRobotsAndKeepsThemWhileOneHacks) {
    VaultScreenGame g("vault-screen-leave");
    g.Start();
    g.UnlockVaultRoom();
    auto assignments = Service::Get<Hideout::Assignments::AssignmentService>();
    auto robots = assignments->GetAssignees<Hideout::IVaultOpeningAssignee>();
    ASSERT_FALSE(robots.empty());
    ASSERT_GT(g.vaults().availableAssigneeSlots(), 0);
    Hideout::IVaultOpeningAssignee& robot = *robots.front();
    auto leave = [&] {
        g.flow.Ui().HandleBackButtonPressed();
        ASSERT_TRUE(g.flow.StepUntil([&] { return g.flow.MainScreenInFront(); }, 300));
    };

    VaultScreen* screen = g.OpenFromTheHideoutPage();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(g.vaults().TryAssignToVaultSystem(robot, 0));
    ASSERT_EQ(g.vaults().currentAssigneeCount(), 1);
    leave();
    EXPECT_EQ(g.vaults().currentAssigneeCount(), 0) << "no vault: the robot is free again";

    g.vaults().AddVault(VaultType::Tier2, "Test");
    g.vaults().ActivateVault(VaultType::Tier2);
    ASSERT_EQ(g.OpenFromTheHideoutPage(), screen);
    ASSERT_TRUE(g.vaults().TryAssignToVaultSystem(robot, 0));
    leave();
    EXPECT_EQ(g.vaults().currentAssigneeCount(), 1) << "hacking: the robot stays";
}

TEST(VaultScreenStartup, TheBackKeyRunsAReturnActionOnceThenShowsTheMainScreen) {
    VaultScreenGame g("vault-screen-back");
    g.Start();
    g.UnlockVaultRoom();
    VaultScreen* screen = g.OpenFromTheHideoutPage();
    ASSERT_NE(screen, nullptr);
    int returned = 0;
    screen->SetReturnAction([&] { ++returned; });
    g.flow.Ui().HandleBackButtonPressed();
    g.flow.Step(5);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(g.flow.Ui().currentScreen(), screen);
    g.flow.Ui().HandleBackButtonPressed();
    ASSERT_TRUE(g.flow.StepUntil([&] { return g.flow.MainScreenInFront(); }, 300));
    EXPECT_EQ(returned, 1);
}

TEST(VaultScreenStartup, ARobotGoesIntoASlotThroughTheChooserAndTheExtraSlotIsBoughtOnce) {
    using Cell = UI::Menu::Vaults::VaultScreenAssigneeDisplayCell;
    using Mode = Cell::DisplayMode;
    VaultScreenGame g("vault-screen-slots");
    g.Start();
    g.UnlockVaultRoom();
    g.vaults().AddVault(VaultType::Tier2, "Test");
    VaultScreen* screen = g.OpenFromTheHideoutPage();
    ASSERT_NE(screen, nullptr);
    UI::Menu::Vaults::VaultScreenAssigneeDisplay* display = screen->assigneeDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->sceneObject()->activeInHierarchy());
    const auto& cells = display->cells();
    ASSERT_EQ(cells.size(), 4u);
    const Hideout::VaultRoom& room = *Service::Get<Hideout::VaultRoom>();
    const int roomSlots = room.assigneeSlotsAvailable();
    ASSERT_GE(roomSlots, 1);
    ASSERT_LE(roomSlots + 1, 3) << "the table below needs a locked cell";
    const auto& slotPurchase = Service::Get<Economy::PurchaseData>()->vaultHackingSlot();
    ASSERT_EQ(slotPurchase.price().size(), 1u);
    const Economy::CurrencyItem price = slotPurchase.price().front();

    // The layout before and after the purchase: slot cells first, then the
    // locked ones with the level for the slot count they open, the last
    // cell offering the extra slot until it is bought.
    auto expectLayout = [&](bool bought, const char* when) {
        SCOPED_TRACE(when);
        const int slots = roomSlots + (bought ? 1 : 0);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(i);
            const int index = static_cast<int>(i);
            if (!bought && i + 1 == cells.size()) {
                EXPECT_EQ(cells[i]->displayMode(), Mode::Buy);
                EXPECT_EQ(cells[i]->_buyText->text(), "Buy");
                EXPECT_EQ(cells[i]->_buyPriceText->text(), std::to_string(price.count()));
            } else if (index < slots) {
                EXPECT_TRUE(cells[i]->displayMode() == Mode::Add || cells[i]->displayMode() == Mode::Assignee);
            } else {
                EXPECT_EQ(cells[i]->displayMode(), Mode::Locked);
                EXPECT_TRUE(cells[i]->interactable()) << "a locked cell always takes taps";
                const int level = room.GetLevelRequiredForSlots(bought ? index : index + 1);
                EXPECT_EQ(cells[i]->_lockedText->text(), "Room level " + std::to_string(level));
            }
        }
    };
    expectLayout(false, "not bought");
    EXPECT_EQ(cells[0]->displayMode(), Mode::Add);
    EXPECT_FALSE(cells[0]->interactable()) << "no vault chosen: the empty slot is greyed";
    EXPECT_TRUE(cells[0]->_overlay->activeSelf());

    // A vault hacks: the empty slot takes taps; with no robot to send, the
    // crew-busy popup in the robots' words.
    g.Shown(VaultType::Tier2)->_button->Click();
    g.flow.Step(2);
    ASSERT_TRUE(g.vaults().IsVaultActive());
    EXPECT_TRUE(cells[0]->interactable());
    auto& busy = g.flow.Ui().popups().Get<UI::Menu::Missions::CrewBusyPopup>("crewBusyPopup");
    cells[0]->_button->Click();
    ASSERT_TRUE(g.flow.StepUntil([&] { return g.flow.Ui().currentPopup() == &busy; }, 60));
    EXPECT_EQ(busy.payload().titleIDKey, "VaultCrewBusyHeader");
    EXPECT_EQ(busy.payload().descriptionIDKey, "VaultCrewBusyDescription");
    EXPECT_EQ(busy.payload().headerSetup, UI::Menu::Missions::HeaderSet::AllRobot);
    g.flow.Ui().CloseAllPopups();
    g.flow.Step(30);

    // With two robots, the chooser, the strongest first.
    Service::Get<Crew::IRobotService>()->GetRobot("RobotSpark").Unlock();
    Service::Get<Crew::IRobotService>()->GetRobot("RobotBolt").Unlock();
    auto& chooser =
        g.flow.Ui().popups().Get<UI::Menu::Vaults::VaultAssigneeSelectionPopup>("vaultAssigneeSelectionPopup");
    cells[0]->_button->Click();
    ASSERT_TRUE(g.flow.StepUntil([&] { return g.flow.Ui().currentPopup() == &chooser; }, 60));
    ASSERT_EQ(chooser.listedCount(), 2);
    for (int i = 1; i < chooser.listedCount(); ++i)
        EXPECT_GE(chooser.cells()[static_cast<std::size_t>(i - 1)]->contentProvider()->value(),
                  chooser.cells()[static_cast<std::size_t>(i)]->contentProvider()->value())
            << "the strongest robot first";
    Hideout::IVaultOpeningAssignee* chosen = chooser.selectedAssignee();
    ASSERT_NE(chosen, nullptr);
    const int powerBefore = g.vaults().totalRoomHackingPower();
    chooser._selectButton->Click();
    g.flow.Step(30);
    EXPECT_EQ(g.vaults().currentVaultRoomAssignees()[0], chosen);
    EXPECT_EQ(cells[0]->displayMode(), Mode::Assignee);
    EXPECT_EQ(cells[0]->assignee(), chosen);
    EXPECT_EQ(g.vaults().totalRoomHackingPower(), powerBefore + chosen->hackingPowerProvided());
    const std::string chosenId = chosen->assigneeId();

    // A locked cell opens the room's upgrade popup.
    cells[static_cast<std::size_t>(roomSlots)]->_button->Click();
    g.flow.Step(10);
    EXPECT_EQ(g.flow.Ui().currentPopup(), g.flow.Ui().popups().TryGetBound("roomUpgradePopup"));
    g.flow.Ui().CloseAllPopups();
    g.flow.Step(30);

    // The extra slot with exactly its price, pressed twice: one spend, no keys left.
    // Read afresh: a restart makes new currencies.
    auto balance = [&] {
        return g.wallet().GetCurrencyAmount(
            *Service::Get<Economy::PurchaseData>()->vaultHackingSlot().price().front().type());
    };
    g.wallet().TrySpend("Test", "Empty", {Economy::CurrencyItem(price.type(), balance())});
    auto& offer = g.flow.Ui().popups().Get<UI::Menu::Vaults::UnlockSlotPopup>("unlockSlotPopup");
    cells.back()->_button->Click();
    ASSERT_TRUE(g.flow.StepUntil([&] { return g.flow.Ui().currentPopup() == &offer; }, 60));
    EXPECT_FALSE(offer.affordable()) << "no keys: the disabled colours";
    offer.OnPurchaseSlotClicked();
    g.flow.Step(10);
    EXPECT_NE(g.flow.Ui().currentPopup(), &offer) << "too little: the not-enough-currency flow";
    EXPECT_FALSE(g.save().vaults().hasBoughtAdditionalSlot()) << "and no slot";
    g.flow.Ui().CloseAllPopups();
    g.flow.Step(30);
    g.wallet().Earn("Test", {price});
    ASSERT_TRUE(g.save().Save());
    auto buyTheSlot = [&](UI::Menu::Vaults::VaultScreenAssigneeDisplay& slots) {
        auto& unlock = g.flow.Ui().popups().Get<UI::Menu::Vaults::UnlockSlotPopup>("unlockSlotPopup");
        slots.cells().back()->_button->Click();
        if (!g.flow.StepUntil([&] { return g.flow.Ui().currentPopup() == &unlock; }, 60)) return false;
        EXPECT_EQ(unlock._newSlotLabel->text(), "New slot");
        EXPECT_EQ(unlock._priceLabel->text(), std::to_string(price.count()));
        EXPECT_TRUE(unlock.affordable()) << "exactly the price: the active colours";
        unlock._buyButton->Click();
        unlock.OnPurchaseSlotClicked();
        g.flow.Step(30);
        return true;
    };
    int spends = 0;
    auto spent = g.wallet().onCurrencySpent().Subscribe([&](const Economy::CurrencyItem&) { ++spends; });
    ASSERT_TRUE(buyTheSlot(*display));
    EXPECT_EQ(spends, 1);
    EXPECT_EQ(balance(), 0);
    EXPECT_TRUE(g.save().vaults().hasBoughtAdditionalSlot());
    EXPECT_FALSE(g.flow.Ui().IsPopupActive()) << "every popup closed";
    expectLayout(true, "bought");

    // The room reaches the level of its next slot: the cell that opens plays
    // its upgrade animation once, however often the screen is refreshed.
    Cell& opening = *cells[static_cast<std::size_t>(roomSlots + 1)];
    const int animations = opening.upgradeAnimationsPlayed();
    Service::Get<Hideout::VaultRoom>()->setCurrentLevel(room.GetLevelRequiredForSlots(roomSlots + 1));
    screen->UpdateVisuals();
    screen->UpdateVisuals();
    EXPECT_EQ(opening.displayMode(), Mode::Add);
    EXPECT_EQ(opening.upgradeAnimationsPlayed(), animations + 1);

    // Killed before the save: neither the spend nor the slot.
    spent = {};
    g.flow.harness.Restart();
    ASSERT_GT(g.flow.harness.StepUntilMenu(600), 0);
    EXPECT_FALSE(g.save().vaults().hasBoughtAdditionalSlot());
    EXPECT_EQ(balance(), price.count());
    ASSERT_NE(g.vaults().currentVaultRoomAssignees()[0], nullptr);
    EXPECT_EQ(g.vaults().currentVaultRoomAssignees()[0]->assigneeId(), chosenId) << "the saved robot";

    // Bought again and saved: both kept.
    ASSERT_TRUE(g.flow.StepUntil([&] { return g.flow.MainScreenInFront(); }, 300));
    g.flow.Step(30);
    screen = g.OpenFromTheHideoutPage();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(buyTheSlot(*screen->assigneeDisplay()));
    ASSERT_TRUE(g.save().Save());
    g.flow.harness.Restart();
    ASSERT_GT(g.flow.harness.StepUntilMenu(600), 0);
    EXPECT_TRUE(g.save().vaults().hasBoughtAdditionalSlot());
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(g.vaults().availableAssigneeSlots(), roomSlots + 1);
}

// The vault room's introductions on a first visit. The free vault: the two
// guides' lines each end after 10 s without a tap, background taps never
// end it, only the tap-to-hack button does; it gives one Tier1 and starts
// hacking it. A kill before the next save loses the key and the vault
// together, so the next visit plays it again and still gives one vault; after
// a save neither comes back; an owned Tier1 is used instead of a new one. The robots: only with the robot room unlocked
// and a robot free; the slots ignore taps while it runs; the robot button
// puts a free robot (the guide robot is locked here) in the first slot.
TEST(VaultScreenStartup, TheFirstVisitGivesOneFreeVaultAndTheRobotIntroductionFillsTheFirstSlot) {
    VaultScreenGame g("vault-screen-onboarding");
    g.Start();
    g.UnlockVaultRoom(false);
    ASSERT_TRUE(g.save().Save());
    // The onboarding view of the current start (a restart makes a new one).
    auto references = [] {
        return std::dynamic_pointer_cast<UI::Core::UISystem>(Service::Get<UI::Core::IUISystem>())
            ->root()
            ->onboardingReferences();
    };
    auto tapBackground = [&] { references()->backgroundButton()->GetComponent<Engine::Button>()->Click(); };
    auto tier1Held = [&] {
        int held = g.vaults().GetVaultCount(VaultType::Tier1);
        if (auto* active = g.vaults().CurrentActiveVault(); active && active->type() == VaultType::Tier1) ++held;
        return held;
    };
    // Plays the free-vault introduction up to its button, without a tap: the lines time out.
    auto playToTheButton = [&](VaultScreen& screen) {
        UI::Menu::Vaults::VaultScreenOnboarding& onboarding = *screen.vaultScreenOnboarding();
        EXPECT_FALSE(screen.bottomSectionShowing());
        EXPECT_NE(screen.vaultInstance(), nullptr) << "the free vault's model stands under the room's anchor";
        std::vector<std::string> lines;
        const bool reached = g.flow.StepUntil(
            [&] {
                const std::string& line = references()->dialogBox()->_text->text();
                if (!line.empty() && (lines.empty() || lines.back() != line)) lines.push_back(line);
                return onboarding._tapToHackButton->sceneObject()->activeInHierarchy();
            },
            60 * 30);
        EXPECT_TRUE(reached) << "both lines end after their timeout";
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
                  (std::vector<std::string>{"Vaults you win are hacked here.", "Here's a free one. Tap to hack!"}));
        ASSERT_NE(onboarding.vaultModelRoot(), nullptr);
        EXPECT_EQ(onboarding.vaultModelRoot()->name(), "VaultOnboardingModelRoot");
        EXPECT_EQ(onboarding._tapToHackLabel->text(), "Tap to hack");
        for (int i = 0; i < 5; ++i) {
            tapBackground();
            g.flow.Step(10);
        }
        EXPECT_FALSE(g.Key(VaultScreenGame::FreeVaultKey).completed()) << "only the button ends it";
        EXPECT_FALSE(screen.onboardingCompleted());
        EXPECT_EQ(tier1Held(), 0);
    };

    // The robot room locked: no robot introduction.
    VaultScreen* screen = g.OpenFromTheHideoutPage();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->vaultScreenOnboarding()->robotsAvailable());
    playToTheButton(*screen);
    screen->vaultScreenOnboarding()->_tapToHackButton->Click();
    g.flow.Step(5);
    EXPECT_TRUE(screen->onboardingCompleted());
    EXPECT_EQ(tier1Held(), 1);
    EXPECT_TRUE(g.vaults().IsVaultActive());

    // Killed before a save: neither the key nor the vault.
    g.flow.harness.Restart();
    ASSERT_GT(g.flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(g.flow.StepUntil([&] { return g.flow.MainScreenInFront(); }, 300));
    EXPECT_FALSE(g.Key(VaultScreenGame::FreeVaultKey).completed());
    EXPECT_EQ(tier1Held(), 0);
    EXPECT_FALSE(g.vaults().IsVaultActive());

    // The robot room open with one free robot; the guide robot stays locked.
    Service::Get<Economy::IUnlockService>()->Unlock(*Service::Get<Hideout::RobotRoom>());
    Service::Get<Crew::IRobotService>()->GetRobot("RobotBolt").Unlock();
    screen = g.OpenFromTheHideoutPage();
    ASSERT_NE(screen, nullptr);
    UI::Menu::Vaults::VaultScreenOnboarding& onboarding = *screen->vaultScreenOnboarding();
    EXPECT_FALSE(screen->assigneeDisplay()->sceneObject()->activeSelf()) << "the slots wait for their introduction";
    playToTheButton(*screen);
    onboarding._tapToHackButton->Click();
    onboarding._tapToHackButton->Click();
    ASSERT_TRUE(g.flow.StepUntil([&] { return onboarding.isRobotOnboardingRunning(); }, 300));
    EXPECT_EQ(tier1Held(), 1) << "one vault, also after the replay";
    ASSERT_TRUE(g.vaults().IsVaultActive());

    // The slots appear; taps on them are ignored until the robot button.
    ASSERT_TRUE(g.flow.StepUntil(
        [&] { return references()->dialogBox()->_text->text() == "Robots hack faster. Add one!"; }, 600));
    EXPECT_TRUE(screen->assigneeDisplay()->sceneObject()->activeSelf());
    const auto& cells = screen->assigneeDisplay()->cells();
    cells[1]->_button->Click();
    cells[2]->_button->Click();
    g.flow.Step(20);
    EXPECT_EQ(g.flow.Ui().currentPopup(), nullptr) << "no chooser or room upgrade while it runs";
    EXPECT_EQ(g.vaults().currentAssigneeCount(), 0);
    onboarding._robotSelectionButton->Click();
    onboarding._robotSelectionButton->Click();
    g.flow.Step(2);
    EXPECT_TRUE(g.Key(VaultScreenGame::AssignRobotsKey).completed());
    ASSERT_EQ(g.vaults().currentAssigneeCount(), 1);
    EXPECT_EQ(g.vaults().currentVaultRoomAssignees()[0]->assigneeId(), "RobotBolt")
        << "the first free robot, in slot 0";
    EXPECT_EQ(g.flow.Ui().currentPopup(), nullptr);
    ASSERT_TRUE(g.flow.StepUntil(
        [&] {
            return references()->characterGuide()->_speechBubbleTitle->text() == "Hacking power" &&
                   references()->characterGuide()->_speechBubbleLabel->text() == "Robots add hacking power.";
        },
        600));
    ASSERT_TRUE(g.flow.StepUntil(
        [&] {
            tapBackground();
            return !onboarding.isRobotOnboardingRunning();
        },
        600));
    EXPECT_TRUE(g.Key(VaultScreenGame::RobotAssignedKey).completed());
    EXPECT_EQ(screen->_hackingPowerText->text(), std::to_string(g.vaults().totalRoomHackingPower()));

    // Saved: the introductions stay done, the vault keeps hacking with its robot.
    ASSERT_TRUE(g.save().Save());
    g.flow.harness.Restart();
    ASSERT_GT(g.flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(g.flow.StepUntil([&] { return g.flow.MainScreenInFront(); }, 300));
    EXPECT_TRUE(g.Key(VaultScreenGame::FreeVaultKey).completed());
    EXPECT_TRUE(g.Key(VaultScreenGame::AssignRobotsKey).completed());
    EXPECT_EQ(tier1Held(), 1);
    EXPECT_EQ(g.vaults().currentAssigneeCount(), 1);
    screen = g.OpenFromTheHideoutPage();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->vaultScreenOnboarding()->currentOnboarding(), nullptr) << "nothing replays";
    EXPECT_TRUE(screen->assigneeDisplay()->sceneObject()->activeSelf());

    // An owned Tier1 is the free vault: the button adds none.
    g.Key(VaultScreenGame::FreeVaultKey).setCompleted(false);
    g.vaults().AddVault(VaultType::Tier1, "Test");
    screen->vaultScreenOnboarding()->TapToHackButtonTapped();
    EXPECT_TRUE(g.Key(VaultScreenGame::FreeVaultKey).completed());
    EXPECT_EQ(g.vaults().GetVaultCount(VaultType::Tier1), 1);
}

} // namespace
} // namespace Vellgate::Tests::VaultScreenFlow
