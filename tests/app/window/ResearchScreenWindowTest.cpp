// The research screen and its selection popup in the offscreen window,
// through the real composition root: the popup with its three cells (a
// locked one), then the screen with Aria's research running and once it
// has finished, each against its reference picture, with the drawn texts
// read headless.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "RoomScreenWindowTest.h"
#include "SourceTree.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/assets/Resources.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "hideout/ResearchRoom.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/research/ResearchCell.h"
#include "ui/menu/research/ResearchScreen.h"
#include "ui/menu/research/ResearchSelectionPopup.h"
#include "ui/presentation/RenderedImage.h"

#include <gtest/gtest.h>

namespace ResearchScreenWindow {

using Vellgate::App::Root::Service;
using Vellgate::Tests::DrawnTexts;
using Vellgate::Tests::ViewsFlow;
using namespace Vellgate::UI::Menu::Research;

// Adds nothing of its own and gives these tests their suite name. Starting the menu, comparing
// pictures and looking up texts come with the shared fixture and its header.
class ResearchScreenWindowTest : public Vellgate::Tests::RoomScreenWindowTest {};

// One research is taken through its whole course on the same screen: chosen in the popup, started,
// then finished by moving the clock. Each state is asserted before its picture is compared, so a
// wrong state isn't mistaken for a drawing difference.
TEST_F(ResearchScreenWindowTest, TheSelectionPopupAndTheRunningAndFinishedResearchAreDrawnWithTheirTexts) {
    ViewsFlow flow("research-screen-window");
    ASSERT_TRUE(StartToTheMenu(flow));
    auto unlocks = Service::Get<Vellgate::Economy::IUnlockService>();
    auto& room = *Service::Get<Vellgate::Hideout::ResearchRoom>();
    // The hideout, the room and the introduction's completed mark are all put in place before the
    // screen is opened.
    unlocks->Unlock(*Service::Get<Vellgate::App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
    unlocks->Unlock(room);
    Engine::Resources::current()
        .Load<Vellgate::Onboarding::OnboardingSaveKey>("Onboarding/ResearchIntroductionOnboarding")
        ->setCompleted(true);
    // Nilo is unlocked and Vesna is left as she is, so the popup shows ready cells next to a
    // locked one.
    Service::Get<Vellgate::Crew::ICharacterDataService>()->Get("CharNilo").Unlock();
    // Earns exactly the cost of the first research in the list, so that starting it can be paid
    // for.
    Service::Get<Vellgate::Economy::Wallet>()->Earn("Test", room.GetResearchInfo()[0]->researchCost());
    flow.Step(5);

    auto* screen = dynamic_cast<ResearchScreen*>(flow.Ui().screens().TryGetBound("research"));
    // Null here means either that no screen is bound under this name or that it is of another
    // type.
    ASSERT_NE(screen, nullptr);
    screen->Show();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentScreen() == screen && ViewsFlow::Settled(screen); }, 120));
    // The same button is used twice: this click opens the selection popup, and the later one,
    // after a cell has been picked, starts the research.
    screen->_researchButton->Click();
    auto& popup = flow.Ui().popups().Get<ResearchSelectionPopup>("researchSelectionPopup");
    ASSERT_TRUE(
        flow.StepUntil([&] { return flow.Ui().currentPopup() == &popup && flow.SettledWithItsBar(&popup); }, 120));
    flow.Step(20);
    EXPECT_TRUE(Matches("research_selection_popup.png")) << "Vesna locked, Nilo and Aria ready, in that order";
    const std::vector<std::string> popupTexts = DrawnTexts();
    EXPECT_TRUE(Drawn(popupTexts, "Choose a research"));
    EXPECT_TRUE(Drawn(popupTexts, "Unlock Vesna to research"));
    EXPECT_TRUE(Drawn(popupTexts, "Aria is ready"));

    ResearchCell* aria = nullptr;
    // The cell is found by the character its research requires, so the test doesn't depend on the
    // order of the cells.
    for (ResearchCell* cell : popup.researchCells())
        if (cell->assignment()->data().requiredCharacter() == "CharAria") aria = cell;
    ASSERT_NE(aria, nullptr);
    aria->_cellButton->Click();
    flow.Step(20);
    screen->_researchButton->Click();
    flow.Step(60);
    ASSERT_EQ(screen->currentState(), ResearchScreen::State::Started);
    EXPECT_TRUE(screen->_researchingCharacter->hasObjects()) << "Aria's model";
    EXPECT_TRUE(Matches("research_screen_started.png")) << "the running research with its time left and price";
    const std::vector<std::string> startedTexts = DrawnTexts();
    EXPECT_TRUE(Drawn(startedTexts, "RED RESEARCH"));
    EXPECT_TRUE(Drawn(startedTexts, "Finish"));
    // The remaining time changes as the flow steps, so the expected text is read from the label
    // itself. This checks that it is drawn, not which time it gives.
    EXPECT_TRUE(Drawn(startedTexts, screen->_topProgress->text())) << screen->_topProgress->text();

    // The harness's clock is moved past the end instead of stepping through the wait. A research
    // of 3600 seconds would move it by 3660, and the extra minute keeps the check clear of the
    // exact end.
    flow.harness.realTime += room.GetResearchInfo()[0]->totalTime().totalSeconds() + 60;
    flow.Step(120);
    ASSERT_EQ(screen->currentState(), ResearchScreen::State::Finished);
    EXPECT_TRUE(Matches("research_screen_finished.png")) << "the finished labels and the reveal button";
    const std::vector<std::string> finishedTexts = DrawnTexts();
    EXPECT_TRUE(Drawn(finishedTexts, "Research completed"));
    EXPECT_TRUE(Drawn(finishedTexts, "Claim"));
    // The pipeline belongs to the fixture and would outlive the local flow, so it is released
    // while the flow still exists.
    pipeline.reset();
}

} // namespace ResearchScreenWindow
