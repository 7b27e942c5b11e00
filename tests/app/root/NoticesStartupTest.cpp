// The menu's notices through the real composition root: a robot notice
// queued by name shows over the main screen with the robot's name and
// hides again; a spend in the menu drops chips into the piggy bank and its
// side counter slides in, counts up to the bank's chips (flown from the
// pressed spend button) and hides; the talent slide-in counts its points
// up and ends; the frame-rate benchmark's notice shows as the debug
// slide-in; the evolution celebration runs its colour's evolution stats
// flow under its container (only the latest stays; headline, tap text and
// the panel on the assignee, taps counted from 3.7 s), plays the rank-up
// sound of the assignee's kind, holds the daily goals' notice back while
// it is on top and closes when the flow ends, and closes at once, with an
// error, for a colour without a flow.

#include "StartupHarness.h"
#include "ViewsFlow.h"
#include "app/root/Service.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "crew/IRobotData.h"
#include "crew/IRobotService.h"
#include "crew/RobotParameters.h"
#include "crew/robots/RobotParameterStore.h"
#include "debug/FpsBenchmarkManager.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/DailyGoalsService.h"
#include "economy/IDailyGoalsService.h"
#include "economy/Wallet.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "hideout/ColorAffinity.h"
#include "liveops/progression/IPiggyBankService.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "ui/core/IUISound.h"
#include "ui/core/PopupResources.h"
#include "ui/core/SlideInResources.h"
#include "ui/core/UISlider.h"
#include "ui/core/UISystem.h"
#include "ui/menu/DebugSlideIn.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/PiggyBankSideSlideIn.h"
#include "ui/menu/RobotAddedSlideIn.h"
#include "ui/menu/SlideInRegistry.h"
#include "ui/menu/TalentPointSlideIn.h"
#include "ui/menu/robots/AssigneeEvolutionCelebrationPopup.h"
#include "ui/presentation/assignees/AssigneeEvolutionStatsFlow.h"
#include "ui/presentation/assignees/AssigneeStatsModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using UI::Menu::Robots::AssigneeEvolutionCelebrationPopup;

std::vector<std::string> played;

class RecordedSound final : public UI::Core::IUISound {
public:
    explicit RecordedSound(std::string name) : _name(std::move(name)) {}
    void Play() override { played.push_back(_name); }

private:
    std::string _name;
};

template <class T>
std::shared_ptr<const Crew::IAssigneeStats> NotOwned(T& stats) {
    return std::shared_ptr<const Crew::IAssigneeStats>(&stats, [](const Crew::IAssigneeStats*) {});
}

