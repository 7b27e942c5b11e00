// The crew page's skins as the running game shows them: the skins button
// opens the strip under the model (owned cards first, each group by
// rarity), token prices follow the wallet, an owned card equips the skin
// for the next run, an unlock spends once and moves the card into the
// owned group, and the two outfit onboardings pay their tokens once and
// end on the talents feature.

#include "../states/LogCapture.h"
#include "StartupHarness.h"
#include "crew/CharacterData.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/CharacterState.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICharactersSkinService.h"
#include "economy/CurrencyParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "economy/records/IUnlockService.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "onboarding/celebrations/SkinCelebrationFlow.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/Breadcrumb.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/crew/CrewPage.h"
#include "ui/menu/crew/SkinOnboardingClaimButton.h"
#include "ui/presentation/CharacterGuide.h"
#include "ui/presentation/assignees/CrewPageParts.h"
#include "ui/presentation/assignees/PowerElement.h"
#include "ui/presentation/assignees/SkinRotationDragArea.h"
#include "ui/presentation/assignees/SkinSelectionCard.h"
#include "ui/presentation/assignees/SkinSelectionElement.h"
#include "ui/presentation/assignees/TitleWithLevelElement.h"
#include "ui/presentation/assignees/UnlockSkinButtonElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using OnboardingState = UI::Core::OnboardingHandle::PlaybackState;
using UI::Presentation::SkinSelectionCard;

constexpr int CrewButton = 0;

Onboarding::OnboardingSaveKey& Key(const char* name) {
    return *Engine::Resources::current().Load<Onboarding::OnboardingSaveKey>(std::string("Onboarding/") + name);
}

class CrewSkinsStartupTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartToMenu()); }
    void TearDown() override { Engine::Screen::ResetForTests(); }

    bool StartToMenu(bool restart = false) {
        if (restart) game.Restart();
        else game.Start();
        if (game.StepUntilMenu(600) <= 0) return false;
        characters = Service::Get<Crew::ICharacterDataService>().get();
        skins = Service::Get<Crew::ICharactersSkinService>().get();
        wallet = Service::Get<Economy::Wallet>().get();
        ui = Service::Get<UI::Core::IUISystem>().get();
        main = &dynamic_cast<UI::Core::IUISystemInternal&>(*ui).mainScreen();
        page = main->GetPage<UI::Menu::CrewPage>();
        const bool inFront = page && game.StepUntil(
                                         [this] {
                                             return ui->currentScreen() == main && !ui->IsPopupActive() &&
                                                    main->hasFocus() && main->showed();
                                         },
                                         300);
        game.Step(5);
        return inFront;
    }
    // Nilo (5 skins: Default and Racer owned) is the runner, the skins
    // feature is open and the onboardings given are done.
    void PrepareNilo(bool onboarded = true) {
        Key("CrewLevelUpOnboarding").setCompleted(true);
        Key("CrewSkinTokensOnboarding").setCompleted(onboarded);
        Key("CrewSkinPurchaseOnboarding").setCompleted(onboarded);
        auto feature = Engine::Resources::current().Load<Economy::UnlockAsset>("Economy/Unlocks/SkinsUnlock");
        Service::Get<Economy::IUnlockService>()->Unlock(*feature);
        Crew::CharacterData& nilo = characters->Get("CharNilo");
        nilo.setCharacterState(Crew::CharacterState(true, true, 1));
        characters->Select(nilo);
        Service::Get<Economy::IUnlockService>()->Unlock(Skin("NiloRacer"));
    }
    bool PageTo(int index) {
        main->navigationButtons()[static_cast<std::size_t>(index)]->_button->Click();
        return game.StepUntil(
            [this, index] {
                return main->currentPage() == index && main->_screenHorizontalScroll->settled() &&
                       !main->_screenHorizontalScroll->moving();
            },
            300);
    }
    Crew::CharacterSkinParameters& Skin(const char* id) {
        for (Crew::CharacterSkinParameters* skin : skins->GetAllSkins())
            if (skin->id() == id) return *skin;
        throw std::out_of_range(id);
    }
    Economy::CurrencyParameters& Tokens() { return *Skin("NiloNight").price().at(0).type(); }
    void SetTokens(int count) { wallet->SetCurrencyAmount({&Tokens(), count}); }
    int TokenCount() { return wallet->GetCurrencyAmount(Tokens()); }
    UI::Presentation::SkinSelectionElement& Strip() { return *page->_presentationModulePayload.skinSelectionElement; }
    UI::Presentation::UnlockSkinButtonElement& UnlockElement() { return *Strip()._unlockSkinButtonElement; }
    SkinSelectionCard& Card(const char* id) { return *Strip().CardOf(Skin(id)); }
    std::vector<std::string> CardOrder() {
        std::vector<std::string> ids;
        for (SkinSelectionCard* card : Strip().cards())
            ids.push_back(card->characterSkinParameters()->id());
        return ids;
    }
    void OpenStrip() {
        page->_presentationModulePayload.skinsButtonElement->_button->Click();
        game.Step(2);
    }
    Onboarding::CelebrationPopup& Celebration() {
        return *dynamic_cast<Onboarding::CelebrationPopup*>(ui->popups().TryGetBound("celebrationPopup"));
    }
    // Dismisses the celebration when one opens within a few frames.
    bool CloseCelebration(int wait = 300) {
        if (!game.StepUntil([this] { return Celebration().isOpen(); }, wait)) return wait < 300;
        Celebration().Dismiss();
        // A dismiss before the popup has shown ends it once it has.
        return game.StepUntil([this] { return !Celebration().isOpen() && !ui->IsPopupActive(); }, 600);
    }

    // The guide's copy of the claim button.
    Engine::Button* ClaimOnScreen() {
        std::vector<UI::Menu::SkinOnboardingClaimButton*> buttons;
        Engine::SceneObject::FindObjectsOfType(buttons);
        for (UI::Menu::SkinOnboardingClaimButton* button : buttons)
            if (button->sceneObject() != page->_presentationModulePayload.onboardingClaimButton &&
                button->sceneObject()->activeInHierarchy())
                return button->_button;
        return nullptr;
    }

    StartupHarness game{"crew-skins"};
    Crew::ICharacterDataService* characters = nullptr;
    Crew::ICharactersSkinService* skins = nullptr;
    Economy::Wallet* wallet = nullptr;
    UI::Core::IUISystem* ui = nullptr;
    UI::Menu::MainScreen* main = nullptr;
    UI::Menu::CrewPage* page = nullptr;
};

