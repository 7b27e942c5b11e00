// The crew page as a player reaches it from the menu's crew button, drawn
// by the GL back end on the offscreen window: the runner's name, level and
// mission power over the background scene with the runner's model, the
// level-up price, and the card row (the runner selected, a second crew
// member just unlocked, revealed on focus and marked new, the third
// locked). Checked against a committed
// reference picture, with a headless read of the card states and the
// label texts.
#include "MenuPageWindow.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "crew/CharacterData.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/CharacterState.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICharactersSkinService.h"
#include "crew/UnlockCelebrationState.h"
#include "economy/UnlockAsset.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/assets/Resources.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "engine/window/SdlInputSource.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "onboarding/celebrations/SkinCelebrationFlow.h"
#include "onboarding/celebrations/SkinRewardLayout.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/crew/CrewPage.h"
#include "ui/presentation/assignees/AssigneeSelectionCard.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanel.h"
#include "ui/presentation/assignees/CrewPageParts.h"
#include "ui/presentation/assignees/PowerElement.h"
#include "ui/presentation/assignees/SkinSelectionCard.h"
#include "ui/presentation/assignees/SkinSelectionElement.h"
#include "ui/presentation/assignees/TitleWithLevelElement.h"
#include "ui/presentation/assignees/UnlockSkinButtonElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vellgate::App::Root::Service;
using Vellgate::Tests::ViewsFlow;
using Vellgate::Tests::WithMenuInWindow;
using Appearance = Vellgate::UI::Presentation::AssigneeUIAppearanceState;

constexpr int CrewWidth = 270;
constexpr int CrewHeight = 480;

TEST(CrewPageWindowTest, TheCrewPageIsDrawnWithItsCardsLabelsAndModel) {
    WithMenuInWindow("crew-window", CrewWidth, CrewHeight, [](ViewsFlow& flow, Engine::GameWindow& window) {
        Engine::Resources::current()
            .Load<Vellgate::Onboarding::OnboardingSaveKey>("Onboarding/CrewLevelUpOnboarding")
            ->setCompleted(true);
        auto characters = Service::Get<Vellgate::Crew::ICharacterDataService>();
        Vellgate::Crew::CharacterData& nilo = characters->Get("CharNilo");
        nilo.Unlock(); // new, revealed when the page gains focus
        auto& main = dynamic_cast<Vellgate::UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
        auto* page = main.GetPage<Vellgate::UI::Menu::CrewPage>();
        ASSERT_NE(page, nullptr);
        main.navigationButtons()[0]->_button->Click();
        ASSERT_TRUE(flow.StepUntil(
            [&] { return main._screenHorizontalScroll->settled() && !main._screenHorizontalScroll->moving(); }, 300));
        ASSERT_EQ(main.GetPage(main.currentPage()), page) << main.currentPage();
        ASSERT_TRUE(flow.StepUntil([&] { return !page->isRevealing(); }, 300));
        flow.Step(30);

        const auto& payload = page->_presentationModulePayload;
        Vellgate::Crew::CharacterData& runner = characters->GetSelected();
        std::vector<Appearance> states;
        std::vector<bool> selected;
        std::vector<bool> fresh;
        for (Vellgate::Crew::CharacterData* character : characters->GetCharacters()) {
            auto* card = payload.selectionCardPanel->GetCardForAssignee(*character);
            ASSERT_NE(card, nullptr) << character->id();
            states.push_back(card->appearanceState().value());
            selected.push_back(card->selected().value());
            fresh.push_back(card->newActive());
        }
        EXPECT_EQ(states, (std::vector<Appearance>{Appearance::Normal, Appearance::Normal, Appearance::Locked}));
        EXPECT_EQ(selected, (std::vector<bool>{true, false, false}));
        EXPECT_EQ(fresh, (std::vector<bool>{false, true, false})) << "the new member's card carries its badge";
        EXPECT_EQ(nilo.unlockCelebrationState(), Vellgate::Crew::UnlockCelebrationState::Completed);
        EXPECT_EQ(payload.titleWithLevelElement->_headerLabel->text(), runner.displayName());
        EXPECT_EQ(payload.titleWithLevelElement->_currentLevelLabel->text(),
                  "<color=#FFFFFF>" + std::to_string(runner.level()) + "</color>");
        EXPECT_EQ(payload.powerElement->_currentPowerLabel->text(), std::to_string(runner.missionPowerProvided()));
        ASSERT_NE(page->presentationModule()->characterInstance(), nullptr);

        Vellgate::Tests::ExpectWindowPicture(window, CrewWidth, CrewHeight, "crew_page.png");
    });
}

