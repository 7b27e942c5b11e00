// The research screen and its selection popup in the running game, reached
// from the hideout page's research room button: the four states with their
// elements, the popup's cells (reverse order, the locked, away and
// unaffordable rows), a start refused for currency or for the crew, a
// start paid once, the progress and finish price on the trusted clock (a
// device clock a day ahead finishes nothing, a research running on across
// a restart), the finished transition, the back key in each state, the
// claim paid once across a kill, and the finish bought once with its
// "ResearchDone" report after an assignee's busy panel led back to it.

#include "AnalyticsJournal.h"
#include "ViewsFlow.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/CharacterData.h"
#include "crew/CharacterState.h"
#include "crew/ICharacterDataService.h"
#include "crew/robots/RobotService.h"
#include "economy/CurrencyParameters.h"
#include "economy/Loot.h"
#include "economy/UnlockCharacterLootParameters.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/assets/Resources.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/VirtualClock.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "hideout/MissionRoom.h"
#include "hideout/ResearchRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/hideout/HideoutRoomButton.h"
#include "ui/menu/research/ResearchCell.h"
#include "ui/menu/research/ResearchScreen.h"
#include "ui/menu/research/ResearchSelectionPopup.h"
#include "ui/presentation/OnboardingDialogBox.h"
#include "ui/presentation/assignees/AssigneeBusyPanel.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests::ResearchScreenFlow {
namespace {

using App::Root::Service;
using Engine::DateTime;
using Engine::TimeSpan;
using UI::Menu::Research::ResearchCell;
using UI::Menu::Research::ResearchScreen;
using UI::Menu::Research::ResearchSelectionPopup;
using State = ResearchScreen::State;

// The states that show each element.
const std::vector<std::pair<std::string, std::vector<State>>> ShownIn = {
    {"topHeaderBackdrop", {State::Selected, State::Started}},
    {"topHeader", {State::Selected, State::Started}},
    {"topDescription", {State::Selected, State::Started}},
    {"researchingCharacter", {State::Selected, State::Started}},
    {"rarityLabel", {State::Selected, State::Started}},
    {"rarityStarContainer", {State::Selected, State::Started}},
    {"infoBarParent", {State::Selected, State::Started}},
    {"topProgress", {State::Started, State::Finished}},
    {"topInactiveProgress", {State::Empty, State::Selected}},
    {"bottomArea", {State::Empty, State::Selected, State::Started}},
    {"bottomHeader", {State::Empty}},
    {"bottomDescription", {State::Empty}},
    {"bottomWideDescription", {State::Selected}},
    {"cancelButton", {State::Selected}},
    {"infoCellContent", {State::Selected}},
    {"researchButton", {State::Empty, State::Selected}},
    {"purchaseFinishResearchButton", {State::Started}},
    {"remainingTimeCell", {State::Started}},
    {"revealButton", {State::Finished}},
    {"finishedHeader", {State::Finished}},
    {"finishedTapToReveal", {State::Finished}},
};

struct ResearchScreenGame {
    explicit ResearchScreenGame(const char* name) : flow(name) {
        flow.harness.settings.deviceClock = clock;
        flow.harness.settings.analyticsJournal = journal;
    }

    bool Menu() { return flow.harness.StepUntilMenu(600) > 0; }
    void Step(int frames = 1) { flow.Step(frames); }
    void Pass(TimeSpan span) {
        clock->Advance(span);
        flow.harness.realTime += span.totalSeconds();
    }
    UI::Core::IUISystem& ui() { return flow.Ui(); }
    Hideout::ResearchRoom& room() { return *Service::Get<Hideout::ResearchRoom>(); }
    Hideout::ResearchRoom::AssignmentInfo& Slot(std::size_t i) { return *room().GetResearchInfo().at(i); }
    Crew::CharacterData& Character(const char* id) { return Service::Get<Crew::ICharacterDataService>()->Get(id); }
    Economy::Wallet& wallet() { return *Service::Get<Economy::Wallet>(); }
    Persistence::Save::ISaveGame& save() { return *Service::Get<Persistence::Save::ISaveGame>(); }
    ResearchScreen* screen() { return dynamic_cast<ResearchScreen*>(ui().screens().TryGetBound("research")); }
    ResearchSelectionPopup& popup() { return ui().popups().Get<ResearchSelectionPopup>("researchSelectionPopup"); }
    bool PopupShown() { return ui().IsPopupShown(popup().internalCallbacks()); }