// The strip for 2 owned of 5: owned first, each group by rarity; the
// equipped card is selected at 1.1 with its check mark. Prices: the
// token skin against the balance (one short, then exactly enough: the
// colour switches without reopening), the shop, the loot-free look, the
// season-pass skin of a city without a running season (lock and a
// disabled get button). An owned card equips at once and the next run
// wears it; a locked card previews it with the unlock element; closing
// puts the equipped skin back. While the strip is open the name, level
// and power are slid out of view and back in when it closes; a drag of
// 100 px at 400 dpi on the page's drag area turns the model by -12.5
// degrees.
TEST_F(CrewSkinsStartupTest, TheSkinsButtonOpensTheStripAndAnOwnedCardEquipsTheSkin) {
    PrepareNilo();
    SetTokens(9);
    ASSERT_TRUE(PageTo(CrewButton));
    auto* button = page->_presentationModulePayload.skinsButtonElement;
    ASSERT_TRUE(button->sceneObject()->activeInHierarchy());
    EXPECT_EQ(button->_skinsButtonLabel->text(), "Outfits 2/5");

    UI::Menu::BreadcrumbAsset* outfitBadge = skins->GetSkinPurchaseBreadcrumbForCharacter("CharNilo");
    ASSERT_NE(outfitBadge, nullptr);
    ASSERT_NE(button->_breadcrumb, nullptr);
    EXPECT_EQ(button->_breadcrumb->relevantBreadcrumbs(), std::vector<UI::Menu::BreadcrumbAsset*>{outfitBadge});

    auto& payload = page->_presentationModulePayload;
    const std::vector<Engine::Transform*> normal{payload.titleWithLevelElement->transform(),
                                                 payload.powerElement->transform(), button->transform()};
    std::vector<float> normalAtRest;
    for (Engine::Transform* element : normal)
        normalAtRest.push_back(element->localPosition().x);
    auto* stripRect = dynamic_cast<Engine::RectTransform*>(Strip().transform());
    auto* closeRect = dynamic_cast<Engine::RectTransform*>(page->_skinSelectionCloseButton->transform());
    const Engine::Vector2 closeOut = closeRect->anchoredPosition();
    OpenStrip();
    ASSERT_TRUE(Strip().sceneObject()->activeInHierarchy());
    EXPECT_TRUE(page->presentationModule()->isShowingSkinSelection());
    // The name, level and power slide out (and the skins button); the strip
    // and its close button slide in, and the drag area shows.
    EXPECT_TRUE(payload.skinRotationWidget->activeSelf());
    ASSERT_TRUE(game.StepUntil([&] { return stripRect->anchoredPosition() == Engine::Vector2(0.0f, 0.0f); }, 120));
    EXPECT_EQ(closeRect->anchoredPosition(), closeOut + Engine::Vector2(400.0f, 0.0f)) << "in from the left";
    EXPECT_FLOAT_EQ(normal[0]->localPosition().x, normalAtRest[0] - 1200.0f);
    EXPECT_FLOAT_EQ(normal[1]->localPosition().x, normalAtRest[1] - 1200.0f);
    EXPECT_FLOAT_EQ(normal[2]->localPosition().x, normalAtRest[2] + 600.0f);
    EXPECT_EQ(CardOrder(), (std::vector<std::string>{"NiloDefault", "NiloRacer", "NiloShop", "NiloPass", "NiloNight"}));
    SkinSelectionCard& equipped = Card("NiloDefault");
    EXPECT_FLOAT_EQ(equipped.transform()->localScale().x, 1.1f);
    EXPECT_TRUE(equipped._checkmark->activeSelf());
    EXPECT_TRUE(equipped._selectedElement->activeSelf());
    EXPECT_FLOAT_EQ(Card("NiloRacer").transform()->localScale().x, 1.0f);
    EXPECT_FALSE(Card("NiloRacer")._checkmark->activeSelf());

    struct PriceRow {
        const char* skin;
        std::string text;
    };
    for (const PriceRow& row : {PriceRow{"NiloNight", "<color=#FF5A4B>9</color>/10"}, PriceRow{"NiloShop", "Shop"},
                                PriceRow{"NiloRacer", "Loot"}}) {
        SCOPED_TRACE(row.skin);
        EXPECT_EQ(Card(row.skin)._costLabel->text(), row.text);
    }
    wallet->Earn("Test", {Economy::CurrencyItem(&Tokens(), 1)});
    EXPECT_EQ(Card("NiloNight")._costLabel->text(), "<color=#5BE08A>10</color>/10") << "exactly enough";
    EXPECT_EQ(Card("NiloPass")._costIcon->sprite(), "Icons/Lock");
    EXPECT_NE(Card("NiloPass")._costLabel->text(), "Gold Pass");

    Strip().SelectSkin(Skin("NiloPass"));
    EXPECT_TRUE(UnlockElement().sceneObject()->activeSelf());
    EXPECT_TRUE(UnlockElement()._getButton->activeSelf());
    EXPECT_FALSE(UnlockElement()._unlockButton->activeSelf());
    EXPECT_TRUE(UnlockElement()._getButtonDisabledOverlay->activeSelf());
    EXPECT_EQ(UnlockElement()._getButtonLabel->text(), "Get in season pass");
    EXPECT_EQ(skins->GetSelectedSkin("CharNilo"), &Skin("NiloDefault")) << "a locked preview equips nothing";

    Card("NiloRacer")._button->Click();
    EXPECT_EQ(skins->GetSelectedSkin("CharNilo"), &Skin("NiloRacer"));
    EXPECT_FALSE(UnlockElement().sceneObject()->activeSelf());
    EXPECT_TRUE(Card("NiloRacer")._checkmark->activeSelf());

    Engine::Screen::Device device;
    device.dpi = 400.0f;
    Engine::Screen::Configure(device);
    Engine::Transform* model = page->presentationModule()->characterInstanceTransform();
    ASSERT_NE(model, nullptr);
    const float before = model->localEulerAngles().y;
    auto* dragArea = payload.skinRotationWidget->GetComponent<UI::Presentation::SkinRotationDragArea>();
    ASSERT_NE(dragArea, nullptr);
    Engine::PointerEventData drag;
    dragArea->OnBeginDrag(drag);
    drag.delta = {100.0f, 0.0f};
    dragArea->OnDrag(drag);
    float turned = model->localEulerAngles().y - before;
    if (turned > 180.0f) turned -= 360.0f;
    EXPECT_NEAR(turned, -12.5f, 1e-3f);
    dragArea->OnEndDrag(drag);

    Card("NiloNight")._button->Click();
    page->_skinSelectionCloseButton->Click();
    game.Step(2);
    EXPECT_FALSE(Strip().sceneObject()->activeSelf());
    EXPECT_FALSE(payload.skinRotationWidget->activeSelf());
    EXPECT_TRUE(Strip().cards().empty());
    EXPECT_EQ(Strip().selectedSkin(), nullptr);
    EXPECT_TRUE(game.StepUntil([&] { return normal[0]->localPosition().x == normalAtRest[0]; }, 120))
        << "the name and level slide back in";
    EXPECT_FLOAT_EQ(normal[2]->localPosition().x, normalAtRest[2]);

    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    ASSERT_TRUE(StartToMenu(true));
    EXPECT_EQ(characters->Get("CharNilo").GetSelectedSkinData(), &Skin("NiloRacer")) << "the runner wears it next";
}