// The skin strip under Nilo's model (the name, level and power slid out):
// two owned cards first, then the shop, season-pass and token skins,
// scrolled to the locked ones, each card's price drawn in its own colour
// (the token price one short in the cannot-afford colour). The cards are
// made when the strip opens, long after the page took the UI's font, so
// their labels must take the strip's.
TEST(CrewPageWindowTest, TheSkinStripIsDrawnWithItsPricesInTheirColours) {
    WithMenuInWindow("crew-skins-window", CrewWidth, CrewHeight, [](ViewsFlow& flow, Engine::GameWindow& window) {
        auto& resources = Engine::Resources::current();
        for (const char* key : {"CrewLevelUpOnboarding", "CrewSkinTokensOnboarding", "CrewSkinPurchaseOnboarding"})
            resources.Load<Vellgate::Onboarding::OnboardingSaveKey>(std::string("Onboarding/") + key)
                ->setCompleted(true);
        auto unlocks = Service::Get<Vellgate::Economy::IUnlockService>();
        unlocks->Unlock(*resources.Load<Vellgate::Economy::UnlockAsset>("Economy/Unlocks/SkinsUnlock"));
        auto characters = Service::Get<Vellgate::Crew::ICharacterDataService>();
        auto skins = Service::Get<Vellgate::Crew::ICharactersSkinService>();
        Vellgate::Crew::CharacterData& nilo = characters->Get("CharNilo");
        nilo.setCharacterState(Vellgate::Crew::CharacterState(true, true, 1));
        characters->Select(nilo);
        Vellgate::Crew::CharacterSkinParameters* night = nullptr;
        for (Vellgate::Crew::CharacterSkinParameters* skin : skins->GetSkinsForCharacter("CharNilo")) {
            if (skin->id() == "NiloRacer") unlocks->Unlock(*skin);
            if (skin->id() == "NiloNight") night = skin;
        }
        ASSERT_NE(night, nullptr);
        Service::Get<Vellgate::Economy::Wallet>()->SetCurrencyAmount({night->price().at(0).type(), 9});
        auto& main = dynamic_cast<Vellgate::UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
        auto* page = main.GetPage<Vellgate::UI::Menu::CrewPage>();
        ASSERT_NE(page, nullptr);
        main.navigationButtons()[0]->_button->Click();
        ASSERT_TRUE(flow.StepUntil(
            [&] { return main._screenHorizontalScroll->settled() && !main._screenHorizontalScroll->moving(); }, 300));
        page->_presentationModulePayload.skinsButtonElement->_button->Click();
        flow.Step(60);

        auto& strip = *page->_presentationModulePayload.skinSelectionElement;
        ASSERT_EQ(strip.cards().size(), 5u);
        EXPECT_EQ(strip.CardOf(*night)->_costLabel->text(), "<color=#FF5A4B>9</color>/10");
        for (Vellgate::UI::Presentation::SkinSelectionCard* card : strip.cards())
            EXPECT_NE(card->_costLabel->font(), nullptr) << card->characterSkinParameters()->id();
        // Scrolled by two cards, as a player would, to have the three
        // locked ones in view: the shop, the season pass of another city
        // and the token price.
        Engine::RectTransform& content = *strip._contentTransform;
        const float twoCards =
            strip.cards().at(2)->transform()->localPosition().x - strip.cards().at(0)->transform()->localPosition().x;
        content.setAnchoredPosition(content.anchoredPosition() - Engine::Vector2(twoCards, 0.0f));
        flow.Step(2);

        Vellgate::Tests::ExpectWindowPicture(window, CrewWidth, CrewHeight, "crew_skin_strip.png");
    });
}

