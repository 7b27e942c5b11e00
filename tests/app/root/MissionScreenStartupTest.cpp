// The mission screen in the running game, reached as the hideout page's
// room button reaches it (the screen registry's "mission" slot through the
// UI system): the introduction's tutorial card, then the cards of every
// slot; a mission started from its card's details popup, watched running
// in the in-progress popup, finished on the trusted clock, claimed from its
// card with the celebration closed; the wallet paying the start price once
// and the rewards once, also after a restart over the same files.

#include "MissionsFlow.h"
#include "StartupHarness.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/platform/VirtualClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "hideout/MissionRoom.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "onboarding/celebrations/MissionCelebrationFlow.h"
#include "persistence/save/ChangeableHideoutSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/missions/MissionCardClaim.h"
#include "ui/menu/missions/MissionCardInProgress.h"
#include "ui/menu/missions/MissionCardSelected.h"
#include "ui/menu/missions/MissionDetailsPopup.h"
#include "ui/menu/missions/MissionFinishButton.h"
#include "ui/menu/missions/MissionInProgressDetailsPopup.h"
#include "ui/menu/missions/MissionScreen.h"
#include "ui/menu/missions/MissionStartButton.h"
#include "ui/menu/missions/MissionTeamCard.h"
#include "ui/menu/missions/RefreshMissionsFooter.h"
#include "ui/presentation/RenderedImage.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests::MissionScreenFlow {
namespace {

using App::Root::Service;
using Engine::DateTime;
using Engine::TimeSpan;
using Hideout::Missions::MissionAssignment;
using Hideout::Missions::MissionService;
using namespace UI::Menu::Missions;

// Two tests drive a one-hour mission in slot 1 through the mission screen, its cards and its
// popups, on top of the MissionsFlow fixture. The first goes the whole way from the introduction
// through start, running, claim and celebration; the second buys the finish and restarts without
// saving. Both prepare the slot, save and restart before they begin, so the mission they play
// comes from the save files. Wallet subscriptions and balances noted before an action show what it
// cost or paid, and a restart at the end shows which state the files kept.
struct ScreenGame : MissionsFlow {
    using MissionsFlow::MissionsFlow;