// An unlock with tokens spends the price once and is kept across a kill;
// the card moves into the owned group, and the unlock effect plays on it
// once the celebration has closed. A second tap spends nothing; a price
// one short changes nothing. Both open the not-enough-currency flow. A
// get tap on a kind without a destination is refused with its log.
TEST_F(CrewSkinsStartupTest, AnUnlockSpendsOnceAndARefusalChangesNothing) {
    PrepareNilo();
    ASSERT_TRUE(PageTo(CrewButton));
    OpenStrip();
    Strip().SelectSkin(Skin("NiloNight"));

    SetTokens(9);
    UnlockElement().OnTappedUnlock();
    game.Step(2);
    EXPECT_FALSE(skins->IsSkinUnlocked(Skin("NiloNight")));
    EXPECT_EQ(TokenCount(), 9);
    EXPECT_TRUE(ui->IsPopupActive()) << "not enough tokens";
    ui->CloseAllPopups();
    game.Step(30);

    SetTokens(12);
    const int plays = Strip()._unlockEffect->playCount();
    int spends = 0;
    auto spent = wallet->onCurrencySpent().Subscribe([&spends](const Economy::CurrencyItem&) { ++spends; });
    UnlockElement().OnTappedUnlock();
    UnlockElement().OnTappedUnlock();
    EXPECT_EQ(spends, 1);
    EXPECT_EQ(TokenCount(), 2);
    EXPECT_TRUE(skins->IsSkinUnlocked(Skin("NiloNight")));
    EXPECT_EQ(CardOrder(), (std::vector<std::string>{"NiloDefault", "NiloRacer", "NiloNight", "NiloShop", "NiloPass"}));
    EXPECT_EQ(skins->GetSelectedSkin("CharNilo"), &Skin("NiloNight")) << "the unlocked skin is equipped";
    ASSERT_TRUE(CloseCelebration()) << "the skin's celebration";
    EXPECT_EQ(Strip()._unlockEffect->playCount(), plays + 1);
    EXPECT_EQ(Strip()._unlockEffect->transform()->parent(), Card("NiloNight").transform());
    // The second tap's not-enough-currency popup was dropped behind the
    // celebration; a tap now opens it and spends nothing either.
    UnlockElement().OnTappedUnlock();
    game.Step(2);
    EXPECT_EQ(spends, 1);
    EXPECT_TRUE(ui->IsPopupActive()) << "a tap on the owned skin: the not-enough-currency flow";
    ui->CloseAllPopups();
    game.Step(30);

    {
        LogCapture errors;
        Strip().SelectSkin(Skin("NiloRacer"));
        UnlockElement().SetCharacterSkin(&Skin("NiloRacer"));
        UnlockElement().OnTappedGet();
        std::vector<std::string> refusals;
        for (const LogCapture::Line& line : errors.lines)
            if (line.tag == "UnlockSkinButtonElement") refusals.push_back(line.message);
        EXPECT_EQ(refusals, std::vector<std::string>{"Skin unlock type (Loot), is not supported"});
        EXPECT_FALSE(ui->IsPopupActive());
    }

    spent = {};
    ASSERT_TRUE(StartToMenu(true));
    EXPECT_TRUE(skins->IsSkinUnlocked(Skin("NiloNight"))) << "saved with the spend";
    EXPECT_EQ(TokenCount(), 2);
}