// The skin flow after an unlock on the strip: the rarity's name and
// colours, the skin's name, the character in the new skin, the talent
// point and the perk, drawn once the count-up has ended and the flow waits
// for its tap; the texts read headless.
TEST(CrewPageWindowTest, TheSkinUnlockIsCelebratedWithTheSkinFlow) {
    WithMenuInWindow(
        "crew-skin-celebration-window", CrewWidth, CrewHeight, [](ViewsFlow& flow, Engine::GameWindow& window) {
            auto& resources = Engine::Resources::current();
            for (const char* key : {"CrewLevelUpOnboarding", "CrewSkinTokensOnboarding", "CrewSkinPurchaseOnboarding"})
                resources.Load<Vellgate::Onboarding::OnboardingSaveKey>(std::string("Onboarding/") + key)
                    ->setCompleted(true);
            auto unlocks = Service::Get<Vellgate::Economy::IUnlockService>();
            unlocks->Unlock(*resources.Load<Vellgate::Economy::UnlockAsset>("Economy/Unlocks/SkinsUnlock"));
            auto characters = Service::Get<Vellgate::Crew::ICharacterDataService>();
            auto skins = Service::Get<Vellgate::Crew::ICharactersSkinService>();
            Vellgate::Crew::CharacterData& nilo = characters->Get("CharNilo");
            nilo.setCharacterState(Vellgate::Crew::CharacterState(true, true, 1));
            characters->Select(nilo);
            Vellgate::Crew::CharacterSkinParameters* night = nullptr;
            for (Vellgate::Crew::CharacterSkinParameters* skin : skins->GetSkinsForCharacter("CharNilo"))
                if (skin->id() == "NiloNight") night = skin;
            ASSERT_NE(night, nullptr);
            Service::Get<Vellgate::Economy::Wallet>()->SetCurrencyAmount({night->price().at(0).type(), 10});
            auto& main = dynamic_cast<Vellgate::UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
            auto* page = main.GetPage<Vellgate::UI::Menu::CrewPage>();
            ASSERT_NE(page, nullptr);
            main.navigationButtons()[0]->_button->Click();
            ASSERT_TRUE(flow.StepUntil(
                [&] { return main._screenHorizontalScroll->settled() && !main._screenHorizontalScroll->moving(); },
                300));
            page->_presentationModulePayload.skinsButtonElement->_button->Click();
            flow.Step(60);
            auto& strip = *page->_presentationModulePayload.skinSelectionElement;
            strip.SelectSkin(*night);
            flow.Step(10);
            strip._unlockSkinButtonElement->OnTappedUnlock();

            auto* celebration = dynamic_cast<Vellgate::Onboarding::CelebrationPopup*>(
                flow.Ui().popups().TryGetBound("celebrationPopup"));
            ASSERT_NE(celebration, nullptr);
            Vellgate::Onboarding::SkinCelebrationFlow* skinFlow = nullptr;
            ASSERT_TRUE(flow.StepUntil(
                [&] {
                    skinFlow = dynamic_cast<Vellgate::Onboarding::SkinCelebrationFlow*>(celebration->currentFlow());
                    return skinFlow && skinFlow->canTap();
                },
                900));
            flow.Step(90);
            EXPECT_EQ(skinFlow->_header->text(), night->displayName());
            EXPECT_EQ(skinFlow->_rarityLabel->text(), night->rarityData()->rarityName());
            EXPECT_NE(
                skinFlow->_rewardLayout->_perkDescription->text().find("<size=\"36px\"><style=InlineBonusEffect>"),
                std::string::npos);

            Vellgate::Tests::ExpectWindowPicture(window, CrewWidth, CrewHeight, "crew_skin_celebration.png");
        });
}

} // namespace
