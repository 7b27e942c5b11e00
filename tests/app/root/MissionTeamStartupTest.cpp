// Building a mission team in the running game: the details popup from the
// registry over a real mission, a slot filled through the chooser, the
// start paid once through the real wallet and surviving a restart only
// after a save, the mission running its base duration times the team's
// multiplier on the trusted clock.

#include "MissionsFlow.h"
#include "StartupHarness.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/platform/VirtualClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "hideout/MissionRoom.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"
#include "persistence/save/ChangeableHideoutSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/missions/AssigneeSelectionCell.h"
#include "ui/menu/missions/CrewBusyPopup.h"
#include "ui/menu/missions/MissionAssigneeSelectionPopup.h"
#include "ui/menu/missions/MissionDetailsPopup.h"
#include "ui/menu/missions/MissionRewardSlider.h"
#include "ui/menu/missions/MissionStartButton.h"
#include "ui/menu/missions/MissionTeamCard.h"
#include "ui/presentation/RenderedImage.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests::MissionTeam {
namespace {

using App::Root::Service;
using Engine::DateTime;
using Engine::TimeSpan;
using Hideout::Missions::MissionAssignment;
using Hideout::Missions::MissionService;
using namespace UI::Menu::Missions;

struct TeamGame : MissionsFlow {
    using MissionsFlow::MissionsFlow;

    MissionDetailsPopup& details() { return ui().popups().Get<MissionDetailsPopup>("missionDetailsPopup"); }
    MissionAssigneeSelectionPopup& chooser() {
        return ui().popups().Get<MissionAssigneeSelectionPopup>("missionAssigneeSelectionPopup");
    }
    // The details popup of slot 0, on top.
    void OpenDetails() {
        details().Show({missions().currentMissions()[0]});
        game.Step(30);
    }
};

TEST(MissionTeamStartup, ATeamFilledThroughTheChooserStartsTheMissionPaidOnceAfterTheSave) {
    TeamGame g("mission-team");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    g.UnlockMissions();
    g.PutHourMissionIntoSlot(0);
    g.Character("CharNilo").Unlock();
    g.Character("CharVesna").Unlock();
    ASSERT_TRUE(g.save().Save());
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    ASSERT_EQ(g.Slot(0).mission().slots().size(), 1u);

    g.OpenDetails();
    MissionDetailsPopup& details = g.details();
    ASSERT_TRUE(g.ui().IsPopupShown(details.internalCallbacks()));
    EXPECT_EQ(details._teamSelectLabel->text(), "Pick your team");
    EXPECT_EQ(details._durationLabel->text(), "Duration:");
    EXPECT_EQ(details._timeLeftLabel->text(), "1h 0m");
    EXPECT_EQ(details._startButton->_buttonStartLabel->text(), "Start");
    ASSERT_EQ(details.teamCards().size(), 1u);
    EXPECT_EQ(details.teamCards()[0]->assignedAssignee(), nullptr);
    EXPECT_EQ(details._powerSlider->activeRewardBoxes().size(), g.Slot(0).mission().reward().size());
    EXPECT_FALSE(details._startButton->enabledLook()) << "no team yet";

    // The card opens the chooser; its pick fills the slot once it closes.
    details.teamCards()[0]->OnButtonPressed();
    g.game.Step(30);
    MissionAssigneeSelectionPopup& chooser = g.chooser();
    ASSERT_TRUE(g.ui().IsPopupShown(chooser.internalCallbacks()));
    ASSERT_GE(chooser.listedCount(), 2);
    // The popups' instances work on their own parts, not their templates'.
    EXPECT_TRUE(chooser.cells()[0]->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(details.teamCards()[0]->sceneObject()->activeInHierarchy());
    ASSERT_NE(chooser.selectedAssignee(), nullptr);
    Hideout::IMissionAssignee* picked = chooser.selectedAssignee();
    chooser.OnSelectClicked();
    g.game.Step(30);
    EXPECT_FALSE(g.ui().IsPopupShown(chooser.internalCallbacks()));
    ASSERT_EQ(details.teamCards()[0]->assignedAssignee(), picked);

    const Economy::CurrencyItem price = g.missions().GetMissionStartPrice(g.Slot(0));
    ASSERT_GT(price.count(), 0);
    g.wallet().Earn("Test", {price});
    ASSERT_TRUE(g.save().Save());
    const int before = g.wallet().GetCurrencyAmount(*price.type());
    int spends = 0;
    auto spent = g.wallet().onCurrencySpent().Subscribe([&spends](const Economy::CurrencyItem&) { ++spends; });
    const float multiplier = g.missions().CalculateAssignment(g.Slot(0)).totalMissionDurationMultiplier();
    details.UpdateUI(true); // the popup reads the wallet when it refreshes
    ASSERT_TRUE(details._startButton->enabledLook());
    details._startButton->OnButtonPressed();
    g.game.Step(30);
    EXPECT_EQ(spends, 1);
    EXPECT_EQ(g.wallet().GetCurrencyAmount(*price.type()), before - price.count());
    ASSERT_TRUE(g.Slot(0).hasBeenStarted());
    EXPECT_FALSE(g.ui().IsPopupShown(details.internalCallbacks()));
    const TimeSpan expected = MissionAssignment::Minutes(static_cast<double>(multiplier * 60.0f));
    EXPECT_LE(g.Slot(0).timeRemaining(), expected);
    EXPECT_GT(g.Slot(0).timeRemaining(), expected - TimeSpan::FromSeconds(5));

    // Killed before the next save: idle again and the price back (the
    // currency kinds are the new game's).
    const int cost = price.count();
    spent = {};
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_FALSE(g.Slot(0).hasBeenStarted());
    auto balance = [&g] { return g.wallet().GetCurrencyAmount(*g.missions().GetMissionStartPrice(g.Slot(0)).type()); };
    EXPECT_EQ(balance(), before);

    // Started again and saved: running once, paid once.
    g.OpenDetails();
    g.details().teamCards()[0]->OnMemberSelected(&g.Character("CharNilo"));
    g.details().UpdateUI(true);
    g.details()._startButton->OnButtonPressed();
    g.game.Step(10);
    ASSERT_TRUE(g.Slot(0).hasBeenStarted());
    ASSERT_TRUE(g.save().Save());
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_TRUE(g.Slot(0).hasBeenStarted());
    EXPECT_EQ(balance(), before - cost);
}

// With the runner the only character and no robot, nobody may join (one
// character stays free): the card opens the crew-busy popup with its texts
// and the models of both of the mixed set's header setups.
TEST(MissionTeamStartup, WithNobodyFreeTheCardOpensTheCrewBusyPopup) {
    TeamGame g("mission-crew-busy");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    g.UnlockMissions();
    g.game.Step(2);
    g.OpenDetails();
    g.details().teamCards()[0]->OnButtonPressed();
    g.game.Step(30);
    auto& busy = g.ui().popups().Get<CrewBusyPopup>("crewBusyPopup");
    ASSERT_TRUE(g.ui().IsPopupShown(busy.internalCallbacks()));
    EXPECT_FALSE(g.ui().IsPopupShown(g.chooser().internalCallbacks()));
    EXPECT_EQ(busy._title->text(), "Everyone is busy");
    EXPECT_EQ(busy._description->text(), "Your whole crew is out on assignments. Wait for someone to come back.");
    EXPECT_EQ(busy._characterImage->addedCount(), 2);
}

} // namespace
} // namespace Vellgate::Tests::MissionTeam