    // The hideout and the research room unlocked, Nilo in the crew, the introduction seen unless told.
    void Prepare(bool introductionSeen = true) {
        auto unlocks = Service::Get<Economy::IUnlockService>();
        unlocks->Unlock(*Service::Get<App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
        unlocks->Unlock(room());
        IntroductionKey().setCompleted(introductionSeen);
        Character("CharNilo").Unlock();
    }
    static Onboarding::OnboardingSaveKey& IntroductionKey() {
        return *Engine::Resources::current().Load<Onboarding::OnboardingSaveKey>(
            "Onboarding/ResearchIntroductionOnboarding");
    }
    // From the menu to the hideout page and its research room's button.
    bool OpenFromTheHideoutPage() {
        if (!flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300)) return Fail("no main screen");
        Step(5);
        auto& main = dynamic_cast<UI::Core::IUISystemInternal&>(ui()).mainScreen();
        auto* page = main.GetPage<UI::Menu::HideoutPage>();
        if (!page) return Fail("no hideout page");
        main.navigationButtons()[3]->_button->Click();
        if (!flow.StepUntil([page] { return page->isFocused(); }, 300)) return Fail("the page is not focused");
        Step(70); // the buttons poll their rooms once a second
        if (!page->_researchButton || page->_researchButton->_lockedOverlay->activeSelf())
            return Fail("the research room's button is locked");
        page->_researchButton->_thisButton->Click();
        return flow.StepUntil([this] { return screen() && ui().currentScreen() == screen(); }, 120) ||
               Fail("the research screen is not shown");
    }
    static bool Fail(const char* why) {
        ADD_FAILURE() << why;
        return false;
    }
    // The elements that show, by the screen's own names, against the expected table.
    void ExpectElementsOf(State state) {
        ResearchScreen* s = screen();
        ASSERT_EQ(s->currentState(), state);
        const auto elements = s->VisibilityElements();
        ASSERT_EQ(elements.size(), ShownIn.size());
        for (const auto& row : ShownIn) {
            const auto& [name, states] = row;
            const auto found =
                std::find_if(elements.begin(), elements.end(), [&row](const auto& e) { return e.first == row.first; });
            ASSERT_NE(found, elements.end()) << name;
            ASSERT_NE(found->second, nullptr) << name << " is in the template";
            const bool expected = std::find(states.begin(), states.end(), state) != states.end();
            EXPECT_EQ(found->second->activeSelf(), expected) << name << " in state " << static_cast<int>(state);
        }
    }
    ResearchCell* CellOf(const char* character) {
        for (ResearchCell* cell : popup().researchCells())
            if (cell->assignment()->data().requiredCharacter() == character) return cell;
        return nullptr;
    }
    std::vector<TestSupport::LoggedEvent> Done() const {
        std::vector<TestSupport::LoggedEvent> done;
        for (const TestSupport::LoggedEvent& event : TestSupport::EventSdkEventsOf(*journal))
            if (event.eventId == "ResearchDone") done.push_back(event);
        return done;
    }
    std::string Robots() {
        std::string owned;
        for (Crew::IRobotData* robot : Service::Get<Crew::Robots::RobotService>()->GetRobots())
            if (robot->isUnlocked()) owned += robot->id() + " ";
        return owned;
    }
    int Blueprints() {
        for (const auto& [id, currency] : Economy::CurrencyParameters::allCurrencies())
            if (id == "robotBlueprints") return wallet().GetCurrencyAmount(*currency);
        return -1;
    }