// The token onboarding: a completed key starts nothing; otherwise it
// reveals the button, the page's guide asks for skin selection (which does
// not start the purchase onboarding), and a double tap on the claim pays once, saved
// with the key. A kill at any later step gives, after the restart, the
// tokens once and no second claim.
TEST_F(CrewSkinsStartupTest, TheTokenOnboardingPaysOnceAndAKillAfterTheClaimDoesNotReplayIt) {
    PrepareNilo(false);
    Key("CrewSkinTokensOnboarding").setCompleted(true);
    ASSERT_TRUE(PageTo(CrewButton));
    page->presentationModule()->RunSkinTokenOnboarding();
    EXPECT_EQ(page->presentationModule()->tokenOnboardingHandle(), nullptr) << "a completed key starts nothing";
    Key("CrewSkinTokensOnboarding").setCompleted(false);
    SetTokens(0);
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());

    // Claimed, then killed after 0, 1, 3 further frames of the sequence.
    for (const int framesAfterClaim : {0, 1, 3}) {
        SCOPED_TRACE(framesAfterClaim);
        UI::Presentation::CharacterPresentationModule& module = *page->presentationModule();
        module.RunSkinTokenOnboarding();
        ASSERT_NE(module.tokenOnboardingHandle(), nullptr);
        auto* button = page->_presentationModulePayload.skinsButtonElement;
        ASSERT_TRUE(game.StepUntil(
            [&] {
                return module.isRunningOnboarding() && button->sceneObject()->activeSelf() &&
                       !button->isPlayingUnlockEffect();
            },
            300));
        if (framesAfterClaim == 0) {
            UI::Presentation::CharacterGuide* guide = page->_presentationModulePayload.skinOnboardingCharacter;
            ASSERT_NE(guide, nullptr);
            EXPECT_TRUE(
                game.StepUntil([&] { return guide->_speechBubbleLabel->text().starts_with("Outfits are here!"); }, 300))
                << "the page's own guide introduces the outfits";
        }
        OpenStrip();
        EXPECT_EQ(module.purchaseOnboardingHandle(), nullptr) << "not during the token onboarding";
        ASSERT_TRUE(game.StepUntil([&] { return ClaimOnScreen() != nullptr; }, 300));
        Engine::Button* claim = ClaimOnScreen();
        claim->Click();
        claim->Click();
        EXPECT_EQ(TokenCount(), 5) << "a double tap pays once";
        EXPECT_TRUE(Key("CrewSkinTokensOnboarding").completed());
        game.Step(framesAfterClaim);

        ASSERT_TRUE(StartToMenu(true));
        EXPECT_EQ(TokenCount(), 5);
        EXPECT_TRUE(Key("CrewSkinTokensOnboarding").completed());
        ASSERT_TRUE(PageTo(CrewButton));
        EXPECT_EQ(page->presentationModule()->tokenOnboardingHandle(), nullptr) << "no second claim";
        // Back to before the claim for the next row.
        Key("CrewSkinTokensOnboarding").setCompleted(false);
        SetTokens(0);
        ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
        ASSERT_TRUE(StartToMenu(true));
        ASSERT_TRUE(PageTo(CrewButton));
    }
}