TEST(NoticesStartup, TheMenuShowsTheRobotNoticeTheTalentCountUpAndTheEvolutionCelebration) {
    played.clear();
    ViewsFlow flow("notices");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&] { return flow.MainScreenInFront(); }, 300));
    UI::Core::IUISystem& ui = flow.Ui();
    auto* system = dynamic_cast<UI::Core::UISystem*>(&ui);
    ASSERT_NE(system, nullptr);
    system->SetSoundFactory([](const std::string& name) { return std::make_unique<RecordedSound>(name); });

    // A robot notice, queued by name as the research room does.
    Crew::RobotParameters* robot = Service::Get<Crew::Robots::RobotParameterStore>()->GetParametersFor("RobotSpark");
    ASSERT_NE(robot, nullptr);
    Service::Get<UI::Menu::SlideInRegistry>()->Enqueue(UI::Menu::RobotAddedSlideIn::Name,
                                                       UI::Menu::RobotAddedSlideIn::Payload{robot});
    auto& notice = ui.slideins().Get<UI::Menu::RobotAddedSlideIn>(UI::Menu::RobotAddedSlideIn::Name);
    ASSERT_TRUE(flow.StepUntil([&] { return notice.sceneObject()->activeInHierarchy(); }, 10));
    ASSERT_NE(notice._robotNameLabel, nullptr);
    EXPECT_EQ(notice._robotNameLabel->text(), robot->displayName() + " joined your crew!");
    EXPECT_TRUE(flow.MainScreenInFront()) << "over the main screen";
    EXPECT_TRUE(flow.StepUntil([&] { return !system->showingSlideIns(); }, 400)) << "in, 2 s, out and 2 s";

    // Chips dropped by a spend in the menu, counted on the bank's side counter.
    auto* piggyCounter =
        ui.currentScreen()->sceneObject()->GetComponentInChildren<UI::Menu::PiggyBankSideSlideIn>(true);
    ASSERT_NE(piggyCounter, nullptr);
    EXPECT_FALSE(piggyCounter->sceneObject()->activeSelf()) << "hidden until chips drop";
    auto wallet = Service::Get<Economy::Wallet>();
    auto* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
    wallet->Earn("Test", {Economy::CurrencyItem(coins, 1000)});
    auto bank = Service::Get<LiveOps::Progression::IPiggyBankService>();
    bank->OnSpendCurrencyButtonPressed({120.0f, 340.0f, 0.0f});
    Engine::RectTransform* flights = piggyCounter->_pickupNotificationPayload.transitionParent;
    ASSERT_NE(flights, nullptr);
    EXPECT_EQ(flights->position(), Engine::Vector3(120.0f, 340.0f, 0.0f)) << "the chips fly from the pressed button";
    ASSERT_TRUE(wallet->TrySpend("Test", "thing", {Economy::CurrencyItem(coins, 500)}));
    const int chips = bank->GetPayoutAmount();
    ASSERT_GT(chips, 0);
    EXPECT_TRUE(piggyCounter->sceneObject()->activeSelf());
    Engine::Label* chipCount = piggyCounter->_pickupNotificationPayload.amountLabel;
    ASSERT_NE(chipCount, nullptr);
    EXPECT_TRUE(flow.StepUntil([&] { return chipCount->text() == std::to_string(chips); }, 120));
    EXPECT_TRUE(flow.StepUntil([&] { return !piggyCounter->sceneObject()->activeSelf(); }, 300)) << "hidden again";

    // The talent points' count-up.
    auto& talent = ui.slideins().Get<UI::Menu::TalentPointSlideIn>("talentPointSlideIn");
    bool ended = false;
    talent.Enqueue({0, 3, "Icons/TalentPoints", nullptr, [&ended] { ended = true; }});
    ASSERT_TRUE(flow.StepUntil([&] { return ended; }, 600));
    ASSERT_NE(talent._pointSlider, nullptr);
    EXPECT_EQ(talent._pointSlider->_currentValueLabel->text(), "3");

    // The frame-rate benchmark's user notice, as the debug slide-in.
    ASSERT_TRUE(flow.StepUntil([&] { return !system->showingSlideIns(); }, 400));
    Service::Get<Debug::FpsBenchmarkManager>()->NotifyUser("Connectivity", "Checking.. Please wait.");
    auto& debugNotice = ui.slideins().Get<UI::Menu::DebugSlideIn>("debugSlideIn");
    ASSERT_TRUE(flow.StepUntil([&] { return debugNotice.sceneObject()->activeInHierarchy(); }, 10));
    ASSERT_NE(debugNotice._title, nullptr);
    EXPECT_EQ(debugNotice._title->text(), "Connectivity");
    EXPECT_EQ(debugNotice._description->text(), "Checking.. Please wait.");
    EXPECT_TRUE(flow.StepUntil([&] { return !system->showingSlideIns(); }, 400));

    // The evolution celebration plays the colour's own stats flow: the
    // headline and the panel on the old stats, taps counted from 3.7 s.
    Crew::IRobotData& spark = Service::Get<Crew::IRobotService>()->GetRobot("RobotSpark");
    Crew::CharacterData& nilo = Service::Get<Crew::ICharacterDataService>()->Get("CharNilo");
    std::vector<Hideout::ColorAffinity*> colours;
    for (const Crew::IAssigneeStats* stats :
         {static_cast<const Crew::IAssigneeStats*>(&spark), static_cast<const Crew::IAssigneeStats*>(&nilo)}) {
        ASSERT_NE(stats->colorAffinity(), nullptr) << stats->id();
        colours.push_back(const_cast<Hideout::ColorAffinity*>(stats->colorAffinity()));
    }
    auto& popup = ui.popups().Get<AssigneeEvolutionCelebrationPopup>("assigneeEvolutionCelebrationPopup");
    auto goals = std::dynamic_pointer_cast<Economy::DailyGoalsService>(Service::Get<Economy::IDailyGoalsService>());
    ASSERT_NE(goals, nullptr);
    struct Row {
        std::shared_ptr<const Crew::IAssigneeStats> assignee;
        const char* sound;
        bool withNotice;
    };
    for (const Row& row : {Row{NotOwned(spark), "RobotRankUp", true}, Row{NotOwned(nilo), "CharacterRankUp", false}}) {
        SCOPED_TRACE(row.sound);
        played.clear();
        popup.Show({row.assignee, row.assignee});
        ASSERT_TRUE(flow.StepUntil([&] { return ui.currentPopup() == &popup && popup.flowInstance(); }, 120));
        auto* stats = dynamic_cast<UI::Presentation::AssigneeEvolutionStatsFlow*>(popup.flowInstance());
        ASSERT_NE(stats, nullptr) << "the colour's evolution stats flow";
        ASSERT_TRUE(flow.StepUntil([&] { return stats->_statsGroup->alpha() == 0.0f; }, 120)) << "started";
        const float shown = Engine::Time::time();
        ASSERT_NE(stats->_headlineText, nullptr);
        EXPECT_EQ(stats->_headlineText->text(), "Evolved!");
        EXPECT_EQ(stats->_tapToContinueText->text(), "Tap to continue");
        EXPECT_EQ(stats->_assigneeStatsModule->_characterNameText->text(), row.assignee->displayName());
        EXPECT_EQ(popup._flowContainer->childCount(), 1) << "only the latest flow";
        EXPECT_NE(std::find(played.begin(), played.end(), row.sound), played.end());
        // The daily goals' notice waits while the celebration is on top, then a second more.
        int announcedAt = -1;
        Engine::Subscription announced =
            Service::Get<UI::Menu::SlideInRegistry>()->enqueued().Subscribe([&](const std::string& name) {
                if (name == "dailyGoalCompletedSlideIn") announcedAt = Engine::Time::frameCount();
            });
        if (row.withNotice) {
            goals->Debug_ShowSlideIn();
            flow.Step(60);
            EXPECT_EQ(announcedAt, -1) << "held back while the celebration is on top";
            EXPECT_FALSE(system->showingSlideIns());
        } else {
            flow.Step(60);
        }
        popup.flowInstance()->Tap();
        flow.Step(2);
        EXPECT_EQ(ui.currentPopup(), &popup) << "a tap before 3.7 s is lost";
        ASSERT_TRUE(flow.StepUntil([&] { return stats->canTap(); }, 300));
        EXPECT_NEAR(Engine::Time::time() - shown, 3.7f, 0.1f);
        stats->Tap();
        EXPECT_TRUE(flow.StepUntil([&] { return !ui.IsPopupActive(); }, 120)) << "closed when the flow ended";
        if (!row.withNotice) continue;
        const int closedAt = Engine::Time::frameCount();
        ASSERT_TRUE(flow.StepUntil([&] { return announcedAt >= 0; }, 180));
        EXPECT_GE(announcedAt - closedAt, 59);
        EXPECT_TRUE(flow.StepUntil([&] { return system->showingSlideIns(); }, 10)) << "shown once let through";
        EXPECT_TRUE(flow.StepUntil([&] { return !system->showingSlideIns(); }, 400));
    }

    // A colour without a flow: an error, and the popup closes at once.
    std::vector<Onboarding::AbstractCelebrationFlowBase*> own;
    for (Hideout::ColorAffinity* colour : colours) {
        own.push_back(colour->evolutionStatsFlow);
        colour->evolutionStatsFlow = nullptr;
    }
    std::vector<std::string> errors;
    auto logged = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) errors.push_back(message);
        });
    popup.Show({NotOwned(spark), NotOwned(spark)});
    EXPECT_TRUE(flow.StepUntil([&] { return !errors.empty(); }, 120));
    EXPECT_TRUE(flow.StepUntil([&] { return !ui.IsPopupActive(); }, 120));
    EXPECT_EQ(popup._flowContainer->childCount(), 0);
    EXPECT_FALSE(errors.empty());
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i]->evolutionStatsFlow = own[i];
}

} // namespace
} // namespace Vellgate::Tests
