// The single blueprint flows play only on their own reward kind: any other
// kind logs its error once and the popup skips the flow and closes.
#include "onboarding/celebrations/BlueprintCelebrationFlow.h"

#include "CelebrationFixture.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/RobotBlueprintLootParameters.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;

namespace {

// A failing row's trace prints the kind as a number: 0 is Currency, 1 is RobotBlueprint and 2 is
// Other.
enum class KindOf { Currency, RobotBlueprint, Other };

class BlueprintCelebrationFlowTest : public CelebrationFixture {
protected:
    // Collects errors under the tag Celebration. The base fixture gathers those tagged
    // CelebrationPopup in its own list, so a line the popup logs is not counted here as a flow's.
    BlueprintCelebrationFlowTest() {
        flowErrors = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level >= Core::Logging::LogLevel::Error && tag == "Celebration")
                    celebrationErrors.push_back(std::string(message));
            });
    }
    template <class F>
    F* Template() {
        Engine::SceneObject* object =
            Engine::SceneManager::active()->CreateTemplate("Blueprint", std::make_unique<Engine::RectTransform>());
        return object->AddComponent<F>();
    }
    // The fixture's kinds list owns the object, so the returned pointer stays good when a later
    // row grows the list: growth moves the unique_ptrs, not what they point to.
    Economy::LootParameters* Make(KindOf kind) {
        std::unique_ptr<Economy::LootParameters> made;
        if (kind == KindOf::Currency) made = std::make_unique<Economy::CurrencyLootParameters>();
        else if (kind == KindOf::RobotBlueprint) made = std::make_unique<Economy::RobotBlueprintLootParameters>();
        else made = std::make_unique<PlainKind>();
        // The test looks for this name in the logged error, to show that the message tells which
        // reward was wrong.
        made->setName("BlueprintReward");
        kinds.push_back(std::move(made));
        return kinds.back().get();
    }

    std::vector<std::string> celebrationErrors;
    Engine::Subscription flowErrors;
};

TEST_F(BlueprintCelebrationFlowTest, EachFlowPlaysOnlyOnItsOwnKindAndLogsAnyOther) {
    struct Row {
        bool robotFlow;
        KindOf kind;
        const char* error; // null: the flow plays
    };
    for (const Row& row : {
             Row{false, KindOf::Currency, nullptr},
             Row{false, KindOf::RobotBlueprint, nullptr},
             Row{false, KindOf::Other, BlueprintCelebrationFlow::NotCurrencyError},
             Row{true, KindOf::RobotBlueprint, nullptr},
             Row{true, KindOf::Currency, RobotBlueprintCelebrationFlow::NotRobotBlueprintError},
         }) {
        SCOPED_TRACE(std::string(row.robotFlow ? "robot blueprint flow, kind " : "blueprint flow, kind ") +
                     std::to_string(static_cast<int>(row.kind)));
        celebrationErrors.clear();
        int dismissed = 0;
        AbstractCelebrationFlowBase* flow =
            row.robotFlow ? static_cast<AbstractCelebrationFlowBase*>(Template<RobotBlueprintCelebrationFlow>())
                          : Template<BlueprintCelebrationFlow>();
        CelebrationPopup::Payload payload{{Entry(Make(row.kind))}, false, [&] { ++dismissed; }};
        // Forcing the flow sets aside whatever the kind would choose, so a row can pair a flow
        // with a kind that is not its own.
        payload.forceFlow = flow;
        popup->Open(*ui, payload);
        Frames(2);
        if (!row.error) {
            EXPECT_TRUE(celebrationErrors.empty());
            // Serves the robot row too, as the cast also succeeds for a class derived from
            // BlueprintCelebrationFlow.
            ASSERT_NE(dynamic_cast<BlueprintCelebrationFlow*>(popup->currentFlow()), nullptr) << "plays";
            popup->Dismiss();
        } else {
            ASSERT_EQ(celebrationErrors.size(), 1u);
            // rfind from position 0 can match at the start of the string alone, so this asks
            // whether the message begins with the constant.
            EXPECT_EQ(celebrationErrors[0].rfind(row.error, 0), 0u) << celebrationErrors[0];
            EXPECT_NE(celebrationErrors[0].find("BlueprintReward"), std::string::npos) << celebrationErrors[0];
            EXPECT_FALSE(popup->isOpen()) << "skipped, and the popup closed";
        }
        // One dismissal on either path: from the call above when the flow plays, from the popup's
        // own closing when it is skipped.
        EXPECT_EQ(dismissed, 1);
    }
}

} // namespace