// The purchase onboarding follows the token celebration: the onboarding
// skin is Aria's, so the runner switches from Nilo to Aria; the talents
// feature opens only once the skin is bought.
TEST_F(CrewSkinsStartupTest, ThePurchaseOnboardingSwitchesToTheSkinsCharacterAndOpensTalentsAfterThePurchase) {
    PrepareNilo(false);
    characters->Get("CharAria").setCharacterState(Crew::CharacterState(true, true, 1));
    auto talents = Engine::Resources::current().Load<Economy::UnlockAsset>("Economy/Unlocks/TalentsUnlock");
    ASSERT_FALSE(Service::Get<Economy::IUnlockService>()->IsUnlocked(*talents));
    SetTokens(0);
    ASSERT_TRUE(PageTo(CrewButton));
    UI::Presentation::CharacterPresentationModule& module = *page->presentationModule();
    module.RunSkinTokenOnboarding();
    auto* button = page->_presentationModulePayload.skinsButtonElement;
    ASSERT_TRUE(
        game.StepUntil([&] { return button->sceneObject()->activeSelf() && !button->isPlayingUnlockEffect(); }, 300));
    OpenStrip();
    ASSERT_TRUE(game.StepUntil([&] { return ClaimOnScreen() != nullptr; }, 300));
    ClaimOnScreen()->Click();
    ASSERT_TRUE(game.StepUntil([&] { return module.tokenOnboardingHandle()->state() == OnboardingState::Done; }, 300));
    EXPECT_EQ(module.purchaseOnboardingHandle(), nullptr) << "not before the celebration closes";
    ASSERT_TRUE(CloseCelebration());
    ASSERT_NE(module.purchaseOnboardingHandle(), nullptr);
    EXPECT_EQ(&characters->GetSelected(), &characters->Get("CharAria"));
    ASSERT_TRUE(game.StepUntil([&] { return Strip().selectedSkin() == &Skin("AriaStreet"); }, 300));
    game.Step(30);
    EXPECT_FALSE(Service::Get<Economy::IUnlockService>()->IsUnlocked(*talents)) << "not before the purchase";

    UnlockElement().OnTappedUnlock();
    EXPECT_TRUE(skins->IsSkinUnlocked(Skin("AriaStreet")));
    ASSERT_TRUE(
        game.StepUntil([&] { return module.purchaseOnboardingHandle()->state() == OnboardingState::Done; }, 600));
    EXPECT_TRUE(Service::Get<Economy::IUnlockService>()->IsUnlocked(*talents));
    EXPECT_TRUE(Key("CrewSkinPurchaseOnboarding").completed());
}

