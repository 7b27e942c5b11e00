// Celebrations in the offscreen window, through the real composition
// root, against their reference pictures: the new-item reveal (a journey
// area shown with the new-item flow from content, its headline,
// unlock-type line and flavour drawn; one tap then ends it), and paid
// coins flying into the status bar followed by the welcome pack's token
// pack popping in, with their labels read headless.
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "RoomScreenWindowTest.h"
#include "app/root/Service.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/Wallet.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "onboarding/celebrations/CurrencyCelebrationFlow.h"
#include "onboarding/celebrations/NewItemCelebrationFlow.h"
#include "onboarding/celebrations/PackCelebrationFlow.h"
#include "onboarding/celebrations/WelcomePackCelebrationFlow.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/IUISystem.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusLabelCurrency.h"
#include "ui/presentation/celebration/CelebrationContentModule.h"

#include <gtest/gtest.h>

namespace RevealCelebrationWindow {

using Vellgate::Tests::DrawnTexts;
using Vellgate::Tests::ViewsFlow;

// Gives these tests their own suite name on top of the shared room fixture, which also holds the
// pipeline that each test resets at its end.
class RevealCelebrationWindowTest : public Vellgate::Tests::RoomScreenWindowTest {};

// The reveal is forced through the payload, so nothing is paid out here and the flow doesn't
// depend on which one the popup would pick for this loot.
TEST_F(RevealCelebrationWindowTest, ANewItemIsRevealedWithItsTexts) {
    ViewsFlow flow("reveal-celebration-window");
    ASSERT_TRUE(StartToTheMenu(flow));
    // The template only serves to name the flow. The instance that runs is fetched later from the
    // popup's currentFlow.
    Engine::SceneObject* flowTemplate =
        Engine::Resources::current().LoadTemplate("Onboarding/Celebrations/NewItemCelebrationFlow");
    ASSERT_NE(flowTemplate, nullptr);
    auto* newItem = flowTemplate->GetComponent<Vellgate::Onboarding::NewItemCelebrationFlow>();
    ASSERT_NE(newItem, nullptr);
    const auto kind = Engine::Resources::current().Load<Vellgate::Economy::LootParameters>("Economy/Loot/MainZones");
    auto* celebration =
        dynamic_cast<Vellgate::Onboarding::CelebrationPopup*>(flow.Ui().popups().TryGetBound("celebrationPopup"));
    // Null covers both a popup that isn't bound and one of another type.
    ASSERT_NE(celebration, nullptr);
    // The payload carries a single presentation object for one piece of this loot.
    Vellgate::Onboarding::CelebrationPopup::Payload payload{
        {std::make_shared<Vellgate::Onboarding::PresentationObject>(
            std::make_shared<const Vellgate::Economy::Loot>(kind.get(), 1))},
        false};
    payload.forceFlow = newItem;
    celebration->Open(flow.Ui(), payload);
    Vellgate::Onboarding::NewItemCelebrationFlow* shown = nullptr;
    // The cast stays null until a new-item flow is the current one, so each poll fetches the
    // pointer again. Waiting for canTap as well means that the reveal has come far enough for a
    // tap to be accepted.
    ASSERT_TRUE(flow.StepUntil(
        [&] {
            shown = dynamic_cast<Vellgate::Onboarding::NewItemCelebrationFlow*>(celebration->currentFlow());
            return shown && shown->canTap();
        },
        600));
    flow.Step(20);
    EXPECT_TRUE(Matches("reveal_new_item.png")) << "headline, unlock type, flavour and tap line";
    // The label's own text is checked first and the drawn texts after it, which separates a wrong
    // headline from one that is set but not drawn.
    EXPECT_EQ(shown->_headlineText->text(), "Downtown");
    const std::vector<std::string> texts = DrawnTexts();
    EXPECT_TRUE(Drawn(texts, "Downtown"));
    EXPECT_TRUE(Drawn(texts, "New item"));
    EXPECT_TRUE(Drawn(texts, "Tap to continue"));
    // The flavour line may be empty for an item, and then there is nothing to look for among the
    // drawn texts.
    if (!shown->_flavorText->text().empty()) {
        EXPECT_TRUE(Drawn(texts, shown->_flavorText->text())) << shown->_flavorText->text();
    }
    shown->OnTapped();
    ASSERT_TRUE(flow.StepUntil([&] { return !celebration->isOpen(); }, 240)) << "one tap ends it";
    pipeline.reset();
}

// A reward paid as its popup opens, as every opener of the popup does.
static Vellgate::Onboarding::CelebrationPopup* OpenPaid(ViewsFlow& flow, const char* kindPath, int amount) {
    // Each lookup that fails returns null, which the callers assert on. Missing loot returns
    // before anything has been paid.
    const auto kind = Engine::Resources::current().Load<Vellgate::Economy::LootParameters>(kindPath);
    if (!kind) return nullptr;
    const Vellgate::Economy::Loot reward(kind.get(), amount);
    (void)reward.Payout("Test");
    // The payout is already made and saved when the popup opens, so the celebration only displays
    // it. The coin test relies on this when it reads the wallet right after this call.
    Vellgate::App::Root::Service::Get<Vellgate::Persistence::Save::ISaveGame>()->Save();
    auto* celebration =
        dynamic_cast<Vellgate::Onboarding::CelebrationPopup*>(flow.Ui().popups().TryGetBound("celebrationPopup"));
    if (!celebration) return nullptr;
    // The popup gets its own shared copy of the reward, because the local one ends with this
    // function. The false matches the payload of the reveal test.
    celebration->Open(flow.Ui(), {{std::make_shared<Vellgate::Onboarding::PresentationObject>(
                                      std::make_shared<const Vellgate::Economy::Loot>(reward))},
                                  false});
    return celebration;
}

// The same popup is used twice, so the coin celebration has to be closed completely before the
// welcome pack is opened in it.
TEST_F(RevealCelebrationWindowTest, CoinsFlyIntoTheStatusBarAndTheWelcomePacksTokensPopIn) {
    using Vellgate::UI::Menu::StatusBarManager;
    using Vellgate::UI::Menu::StatusLabel;
    ViewsFlow flow("currency-celebration-window");
    ASSERT_TRUE(StartToTheMenu(flow));
    auto bar = Vellgate::UI::Core::ViewServices::Get<StatusBarManager>();
    auto* coins = Vellgate::App::Root::Service::Get<Vellgate::Economy::CurrencyData>()->coinParameters();
    // Reads the label anew at each call, since the bar's text changes between the flight and the
    // landing.
    const auto barCoins = [&] { return bar->GetCurrencyLabel(coins)->label()->text(); };

    auto* celebration = OpenPaid(flow, "Economy/Loot/CoinsReward", 500);
    ASSERT_NE(celebration, nullptr);
    // Read after the payout, so it already includes the 500 coins. With a wallet of 1500 the bar
    // has to show 1000 during the flight and 1500 once the coins have landed.
    const int wallet = Vellgate::App::Root::Service::Get<Vellgate::Economy::Wallet>()->GetCurrencyAmount(*coins);
    Vellgate::Onboarding::CurrencyCelebrationFlow* coinFlow = nullptr;
    ASSERT_TRUE(flow.StepUntil(
        [&] {
            // The tests run from left to right, so neither the flow nor its icon is touched before
            // it exists.
            coinFlow = dynamic_cast<Vellgate::Onboarding::CurrencyCelebrationFlow*>(celebration->currentFlow());
            return coinFlow && coinFlow->_movingIcon && coinFlow->_movingIcon->isAnimating();
        },
        600))
        << "the coins fly once the bar has switched";
    // A few steps take the coins away from their starting point. The assertion after it makes sure
    // that they haven't landed yet, as the picture and the lower bar value only hold in
    // mid-flight.
    flow.Step(4);
    ASSERT_TRUE(coinFlow->_movingIcon->isAnimating()) << "still mid-flight";
    EXPECT_TRUE(Matches("celebration_coins_flight.png")) << "the coins between the reward and the bar";
    const std::string before = barCoins();
    EXPECT_EQ(before, StatusLabel::GetCurrencyFormatted(wallet - 500)) << "the wallet less the reward until they land";
    std::vector<std::string> texts = DrawnTexts();
    EXPECT_TRUE(Drawn(texts, before)) << before;
    EXPECT_TRUE(Drawn(texts, coinFlow->_celebrationContentModule->_headerLabel->text()))
        << coinFlow->_celebrationContentModule->_headerLabel->text();
    EXPECT_TRUE(Drawn(texts, "500"));
    // The bar's mode going back to None serves as the sign that the counting is over. Only then is
    // the full wallet amount expected in the label.
    ASSERT_TRUE(
        flow.StepUntil([&] { return bar->currentStatusBarMode() == Vellgate::UI::Menu::StatusBarMode::None; }, 600));
    EXPECT_EQ(barCoins(), StatusLabel::GetCurrencyFormatted(wallet)) << "counted up to the wallet";
    // Taps at every poll until the popup has closed, because a tap may come too early to be
    // accepted and the number needed isn't fixed here.
    ASSERT_TRUE(flow.StepUntil(
        [&] {
            celebration->TapCurrentFlow();
            return !celebration->isOpen();
        },
        240));

    celebration = OpenPaid(flow, "Economy/Loot/WelcomePack", 1);
    ASSERT_NE(celebration, nullptr);
    Vellgate::Onboarding::WelcomePackCelebrationFlow* pack = nullptr;
    // Only the pack's arrival is awaited here. Its sub-flows are reached after the setUp check
    // below, which has to come before flows() is indexed.
    ASSERT_TRUE(flow.StepUntil(
        [&] {
            pack = dynamic_cast<Vellgate::Onboarding::WelcomePackCelebrationFlow*>(celebration->currentFlow());
            return pack != nullptr;
        },
        600));
    ASSERT_TRUE(pack->setUp());
    auto* tokens = dynamic_cast<Vellgate::Onboarding::PackCelebrationFlow*>(pack->flows()[2]);
    ASSERT_NE(tokens, nullptr) << "the third sub-flow is the token pack";
    // Keys and coins are tapped through once each may be taken.
    ASSERT_TRUE(flow.StepUntil(
        [&] {
            auto* shown = dynamic_cast<Vellgate::Onboarding::GeneralCelebrationFlow*>(pack->currentSubFlow());
            if (shown == tokens) return shown->canClick();
            if (shown && shown->canClick()) celebration->TapCurrentFlow();
            return false;
        },
        1800));
    flow.Step(30);
    EXPECT_TRUE(Matches("celebration_welcome_pack_tokens.png")) << "the token pack's reveal after the white-out";
    // The scale is compared exactly with each token's own target, so an icon still growing would
    // fail. An icon that was never created is caught before it is dereferenced.
    for (const Vellgate::Onboarding::TokenInfo& item : tokens->_tokens) {
        ASSERT_NE(item.iconInstance, nullptr);
        EXPECT_EQ(item.iconInstance->transform()->localScale(), item.targetScale) << "popped in to its own scale";
    }
    EXPECT_TRUE(tokens->anchorTweensRunning());
    texts = DrawnTexts();
    // The header is taken from the flow's own label, so the check holds whatever text the content
    // gives it.
    EXPECT_TRUE(Drawn(texts, tokens->_celebrationContentModule->_headerLabel->text()))
        << tokens->_celebrationContentModule->_headerLabel->text();
    EXPECT_TRUE(Drawn(texts, "Tap to continue"));
    // The token pack is the last sub-flow, so this single tap has to close the whole popup, unlike
    // the repeated taps after the coins.
    celebration->TapCurrentFlow();
    ASSERT_TRUE(flow.StepUntil([&] { return !celebration->isOpen(); }, 240)) << "the last sub-flow's tap closes it";
    // As in the reveal test, the fixture's pipeline has to go before the local flow does.
    pipeline.reset();
}

} // namespace RevealCelebrationWindow
