// The talents page as a player reaches it from the menu once talents are
// unlocked, drawn by the GL back end on the offscreen window: four talent
// points open the first two tiers of the shipped tree, the first tier's
// first talent picked; the third tier locked. Checked against a committed reference picture, with a
// headless read of the card states and the label texts.
#include "../root/DrawnLabels.h"
#include "MenuPageWindow.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "crew/ITalentService.h"
#include "economy/UnlockAsset.h"
#include "economy/records/IUnlockService.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "engine/window/SdlInputSource.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/TalentCard.h"
#include "ui/menu/TalentTierLayout.h"
#include "ui/menu/TalentsPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vellgate::App::Root::Service;
using Vellgate::Tests::ViewsFlow;
using Vellgate::Tests::WithMenuInWindow;
using State = Vellgate::UI::Menu::TalentCard::CardState;

constexpr int TalentsWidth = 270;
constexpr int TalentsHeight = 480;

TEST(TalentsPageWindowTest, TheTalentsPageIsDrawnWithItsTiersCardsAndLabels) {
    WithMenuInWindow("talents-window", TalentsWidth, TalentsHeight, [](ViewsFlow& flow, Engine::GameWindow& window) {
        auto unlock =
            Engine::Resources::current().Load<Vellgate::Economy::UnlockAsset>("Economy/Unlocks/TalentsUnlock");
        Service::Get<Vellgate::Economy::IUnlockService>()->Unlock(*unlock);
        Service::Get<Vellgate::Crew::ITalentService>()->setTalentPoints(4);
        auto& main = dynamic_cast<Vellgate::UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
        auto* page = main.GetPage<Vellgate::UI::Menu::TalentsPage>();
        ASSERT_NE(page, nullptr);
        main.navigationButtons()[1]->_button->Click();
        ASSERT_TRUE(flow.StepUntil(
            [&] { return main._screenHorizontalScroll->settled() && !main._screenHorizontalScroll->moving(); }, 300));
        ASSERT_EQ(main.GetPage(main.currentPage()), page) << main.currentPage();
        ASSERT_EQ(page->tierLayouts().size(), 3u);
        page->tierLayouts()[0]->talentCards()[0]->OnClicked();
        flow.Step(40);

        std::vector<State> states;
        std::vector<std::string> names;
        for (auto* section : page->tierLayouts())
            for (auto* card : section->talentCards()) {
                states.push_back(card->state());
                names.push_back(card->_nameLabel->text());
            }
        EXPECT_EQ(states, (std::vector<State>{State::Selected, State::NotSelected, State::Ready, State::Ready,
                                              State::Locked, State::Locked}));
        EXPECT_EQ(names, (std::vector<std::string>{"Scorer", "Gold Digger", "Left Lane Legend", "High Flyer",
                                                   "Magnet Master", "Veteran"}));
        EXPECT_EQ(page->_talentPointLabel->text(), "4");
        EXPECT_FLOAT_EQ(page->sliderValue(), (2.0f + 1.0f / 3.0f) / 3.0f);

        Vellgate::Tests::ExpectWindowPicture(window, TalentsWidth, TalentsHeight, "talents_page.png");
    });
}

} // namespace
