// The robot flow's button is armed at Init: a press before Flow starts is
// remembered and the flow ends as soon as it starts; a reward that is not a
// robot logs its error and is not shown.

#include "ui/presentation/assignees/RobotCelebrationFlow.h"

#include "AssigneeElementsFixture.h"
#include "crew/RobotParameters.h"
#include "economy/Loot.h"
#include "economy/RobotLootParameters.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"

namespace Vellgate::UI::Presentation::Testing {
namespace {

// Builds one flow with its continue button and steps the flow's routine by hand, without a frame
// loop. Entry wraps a reward kind into the object that Init and ShouldShow take. A test has to
// call Init before it presses the button, asks ShouldShow or starts Flow; MoveNext then tells
// whether the routine is still waiting.
class RobotCelebrationFlowTest : public AssigneeElementsFixture {
protected:
    RobotCelebrationFlowTest() {
        Engine::SceneObject* root = Object("Flow");
        flow = root->AddComponent<RobotCelebrationFlow>();
        flow->_tapToContinueButton = Object("Continue", root->transform())->AddComponent<Engine::Button>();
        robotKind = Economy::RobotLootParameters::Create(nullptr, &robot);
    }
    static std::shared_ptr<Onboarding::PresentationObject> Entry(Economy::LootParameters* kind) {
        return std::make_shared<Onboarding::PresentationObject>(std::make_shared<const Economy::Loot>(kind, 1));
    }

    RobotCelebrationFlow* flow = nullptr;
    // Declared before robotKind, which is created with its address, so it is destroyed after it.
    Crew::RobotParameters robot;
    std::shared_ptr<Economy::RobotLootParameters> robotKind;
};

TEST_F(RobotCelebrationFlowTest, APressBeforeTheFlowStartsIsRememberedAndEndsItAtOnce) {
    const auto entry = Entry(robotKind.get());
    flow->Init(entry);
    EXPECT_TRUE(flow->ShouldShow(*entry));
    flow->_tapToContinueButton->Click();
    EXPECT_TRUE(flow->continued());
    Engine::Routine routine = flow->Flow();
    EXPECT_FALSE(routine.MoveNext()) << "ends as soon as it starts";

    // The same entry is used again, so the only thing that can make the second Flow wait is that
    // Init dropped the remembered press.
    flow->Init(entry);
    EXPECT_FALSE(flow->continued()) << "a new showing starts unpressed";
    Engine::Routine waiting = flow->Flow();
    EXPECT_TRUE(waiting.MoveNext()) << "waits for the button";
}

TEST_F(RobotCelebrationFlowTest, ARewardThatIsNotARobotLogsAndIsNotShown) {
    Economy::LootParameters other;
    other.setName("CoinsReward");
    const auto entry = Entry(&other);
    // Lines logged while the scene was built must not count; from here on the error may come from
    // Init or from ShouldShow.
    journal.clear();
    flow->Init(entry);
    EXPECT_FALSE(flow->ShouldShow(*entry));
    bool found = false;
    for (const std::string& line : journal)
        found = found || line.find("Reward is not Robot, check the flow set on: CoinsReward") != std::string::npos;
    EXPECT_TRUE(found) << ::testing::PrintToString(journal);
}

} // namespace
} // namespace Vellgate::UI::Presentation::Testing
