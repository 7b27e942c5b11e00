// The mission screen and the running mission's popup in the offscreen
// window, through the real composition root: a claim, an idle and a running
// card, the locked card and the refresh footer; then the in-progress popup
// over the running mission, and the claimed mission's celebration, each
// against its reference picture, with the card states, bar fill, countdown
// texts and the celebration's slots and amounts read headless.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "RoomScreenWindowTest.h"
#include "SourceTree.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/records/IUnlockService.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "hideout/MissionRoom.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "onboarding/celebrations/MissionCelebrationFlow.h"
#include "online/IDateTimeProvider.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/UISlider.h"
#include "ui/menu/missions/MissionCardClaim.h"
#include "ui/menu/missions/MissionCardInProgress.h"
#include "ui/menu/missions/MissionCardLocked.h"
#include "ui/menu/missions/MissionCardSelected.h"
#include "ui/menu/missions/MissionFinishButton.h"
#include "ui/menu/missions/MissionInProgressDetailsPopup.h"
#include "ui/menu/missions/MissionScreen.h"
#include "ui/menu/missions/RefreshMissionsFooter.h"
#include "ui/presentation/RenderedImage.h"

#include <gtest/gtest.h>

namespace MissionScreenWindow {

using Vellgate::App::Root::Service;
using Vellgate::Tests::DrawnTexts;
using Vellgate::Tests::ViewsFlow;
using namespace Vellgate::UI::Menu::Missions;

// Brings a mission room into a state where each kind of card shows at once, then follows one
// running mission through its popup, its claim and its celebration. Missions are moved through
// time by rewriting the start time in their save data, not by waiting. Each stage is stepped until
// it settles, compared with its picture, and then its labels are read from what was drawn. The
// order matters: unlocks and levels come before the missions, and the missions are set up before
// the screen is shown.
class MissionScreenWindowTest : public Vellgate::Tests::RoomScreenWindowTest {};

TEST_F(MissionScreenWindowTest, TheMissionScreenAndTheInProgressPopupAreDrawnWithTheirTexts) {
    ViewsFlow flow("mission-screen-window");
    ASSERT_TRUE(StartToTheMenu(flow));
    auto unlocks = Service::Get<Vellgate::Economy::IUnlockService>();
    auto& room = *Service::Get<Vellgate::Hideout::MissionRoom>();
    unlocks->Unlock(room);
    unlocks->Unlock(*Service::Get<Vellgate::App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
    // The level is set and applied before the slots are refreshed, and the next assertion relies
    // on the three missions this yields. The test indexes slots 0 and 1 directly, so a smaller
    // count has to stop it here.
    room.setCurrentLevel(2);
    room.ApplyLevel(2);
    room.RefreshAvailableMissionSlots();
    auto missions = Service::Get<Vellgate::Hideout::Missions::MissionService>();
    ASSERT_EQ(missions->currentMissions().size(), 3u);
    // Slot 0 finished a day ago (its record's timing alone), slot 1 running
    // with Nilo and Vesna, slot 2 idle.
    const Engine::DateTime now = Service::Get<Vellgate::Online::IDateTimeProvider>()->utcNow();
    // Only the start moves, 30 hours back. The card list below expects a claim card for this slot,
    // so the mission's base duration must stay under 30 hours.
    missions->currentMissions()[0]->saveData()->timeStarted = now - Engine::TimeSpan::FromHours(30);
    auto characters = Service::Get<Vellgate::Crew::ICharacterDataService>();
    const char* team[] = {"CharNilo", "CharVesna"};
    auto& running = *missions->currentMissions()[1];
    // The team array holds two names, so this bound keeps the index in the loop at 0 or 1.
    ASSERT_LE(running.mission().slots().size(), 2u);
    for (std::size_t i = 0; i < running.mission().slots().size(); ++i) {
        // Each member is unlocked before being put in a slot. The assignees are pending until the
        // start call below, which is handed the same assignment.
        characters->Get(team[i]).Unlock();
        running.pendingAssignees()[static_cast<int>(i)] = &characters->Get(team[i]);
    }
    ASSERT_TRUE(missions->TryStartMission(running));
    flow.Step(5);

    auto* screen = dynamic_cast<MissionScreen*>(flow.Ui().screens().TryGetBound("mission"));
    ASSERT_NE(screen, nullptr);
    // Marked as completed before the screen opens, so that the missions tap tutorial counts as
    // already done when the picture is taken.
    screen->_missionsTapOnboarding->setCompleted(true);
    screen->Show();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentScreen() == screen && ViewsFlow::Settled(screen); }, 120));
    flow.Step(60); // the pops and the watch hands settled
    EXPECT_TRUE(Matches("mission_screen.png")) << "claim, idle, running and locked cards, and the footer";

    std::vector<std::string> kinds;
    for (MissionCard* card : screen->cardsInScreenOrder()) {
        // A card of none of these four types adds nothing, which leaves the list short and makes
        // the comparison below fail.
        if (dynamic_cast<MissionCardClaim*>(card)) kinds.push_back("claim");
        else if (dynamic_cast<MissionCardSelected*>(card)) kinds.push_back("idle");
        else if (dynamic_cast<MissionCardInProgress*>(card)) kinds.push_back("running");
        else if (dynamic_cast<MissionCardLocked*>(card)) kinds.push_back("locked");
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"claim", "idle", "running", "locked"}));
    // Screen order is not slot order: idle slot 2 is drawn ahead of running slot 1. The running
    // card is therefore at index 2 here, while its mission is at index 1 in the service.
    auto* runningCard = dynamic_cast<MissionCardInProgress*>(screen->cardsInScreenOrder()[2]);
    ASSERT_NE(runningCard, nullptr);
    auto& runningMission = *missions->currentMissions()[1];
    // The expected fill is worked out from the time left at this moment, using the card's own
    // function. The slider got its value during an earlier step, so the two are compared with a
    // small tolerance.
    const float fill = MissionCardInProgress::Fill(runningMission.timeRemaining().totalMinutes(),
                                                   runningMission.mission().baseDurationInMinutes());
    EXPECT_NEAR(runningCard->_slider->value(), fill, 0.01f);
    EXPECT_TRUE(screen->footer()->sceneObject()->activeInHierarchy());
    const std::vector<std::string> texts = DrawnTexts();
    // The countdown depends on the clock, so its text is taken from the label itself. The check is
    // that this text was really drawn, not that it has a fixed value.
    EXPECT_TRUE(Drawn(texts, runningCard->_timerText->text())) << runningCard->_timerText->text();
    EXPECT_TRUE(Drawn(texts, "New missions in"));
    EXPECT_TRUE(Drawn(texts, "Free"));

    runningCard->OnClicked();
    auto& popup = flow.Ui().popups().Get<MissionInProgressDetailsPopup>("missionInProgressDetailsPopup");
    ASSERT_TRUE(
        flow.StepUntil([&] { return flow.Ui().currentPopup() == &popup && flow.SettledWithItsBar(&popup); }, 120));
    flow.Step(20);
    EXPECT_TRUE(Matches("mission_in_progress.png")) << "team, rewards, countdown and finish-now";
    const std::vector<std::string> popupTexts = DrawnTexts();
    EXPECT_TRUE(Drawn(popupTexts, "Finish now"));
    EXPECT_TRUE(Drawn(popupTexts, "Time left:"));
    EXPECT_TRUE(Drawn(popupTexts, popup._finishButton->_finishAmount->text()));

    // The running mission done and claimed: its celebration shows Nilo and
    // Vesna in the medium pair and the rewards with their amounts.
    flow.Ui().CloseCurrentPopup();
    flow.Step(30);
    // The same backdating as for slot 0, now on the mission that was started with a team. It
    // reuses the time read at the start of the test, so the mission began at least 30 hours ago.
    runningMission.saveData()->timeStarted = now - Engine::TimeSpan::FromHours(30);
    MissionCardClaim* claim = nullptr;
    ASSERT_TRUE(flow.StepUntil(
        [&] {
            // Slot 0 already has a claim card, so the type alone is not enough: the card must also
            // belong to the running mission. The cards are looked up afresh in each step, because
            // the running card gives way to a claim card.
            for (MissionCard* card : screen->cardsInScreenOrder())
                if (auto* done = dynamic_cast<MissionCardClaim*>(card); done && done->assignment() == &runningMission)
                    claim = done;
            return claim != nullptr;
        },
        240));
    claim->OnClicked();
    auto* celebration =
        dynamic_cast<Vellgate::Onboarding::CelebrationPopup*>(flow.Ui().popups().TryGetBound("celebrationPopup"));
    ASSERT_NE(celebration, nullptr);
    Vellgate::Onboarding::MissionCelebrationFlow* missionFlow = nullptr;
    // The cast gives null while no flow, or one of another type, is current, so the wait goes on.
    // Once it ends, the pointer is set and the flow accepts clicks, which the tap further down
    // relies on.
    ASSERT_TRUE(flow.StepUntil(
        [&] {
            missionFlow = dynamic_cast<Vellgate::Onboarding::MissionCelebrationFlow*>(celebration->currentFlow());
            return missionFlow && missionFlow->canClick();
        },
        600));
    flow.Step(30);
    EXPECT_TRUE(Matches("mission_celebration.png")) << "the crew in the medium pair, the rewards below";
    // The two members take one medium render each and the large one stays switched off. This
    // relies on both names having been assigned above, so a mission with a single slot would not
    // fit these checks.
    EXPECT_EQ(missionFlow->_mediumAssigneeRenders.at(0)->addedCount(), 1);
    EXPECT_EQ(missionFlow->_mediumAssigneeRenders.at(1)->addedCount(), 1);
    EXPECT_FALSE(missionFlow->_largeAssigneeRenders.at(0)->sceneObject()->activeSelf());
    const std::vector<std::string> celebrationTexts = DrawnTexts();
    EXPECT_TRUE(Drawn(celebrationTexts, "Tap to continue"));
    // The amount is read from the first loot element, which must be active: a label on a
    // switched-off element would not be drawn.
    const Vellgate::Onboarding::MissionCelebrationLootElement& first = missionFlow->_lootElements.at(0);
    ASSERT_TRUE(first._sceneObject->activeSelf());
    EXPECT_TRUE(Drawn(celebrationTexts, first._amountText->text())) << first._amountText->text();
    missionFlow->Tap();
    ASSERT_TRUE(flow.StepUntil([&] { return !celebration->isOpen(); }, 240)) << "one tap ends it";
    // The pipeline belongs to the fixture and outlives the flow, which is a local of this test. It
    // is released here, while the game is still running.
    pipeline.reset();
}

} // namespace MissionScreenWindow