// The unlock's celebration is the skin flow: the skin's rarity and name,
// the talent points counted up in the slide-in (taps there only speed it
// up), then one tap ends it; the unlock effect plays once the popup hid.
TEST_F(CrewSkinsStartupTest, AnUnlockPlaysTheSkinFlowToItsEndAndTheEffectFollowsTheHide) {
    PrepareNilo();
    ASSERT_TRUE(PageTo(CrewButton));
    OpenStrip();
    Strip().SelectSkin(Skin("NiloNight"));
    SetTokens(10);
    const int plays = Strip()._unlockEffect->playCount();
    UnlockElement().OnTappedUnlock();
    Onboarding::SkinCelebrationFlow* flow = nullptr;
    ASSERT_TRUE(game.StepUntil(
        [&] { return (flow = dynamic_cast<Onboarding::SkinCelebrationFlow*>(Celebration().currentFlow())); }, 300));
    EXPECT_EQ(flow->_header->text(), Skin("NiloNight").displayName());
    EXPECT_EQ(flow->_rarityLabel->text(), Skin("NiloNight").rarityData()->rarityName());
    ASSERT_TRUE(game.StepUntil([&] { return flow->slideInIsAnimating(); }, 300)) << "the count-up starts";
    Celebration().TapCurrentFlow();
    EXPECT_TRUE(Celebration().isOpen()) << "a tap during the count-up only speeds it up";
    EXPECT_EQ(Strip()._unlockEffect->playCount(), plays);
    ASSERT_TRUE(game.StepUntil([&] { return flow->canTap(); }, 600));
    Celebration().TapCurrentFlow();
    ASSERT_TRUE(game.StepUntil([this] { return !ui->IsPopupActive(); }, 600));
    EXPECT_EQ(Strip()._unlockEffect->playCount(), plays + 1) << "once, after the hide";
}

} // namespace
} // namespace Vellgate::Tests