    std::shared_ptr<Engine::VirtualClock> clock = std::make_shared<Engine::VirtualClock>(
        DateTime(2026, 3, 10, 12, 0, 0, Engine::DateTimeKind::Utc), TimeSpan::FromSeconds(100));
    std::shared_ptr<Engine::PlatformJournal> journal = std::make_shared<Engine::PlatformJournal>();
    ViewsFlow flow;
};

TEST(ResearchScreenStartup, AResearchIsChosenStartedOnceAndClaimedOnceAcrossAKill) {
    ResearchScreenGame g("research-screen");
    g.flow.Start();
    ASSERT_TRUE(g.Menu());
    g.Prepare();
    // Nilo at two stars: his research costs the second entry's price.
    Crew::CharacterData& nilo = g.Character("CharNilo");
    nilo.setCharacterState(Crew::CharacterState(true, true, 20));
    ASSERT_TRUE(g.OpenFromTheHideoutPage());
    ResearchScreen* screen = g.screen();
    ASSERT_TRUE(screen->onboardingCompleted());
    g.ExpectElementsOf(State::Empty);
    EXPECT_EQ(screen->_bottomHeader->text(), "Research");
    EXPECT_EQ(screen->_researchButtonText->text(), "Research");

    // The popup: sorted Aria, Nilo, Vesna by the crew list, shown Vesna, Nilo, Aria; Vesna locked.
    screen->_researchButton->Click();
    g.Step(10);
    ASSERT_TRUE(g.PopupShown());
    ASSERT_EQ(g.popup().researchCells().size(), 3u);
    std::vector<std::string> shown(3);
    for (ResearchCell* cell : g.popup().researchCells())
        shown.at(static_cast<std::size_t>(cell->transform()->siblingIndex())) =
            cell->assignment()->data().requiredCharacter();
    EXPECT_EQ(shown, (std::vector<std::string>{"CharVesna", "CharNilo", "CharAria"}));
    ResearchCell* vesna = g.CellOf("CharVesna");
    EXPECT_EQ(vesna->_subTitle->text(), "Unlock Vesna to research");
    EXPECT_TRUE(vesna->_lockedIcon->activeSelf());
    EXPECT_TRUE(vesna->_lockedOverlay->activeSelf());
    EXPECT_FALSE(vesna->tappable());
    ResearchCell* aria = g.CellOf("CharAria");
    EXPECT_EQ(aria->_title->text(), "Red research");
    EXPECT_EQ(aria->_subTitle->text(), "Aria is ready");
    EXPECT_FALSE(aria->_lockedOverlay->activeSelf());
    EXPECT_EQ(aria->_timerLabel->text(), "4h");

    // Chosen: Selected with its texts.
    aria->_cellButton->Click();
    g.Step(10);
    EXPECT_FALSE(g.PopupShown());
    ASSERT_EQ(screen->selectedAssignment(), &g.Slot(0));
    g.ExpectElementsOf(State::Selected);
    EXPECT_EQ(screen->_topHeader->text(), "RED RESEARCH");
    EXPECT_EQ(screen->_topDescription->text(), "Aria is researching");
    EXPECT_EQ(screen->_topInactiveProgress->text(), "?");
    EXPECT_EQ(screen->_rarityLabel->text(), "Robot rarity");
    EXPECT_EQ(screen->_bottomWideDescription->text(), "Aria researches a Red robot of up to <style=\"Star\"></style>.");

    // Refused for currency: the not-enough-currency flow, nothing spent, still Selected.
    int spends = 0;
    std::vector<std::string> sources;
    auto spent = g.wallet().onCurrencySpent().Subscribe([&spends](const Economy::CurrencyItem&) { ++spends; });
    auto changed = g.wallet().onChanged().Subscribe([&sources](const std::string& s) { sources.push_back(s); });
    screen->_researchButton->Click();
    g.Step(10);
    EXPECT_NE(g.ui().currentPopup(), nullptr) << "the not-enough-currency flow";
    EXPECT_EQ(screen->currentState(), State::Selected);
    EXPECT_FALSE(g.Slot(0).isStarted());
    EXPECT_EQ(spends, 0);
    g.ui().CloseCurrentPopup();
    g.Step(10);

    // The back key cancels and reopens the popup. With one research token and 500 coins, Aria's price and not
    // Nilo's (two stars: two tokens, 1,000 coins), the onboarding's arrows point at Aria only.
    g.ui().HandleBackButtonPressed();
    ASSERT_TRUE(g.flow.StepUntil([&g] { return g.PopupShown(); }, 120)) << "cancel reopens the popup";
    EXPECT_EQ(screen->currentState(), State::Empty);
    g.wallet().Earn("Test", g.Slot(0).researchCost());
    g.popup().RefreshCells();
    g.popup().StartCellAnimations();
    EXPECT_TRUE(aria->_animatedArrow->activeSelf());
    ResearchCell* niloCell = g.CellOf("CharNilo");
    EXPECT_TRUE(niloCell->tappable()) << "free but unaffordable: still chosen";
    EXPECT_FALSE(niloCell->_animatedArrow->activeSelf()) << "but no arrow";
    EXPECT_FALSE(vesna->_animatedArrow->activeSelf());
    aria->_cellButton->Click();
    g.Step(10);
    EXPECT_FALSE(g.popup().cellsAnimating()) << "the first choice ends the arrows";
    ASSERT_EQ(screen->currentState(), State::Selected);

    // Refused for the crew (Nilo away, Aria may not leave alone): no popup, still Selected, nothing spent.
    auto assignments = Service::Get<Hideout::Assignments::AssignmentService>();
    ASSERT_TRUE(assignments->TryAssign<Hideout::IResearchAssignee>(nilo, g.Slot(1).assignment(), -1));
    sources.clear();
    screen->_researchButton->Click();
    g.Step(5);
    EXPECT_EQ(g.ui().currentPopup(), nullptr);
    EXPECT_EQ(screen->currentState(), State::Selected);
    EXPECT_EQ(spends, 0);
    assignments->UnassignAllAssignees<Hideout::IResearchAssignee>(g.Slot(1).assignment());

    // A double tap starts once: one spend of the price, Aria away until the claim.
    screen->_researchButton->Click();
    screen->_researchButton->Click();
    g.Step(5);
    EXPECT_EQ(spends, 2) << "the two items of one price";
    EXPECT_EQ(sources, (std::vector<std::string>{"ResearchRoom"}));
    ASSERT_TRUE(g.Slot(0).isStarted());
    EXPECT_TRUE(assignments->IsAssigned(g.Character("CharAria")));
    g.ExpectElementsOf(State::Started);
    EXPECT_EQ(screen->_topProgress->text(), "0%");
    EXPECT_EQ(screen->_purchaseFinishPreText->text(), "Finish");
    EXPECT_EQ(screen->_purchaseFinishPostText->text(), "17") << "4 hours at 100 a day";

    // A device clock a day ahead finishes nothing; the trusted clock counts.
    g.clock->setUtcNow(g.clock->utcNow() + TimeSpan::FromDays(1)); // the wall clock alone, as a player sets it
    g.Step(5);
    EXPECT_EQ(screen->currentState(), State::Started);
    const TimeSpan total = g.Slot(0).totalTime();
    g.Pass(TimeSpan::FromMilliseconds(static_cast<double>(total.totalMilliseconds()) * 0.999));
    g.Step(2);
    EXPECT_EQ(screen->_topProgress->text(), "99%");
    EXPECT_EQ(screen->_purchaseFinishPostText->text(), "10") << "the minimum as the time runs out";

    // Saved and started again: the research runs on across the restart. This game is offline, so the restarted
    // one has only the device clock to go by: the player has put it right first.
    ASSERT_TRUE(g.save().Save());
    g.clock->setUtcNow(g.clock->utcNow() - TimeSpan::FromDays(1));
    spent = {};
    changed = {};
    g.flow.harness.Restart();
    ASSERT_TRUE(g.Menu());
    ASSERT_TRUE(g.OpenFromTheHideoutPage());
    screen = g.screen();
    ASSERT_EQ(screen->selectedAssignment(), &g.Slot(0)) << "the room's active research";
    g.ExpectElementsOf(State::Started);
    EXPECT_EQ(screen->_topProgress->text(), "99%");

    // Past the end: the finished transition, then the reveal claims once.
    g.Pass(TimeSpan::FromMinutes(1));
    g.Step(90);
    g.ExpectElementsOf(State::Finished);
    EXPECT_FALSE(screen->_topProgress->enabled()) << "no progress once finished";
    g.ui().HandleBackButtonPressed();
    ASSERT_TRUE(g.flow.StepUntil([&g] { return g.flow.MainScreenInFront(); }, 300)) << "back from Finished: the menu";
    ASSERT_TRUE(g.OpenFromTheHideoutPage());
    g.ExpectElementsOf(State::Finished);
    ASSERT_TRUE(g.save().Save());
    const std::string robotsBefore = g.Robots();
    const int blueprintsBefore = g.Blueprints();
    screen->_revealButton->Click();
    screen->_revealButton->Click();
    g.Step(10);
    auto celebration = Service::Get<Onboarding::CelebrationPopup>();
    ASSERT_TRUE(celebration->isOpen());
    EXPECT_FALSE(g.Slot(0).isStarted());
    ASSERT_EQ(g.Done().size(), 1u) << "claimed once";
    EXPECT_EQ(g.Done()[0].parameters,
              (std::vector<std::pair<std::string, std::string>>{
                  {"RewardId", "RobotBlueprintsReward"}, {"SpeedUpPaid", "-1"}, {"CharacterUsed", "CharAria"}}));
    EXPECT_EQ(g.Blueprints(), blueprintsBefore + 10) << "one star: no robot within it, the entry's blueprints";
    celebration->Dismiss();
    g.Step(30);
    EXPECT_EQ(screen->currentState(), State::Empty);
    EXPECT_EQ(g.ui().currentScreen(), screen) << "opened from the hideout page, the screen stays";

    g.ui().HandleBackButtonPressed();
    ASSERT_TRUE(g.flow.StepUntil([&g] { return g.flow.MainScreenInFront(); }, 300)) << "back from Empty: the menu";

    // Killed before the save: still pending and nothing paid; after the restart the screen opens on the finished
    // research, whose reveal pays once the save is written.
    spent = {};
    changed = {};
    g.flow.harness.Restart();
    ASSERT_TRUE(g.Menu());
    ASSERT_TRUE(g.Slot(0).isStarted());
    EXPECT_EQ(g.Robots(), robotsBefore);
    EXPECT_EQ(g.Blueprints(), blueprintsBefore);
    ASSERT_TRUE(g.OpenFromTheHideoutPage());
    screen = g.screen();
    EXPECT_EQ(screen->selectedAssignment(), &g.Slot(0)) << "the room's active research";
    g.ExpectElementsOf(State::Finished);
    screen->_revealButton->Click();
    g.Step(10);
    ASSERT_TRUE(Service::Get<Onboarding::CelebrationPopup>()->isOpen());
    Service::Get<Onboarding::CelebrationPopup>()->Dismiss();
    g.Step(30);
    ASSERT_TRUE(g.save().Save());
    g.flow.harness.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_FALSE(g.Slot(0).isStarted());
    EXPECT_EQ(g.Blueprints(), blueprintsBefore + 10) << "paid once";
    EXPECT_FALSE(Service::Get<Hideout::Assignments::AssignmentService>()->IsAssigned(g.Character("CharAria")));
}

TEST(ResearchScreenStartup, AFinishBoughtOnceReportsItsPriceAndAnOnMissionCellCannotBeChosen) {
    ResearchScreenGame g("research-screen-finish");
    g.flow.Start();
    ASSERT_TRUE(g.Menu());
    g.Prepare();
    auto unlocks = Service::Get<Economy::IUnlockService>();
    auto& missionRoom = *Service::Get<Hideout::MissionRoom>();
    unlocks->Unlock(missionRoom);
    missionRoom.RefreshAvailableMissionSlots();
    g.Character("CharVesna").Unlock();
    ASSERT_TRUE(g.OpenFromTheHideoutPage());
    ResearchScreen* screen = g.screen();

    // Nilo on a mission: the away cell with the on-mission subtitle, not tappable.
    auto assignments = Service::Get<Hideout::Assignments::AssignmentService>();
    auto missions = Service::Get<Hideout::Missions::MissionService>();
    ASSERT_FALSE(missions->currentMissions().empty());
    ASSERT_TRUE(
        assignments->TryAssign<Hideout::IMissionAssignee>(g.Character("CharNilo"), *missions->currentMissions()[0], 0));
    g.wallet().Earn("Test", g.Slot(0).researchCost());
    screen->_researchButton->Click();
    g.Step(10);
    ASSERT_TRUE(g.PopupShown());
    ResearchCell* nilo = g.CellOf("CharNilo");
    EXPECT_EQ(nilo->_subTitle->text(), "Nilo is on a mission");
    EXPECT_TRUE(nilo->_awayIcon->activeSelf());
    EXPECT_TRUE(nilo->_awayLabel->sceneObject()->activeSelf());
    EXPECT_EQ(nilo->_awayLabel->text(), "Away");
    EXPECT_FALSE(nilo->tappable());
    EXPECT_TRUE(nilo->_lockedOverlay->activeSelf());

    // Aria started; the finish bought with a double tap: one spend of 17 keys, one claim, its price reported.
    g.CellOf("CharAria")->_cellButton->Click();
    g.Step(10);
    screen->_researchButton->Click();
    g.Step(5);
    ASSERT_EQ(screen->currentState(), State::Started);
    const Economy::CurrencyItem price = g.Slot(0).costToFinishResearch();
    ASSERT_EQ(price.count(), 17);
    const Engine::Color unaffordable = screen->_notEnoughCurrencyColor->value();
    EXPECT_EQ(screen->_purchaseFinishPostText->color(), unaffordable) << "no keys yet";
    g.wallet().Earn("Test", {price});
    g.Step(5);
    EXPECT_EQ(screen->_purchaseFinishPostText->color(), unaffordable) << "the frames change the price, not its colour";
    screen->UpdateView(true);
    EXPECT_EQ(screen->_purchaseFinishPostText->color(), screen->_normalCurrencyColor->value()) << "redrawn";
    const int keys = g.wallet().GetCurrencyAmount(*price.type());

    // Back from Started: the menu. Aria's busy panel leads back to her research, asking for the menu after the claim.
    g.ui().HandleBackButtonPressed();
    ASSERT_TRUE(g.flow.StepUntil([&g] { return g.flow.MainScreenInFront(); }, 300)) << "back from Started: the menu";
    EXPECT_FALSE(screen->returnToMainScreenOnFinish);
    Engine::SceneObject* panelObject = Engine::SceneManager::active()->Instantiate(
        *Engine::Resources::current().LoadTemplate("UI/Crew/AssigneeBusyPanel"),
        std::dynamic_pointer_cast<UI::Core::UISystem>(Service::Get<UI::Core::IUISystem>())->root()->screens());
    auto* busy = panelObject->GetComponent<UI::Presentation::AssigneeBusyPanel>();
    busy->Show(g.Character("CharAria"));
    EXPECT_EQ(busy->assignmentType(), UI::Presentation::AssignmentType::Research);
    busy->_busyButton->_button->Click();
    ASSERT_TRUE(g.flow.StepUntil([&g, screen] { return g.ui().currentScreen() == screen; }, 120))
        << "the busy panel shows the research screen";
    Engine::Object::Destroy(panelObject);
    EXPECT_TRUE(screen->returnToMainScreenOnFinish);
    EXPECT_EQ(screen->currentState(), State::Started);
    screen->_purchaseFinishResearchButton->Click();
    screen->_purchaseFinishResearchButton->Click();
    g.Step(10);
    EXPECT_EQ(g.wallet().GetCurrencyAmount(*price.type()), keys - 17);
    EXPECT_FALSE(g.Slot(0).isStarted());
    ASSERT_EQ(g.Done().size(), 1u);
    EXPECT_EQ(g.Done()[0].parameters[1], (std::pair<std::string, std::string>{"SpeedUpPaid", "17"}));
    auto celebration = Service::Get<Onboarding::CelebrationPopup>();
    ASSERT_TRUE(celebration->isOpen());
    celebration->Dismiss();
    ASSERT_TRUE(g.flow.StepUntil([&g] { return g.flow.MainScreenInFront(); }, 300))
        << "asked by the busy panel, the claim returns to the main screen";
    EXPECT_FALSE(screen->returnToMainScreenOnFinish);
}

// The first visit: the partner's dialog, then the guide's, each waiting for a tap on the background; the
// introduction's key is saved as completed between the last dialog and the end.
TEST(ResearchScreenStartup, TheFirstVisitPlaysTheIntroductionsTwoDialogs) {
    ResearchScreenGame g("research-screen-introduction");
    g.flow.Start();
    ASSERT_TRUE(g.Menu());
    g.Prepare(false);
    ASSERT_TRUE(g.OpenFromTheHideoutPage());
    ASSERT_FALSE(g.screen()->onboardingCompleted());
    UI::Core::UIRoot& root =
        *std::dynamic_pointer_cast<UI::Core::UISystem>(Service::Get<UI::Core::IUISystem>())->root();
    UI::Core::OnboardingReferences& references = *root.onboardingReferences();
    g.Step(120);
    EXPECT_EQ(references.dialogBox()->_text->text(),
              "Here we build robots. Pick a crew member and send them away to research one.");
    const std::string second = "Research takes time, but the robot is worth it. Let's start one!";
    ASSERT_TRUE(g.flow.StepUntil(
        [&] {
            references.backgroundButton()->GetComponent<Engine::Button>()->Click();
            return references.dialogBox()->_text->text() == second;
        },
        600));
    EXPECT_EQ(references.dialogBox()->_text->text(),
              "Research takes time, but the robot is worth it. Let's start one!");
    EXPECT_FALSE(g.screen()->onboardingCompleted());
    ASSERT_TRUE(g.flow.StepUntil(
        [&] {
            references.backgroundButton()->GetComponent<Engine::Button>()->Click();
            return g.screen()->onboardingCompleted();
        },
        600));
}

} // namespace
} // namespace Vellgate::Tests::ResearchScreenFlow