    // Null when the bound screen is of another type, because the cast then fails. Callers have to
    // check before using it, and CardOf doesn't.
    MissionScreen* screen() { return dynamic_cast<MissionScreen*>(ui().screens().TryGetBound("mission")); }
    MissionDetailsPopup& details() { return ui().popups().Get<MissionDetailsPopup>("missionDetailsPopup"); }
    MissionInProgressDetailsPopup& inProgress() {
        return ui().popups().Get<MissionInProgressDetailsPopup>("missionInProgressDetailsPopup");
    }
    // Finds a card by the mission's address and the card's type, and goes on searching when the
    // type does not fit. The kind of card changes with the state of the mission, from selected to
    // in progress to claim, so look it up again after a change of state. Null means there is no
    // card of that kind for the mission at the moment.
    template <class TCard>
    TCard* CardOf(const MissionAssignment& mission) {
        for (MissionCard* card : screen()->missionCards())
            if (card->assignment() == &mission)
                if (auto* kind = dynamic_cast<TCard*>(card)) return kind;
        return nullptr;
    }
};

TEST(MissionScreenStartup, AMissionStartedFromItsCardIsClaimedFromItOncePaidOnce) {
    ScreenGame g("mission-screen");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    g.UnlockMissions();
    g.Character("CharNilo").Unlock();
    g.Character("CharVesna").Unlock();
    g.game.Step(2);
    g.PutHourMissionIntoSlot(1);
    // The unlocked characters and the replaced mission have to be in the files before the restart,
    // as the new game is built from them. The 60 minutes checked below show that the slot came
    // back.
    ASSERT_TRUE(g.save().Save());
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    ASSERT_EQ(g.Slot(1).mission().baseDurationInMinutes(), 60);

    // The room button's way in: the registry's "mission" screen.
    MissionScreen* screen = g.screen();
    // This pointer belongs to the game that has just been restarted. It is fetched after that
    // restart and must not be used past the next one.
    ASSERT_NE(screen, nullptr);
    screen->Show();
    g.game.Step(30);
    ASSERT_EQ(g.ui().currentScreen(), screen);
    ASSERT_FALSE(screen->onboardingCompleted());
    MissionCard* tutorial = screen->onboardingCard();
    ASSERT_NE(tutorial, nullptr) << "the tutorial mission's card";
    EXPECT_EQ(tutorial->assignment(), &g.Slot(0));
    EXPECT_TRUE(tutorial->sceneObject()->activeInHierarchy());
    g.ui().HandleBackButtonPressed();
    g.game.Step(5);
    EXPECT_EQ(g.ui().currentScreen(), screen) << "back is ignored during the introduction";

    // The tap ends the introduction and opens the details; back on the screen every slot has its card.
    tutorial->OnClicked();
    g.game.Step(30);
    ASSERT_TRUE(g.ui().IsPopupShown(g.details().internalCallbacks()));
    EXPECT_TRUE(screen->onboardingCompleted());
    g.ui().CloseCurrentPopup();
    g.game.Step(30);
    ASSERT_NE(g.CardOf<MissionCardSelected>(g.Slot(1)), nullptr);
    EXPECT_TRUE(g.CardOf<MissionCardSelected>(g.Slot(1))->sceneObject()->activeInHierarchy());
    EXPECT_EQ(g.CardOf<MissionCardSelected>(g.Slot(1))->_missionLabel->text(), "Signal Boost");
    EXPECT_TRUE(screen->footer()->sceneObject()->activeSelf()) << "idle missions wait";

    // Started from its card: the price paid once.
    g.CardOf<MissionCardSelected>(g.Slot(1))->OnClicked();
    g.game.Step(30);
    ASSERT_TRUE(g.ui().IsPopupShown(g.details().internalCallbacks()));
    ASSERT_EQ(g.details().assignment(), &g.Slot(1));
    // The popup's first team card gets the assignee before the start button is pressed; the same
    // character is expected in the in-progress popup and in the celebration.
    g.details().teamCards()[0]->OnMemberSelected(&g.Character("CharNilo"));
    const Economy::CurrencyItem price = g.missions().GetMissionStartPrice(g.Slot(1));
    ASSERT_GT(price.count(), 0);
    // The grant equals the price, so the start is affordable whatever the wallet held before. The
    // popup was opened before the money came in, hence the explicit update.
    g.wallet().Earn("Test", {price});
    g.details().UpdateUI(true);
    int spends = 0;
    std::vector<std::string> gains;
    // Both subscriptions come after the grant, so the test's own Earn is not counted among the
    // gains.
    auto spent = g.wallet().onCurrencySpent().Subscribe([&spends](const Economy::CurrencyItem&) { ++spends; });
    auto gained = g.wallet().onCurrencyGained().Subscribe([&gains](Economy::CurrencyParameters& kind, int count) {
        gains.push_back(kind.name() + " " + std::to_string(count));
    });
    // Taken with the grant included, so after the start the balance must be lower by exactly the
    // price.
    const int before = g.wallet().GetCurrencyAmount(*price.type());
    g.details()._startButton->OnButtonPressed();
    g.game.Step(30);
    ASSERT_TRUE(g.Slot(1).hasBeenStarted());
    EXPECT_EQ(spends, 1);
    EXPECT_EQ(g.wallet().GetCurrencyAmount(*price.type()), before - price.count());

    // Running: its card, and the in-progress popup with the finish-now price.
    MissionCardInProgress* running = g.CardOf<MissionCardInProgress>(g.Slot(1));
    ASSERT_NE(running, nullptr);
    running->OnClicked();
    g.game.Step(30);
    ASSERT_TRUE(g.ui().IsPopupShown(g.inProgress().internalCallbacks()));
    EXPECT_EQ(g.inProgress()._titleLabel->text(), "Signal Boost");
    EXPECT_EQ(g.inProgress()._finishButton->_finishText->text(), "Finish now");
    // A begun block of ten minutes costs as much as a full one, so the price stays 6 even if the
    // steps since the start have taken a little off the hour.
    EXPECT_EQ(g.inProgress()._finishButton->finishCost().count(), 6) << "60 minutes at 1 per 10";
    ASSERT_EQ(g.inProgress().teamCards().size(), 1u);
    EXPECT_EQ(g.inProgress().teamCards()[0]->assignedAssignee(), &g.Character("CharNilo"));
    g.ui().CloseCurrentPopup();
    g.game.Step(30);

    // Past the end on the trusted clock: the claim card, claimed once.
    g.Pass(g.Slot(1).timeRemaining() + TimeSpan::FromMinutes(1));
    // The clock was moved one minute beyond the end, so the mission is past its end and not
    // exactly on it. The steps then give the screen time to swap the running card for the claim
    // card.
    g.game.Step(70);
    MissionCardClaim* claim = g.CardOf<MissionCardClaim>(g.Slot(1));
    ASSERT_NE(claim, nullptr);
    claim->OnClicked();
    // A second click with no step in between, as from a double tap. The celebration must still
    // carry a single loot entry.
    claim->OnClicked();
    g.game.Step(30);
    auto celebration = Service::Get<Onboarding::CelebrationPopup>();
    ASSERT_TRUE(celebration->isOpen());
    ASSERT_EQ(celebration->payload().loot.size(), 1u);
    EXPECT_TRUE(celebration->payload().loot[0]->subRewards.has_value());
    // Fixes the number of gains at the moment the celebration is open. The comparison after the
    // tap then shows that closing it pays nothing more.
    const std::size_t rewards = gains.size();
    EXPECT_GT(rewards, 0u) << "the rewards paid";
    // Celebrated by the mission flow: Nilo in the first large slot, each reward listed with its amount.
    auto* flow = dynamic_cast<Onboarding::MissionCelebrationFlow*>(celebration->currentFlow());
    ASSERT_NE(flow, nullptr) << "the mission assignment kind names the mission flow";
    // With one assignee, just the first large slot may be active; the second large one and the
    // first medium one must stay hidden.
    EXPECT_TRUE(flow->_largeAssigneeRenders.at(0)->sceneObject()->activeSelf());
    EXPECT_EQ(flow->_largeAssigneeRenders.at(0)->addedCount(), 1) << "one crew member's model";
    EXPECT_FALSE(flow->_largeAssigneeRenders.at(1)->sceneObject()->activeSelf());
    EXPECT_FALSE(flow->_mediumAssigneeRenders.at(0)->sceneObject()->activeSelf());
    const auto& listed = *celebration->payload().loot[0]->subRewards;
    ASSERT_FALSE(listed.empty());
    // The flow has a fixed row of elements, and those beyond the rewards must be hidden. With two
    // rewards, elements 0 and 1 are active with their amounts and element 2 onward is inactive.
    // The inner check also keeps the index inside the reward list.
    for (std::size_t j = 0; j < flow->_lootElements.size(); ++j) {
        const Onboarding::MissionCelebrationLootElement& element = flow->_lootElements[j];
        EXPECT_EQ(element._sceneObject->activeSelf(), j < listed.size()) << "element " << j;
        if (j < listed.size()) {
            EXPECT_EQ(element._amountText->text(), std::to_string(listed[j]->amount()));
        }
    }
    // The flow does not accept a tap from the beginning. The loop gives up after 300 steps, and
    // the assertion after it tells that case from success.
    for (int i = 0; i < 300 && !flow->canClick(); ++i)
        g.game.Step(1);
    ASSERT_TRUE(flow->canClick());
    flow->Tap();
    g.game.Step(60);
    EXPECT_FALSE(celebration->isOpen());
    EXPECT_EQ(g.ui().currentScreen(), screen);
    EXPECT_EQ(spends, 1) << "the start price once";
    EXPECT_EQ(gains.size(), rewards) << "the rewards once";
    EXPECT_TRUE(g.Slot(1).onCooldown());

    // The same after a restart over the same files.
    const int balance = g.wallet().GetCurrencyAmount(*price.type());
    // Balance and name are copied as plain values because the restart builds new currency objects,
    // and the old pointer would no longer identify the kind.
    const std::string kind = price.type()->name();
    ASSERT_TRUE(g.save().Save());
    // The subscriptions are released before the restart, since they belong to the wallet of the
    // game that is about to go.
    spent = {};
    gained = {};
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_TRUE(g.Slot(1).onCooldown());
    // Nothing is left to claim, so the rewards can't be collected a second time from the restored
    // state.
    EXPECT_FALSE(g.missions().canClaimMission());
    Economy::CurrencyParameters* currency = nullptr;
    // Looks up the new game's currency by the name kept from the old one; it stays null if no name
    // matches.
    for (const auto& [id, parameters] : Economy::CurrencyParameters::allCurrencies())
        if (parameters->name() == kind) currency = parameters.get();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(g.wallet().GetCurrencyAmount(*currency), balance) << "the new game's " << kind;
}

// Finish now in the running game: one spend of the price of the time left,
// and a kill before the next save gives back the currency and the running
// mission.
TEST(MissionScreenStartup, AFinishNowIsOneSpendAndAKillBeforeTheSaveUndoesIt) {
    ScreenGame g("mission-finish-now");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    g.UnlockMissions();
    g.Character("CharNilo").Unlock();
    g.game.Step(2);
    g.PutHourMissionIntoSlot(1);
    ASSERT_TRUE(g.save().Save());
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    // The assignee goes straight into the slot and the mission is started through the service, as
    // the start popup is not the subject here.
    g.Slot(1).pendingAssignees()[0] = &g.Character("CharNilo");
    ASSERT_TRUE(g.missions().TryStartMission(g.Slot(1)));
    g.Pass(TimeSpan::FromMinutes(5)); // 55 minutes left: 6 at 1 per 10
    g.game.Step(5);

    g.inProgress().Show({g.missions().currentMissions()[1]});
    g.game.Step(30);
    ASSERT_TRUE(g.ui().IsPopupShown(g.inProgress().internalCallbacks()));
    const Economy::CurrencyItem price = g.inProgress()._finishButton->finishCost();
    // 55 minutes are five and a half blocks of ten, and the half counts as a full one: 6. Slightly
    // less than 55 minutes gives the same price.
    ASSERT_EQ(price.count(), 6);
    g.wallet().Earn("Test", {price});
    // This save is the state the restart must return to: the mission running with about 55 minutes
    // left and the granted 6 still in the wallet. It has to come after the grant and before the
    // purchase.
    ASSERT_TRUE(g.save().Save());
    const int before = g.wallet().GetCurrencyAmount(*price.type());
    const std::string kind = price.type()->name();
    int spends = 0;
    auto spent = g.wallet().onCurrencySpent().Subscribe([&spends](const Economy::CurrencyItem&) { ++spends; });
    // The popup was already open when the currency arrived, so its cost display is refreshed
    // before the button is pressed.
    g.inProgress().RefreshFinishCost();
    g.inProgress()._finishButton->OnButtonPressed();
    g.game.Step(30);
    EXPECT_EQ(spends, 1);
    EXPECT_EQ(g.wallet().GetCurrencyAmount(*price.type()), before - 6);
    EXPECT_LE(g.Slot(1).timeRemaining(), TimeSpan::Zero);
    EXPECT_FALSE(g.ui().IsPopupShown(g.inProgress().internalCallbacks()));

    spent = {};
    // The test calls no Save between the purchase and this restart. A balance of 10 at the save
    // would be 4 after the purchase and must be 10 again here.
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_TRUE(g.Slot(1).hasBeenStarted());
    // A finish that had survived would leave nothing remaining. The bound of 50 leaves about five
    // minutes of room below the 55 that were saved.
    EXPECT_GT(g.Slot(1).timeRemaining(), TimeSpan::FromMinutes(50)) << "running again";
    Economy::CurrencyParameters* currency = nullptr;
    for (const auto& [id, parameters] : Economy::CurrencyParameters::allCurrencies())
        if (parameters->name() == kind) currency = parameters.get();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(g.wallet().GetCurrencyAmount(*currency), before) << "the price back";
}

} // namespace
} // namespace Vellgate::Tests::MissionScreenFlow
