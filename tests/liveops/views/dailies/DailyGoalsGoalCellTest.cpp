// A goal cell's title in each of its looks: the goal's description, or
// the goal's id when the description is empty.

#include "liveops/views/dailies/DailyGoalsGoalCell.h"

#include "economy/DailyGoalsObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "economy/records/DailyGoalsProgress.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vellgate::Tests {
namespace {

using LiveOps::Views::Dailies::DailyGoalsGoalCell;
using State = Economy::DailyGoalsObjective::State;

// The least a concrete factory needs: an analytics id and an objective of the base class, so the
// state under test comes from the base class's own rules and not from a special goal.
class PlainGoal : public Economy::DailyGoalsObjectiveFactory {
public:
    std::string missionAnalyticsId() const override { return "plain"; }

protected:
    std::shared_ptr<Economy::DailyGoalsObjective> CreateObjective(Economy::DailyGoalsProgress& progress) override {
        // The objective is built from references to this factory and the progress record. The test
        // declares both before the objective, so they are destroyed after it.
        return std::make_shared<Economy::DailyGoalsObjective>(*this, progress);
    }
};

// The state is the one the progress and claim should lead to, and it also selects the label to
// read. The title is the text expected in that label.
struct TitleCase {
    const char* name;
    const char* descriptionKey;
    int progress;
    bool claimed;
    State state;
    const char* title;
};

class DailyGoalsGoalCellTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(DailyGoalsGoalCellTitle, IsTheDescriptionOrElseTheId) {
    const TitleCase& c = GetParam();
    // The runtime is declared ahead of the scene objects and so is there for the whole of their
    // use.
    Engine::Runtime runtime;
    PlainGoal factory;
    factory.setName("CollectCoins");
    // With 3 required, progress 1 is in progress, progress 3 is claimable, and progress 3 with the
    // claim made is completed. The same 3 fills the {0} of the description, giving "Collect 3
    // coins".
    factory._requiredProgress = 3;
    factory._displayDescriptionKeyPlural = Localization::StringIDKey(c.descriptionKey);
    Economy::DailyGoalsProgress progress;
    progress.progress = c.progress;
    progress.claimed = c.claimed;
    auto objective = factory.Create(progress);
    // This stops the case at once if the state is off, since the lookup further down would then
    // read the wrong label.
    ASSERT_EQ(objective->state(), c.state);

    Engine::SceneObject* root = Engine::SceneObject::Create("GoalCell");
    auto* cell = root->AddComponent<DailyGoalsGoalCell>();
    const auto labelAt = [root](const char* name) {
        return Engine::SceneObject::Create(name, root->transform())->AddComponent<Engine::Label>();
    };
    // All three labels are in place before Init, which is the call expected to write the title.
    cell->_inprogressTitle = labelAt("InProgress");
    cell->_claimableTitle = labelAt("Claimable");
    cell->_completedTitle = labelAt("Completed");
    cell->Init(objective, nullptr);

    // Only the label belonging to the state is read; the texts of the other two are left
    // unchecked.
    Engine::Label* shown = c.state == State::InProgress  ? cell->_inprogressTitle
                           : c.state == State::Claimable ? cell->_claimableTitle
                                                         : cell->_completedTitle;
    EXPECT_EQ(shown->text(), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, DailyGoalsGoalCellTitle,
    testing::Values(TitleCase{"InProgressWithoutDescription", "", 1, false, State::InProgress, "CollectCoins"},
                    TitleCase{"ClaimableWithoutDescription", "", 3, false, State::Claimable, "CollectCoins"},
                    TitleCase{"CompletedWithoutDescription", "", 3, true, State::Completed, "CollectCoins"},
                    TitleCase{"WithDescription", "Collect {0} coins", 1, false, State::InProgress, "Collect 3 coins"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vellgate::Tests
