// The menu's notices through the real composition root: a robot notice
// queued by name shows over the main screen with the robot's name and
// hides again; the talent slide-in counts its points up and ends; the
// evolution celebration runs its colour's evolution stats flow under its
// container (only the latest stays; headline, tap text and the panel on
// the assignee, taps counted from 3.7 s), plays the rank-up sound of the
// assignee's kind and closes when the flow ends, and closes at once, with
// an error, for a colour without a flow.

#include "StartupHarness.h"
#include "ViewsFlow.h"
#include "app/root/Service.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "crew/IRobotData.h"
#include "crew/IRobotService.h"
#include "crew/RobotParameters.h"
#include "crew/robots/RobotParameterStore.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "hideout/ColorAffinity.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "ui/core/IUISound.h"
#include "ui/core/PopupResources.h"
#include "ui/core/SlideInResources.h"
#include "ui/core/UISlider.h"
#include "ui/core/UISystem.h"
#include "ui/menu/MainScreen.h"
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

    // The talent points' count-up.
    auto& talent = ui.slideins().Get<UI::Menu::TalentPointSlideIn>("talentPointSlideIn");
    bool ended = false;
    talent.Enqueue({0, 3, "Icons/TalentPoints", nullptr, [&ended] { ended = true; }});
    ASSERT_TRUE(flow.StepUntil([&] { return ended; }, 600));
    ASSERT_NE(talent._pointSlider, nullptr);
    EXPECT_EQ(talent._pointSlider->_currentValueLabel->text(), "3");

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
    struct Row {
        std::shared_ptr<const Crew::IAssigneeStats> assignee;
        const char* sound;
    };
    for (const Row& row : {Row{NotOwned(spark), "RobotRankUp"}, Row{NotOwned(nilo), "CharacterRankUp"}}) {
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
        flow.Step(60);
        popup.flowInstance()->Tap();
        flow.Step(2);
        EXPECT_EQ(ui.currentPopup(), &popup) << "a tap before 3.7 s is lost";
        ASSERT_TRUE(flow.StepUntil([&] { return stats->canTap(); }, 300));
        EXPECT_NEAR(Engine::Time::time() - shown, 3.7f, 0.1f);
        stats->Tap();
        EXPECT_TRUE(flow.StepUntil([&] { return !ui.IsPopupActive(); }, 120)) << "closed when the flow ended";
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
