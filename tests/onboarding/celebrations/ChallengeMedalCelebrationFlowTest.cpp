// The medal flow takes only a medal entry: any other is refused with its
// message, and the popup drops it and shows the rest.
#include "onboarding/celebrations/ChallengeMedalCelebrationFlow.h"

#include "CelebrationFixture.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;

namespace {

class ChallengeMedalCelebrationFlowTest : public CelebrationFixture {};

TEST_F(ChallengeMedalCelebrationFlowTest, AnEntryOfAnotherTypeIsRefusedAndThePopupShowsTheRest) {
    Engine::SceneObject* object =
        Engine::SceneManager::active()->CreateTemplate("Medal", std::make_unique<Engine::RectTransform>());
    CelebratedKind* medal = Kind("Gold", object->AddComponent<ChallengeMedalCelebrationFlow>());
    CelebratedKind* next = Kind("Next", Flow("next"));
    popup->Open(*ui, {{Entry(medal), Entry(next)}, false, nullptr});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Value must be a ChallengeMedalPresentationObject"), std::string::npos) << errors[0];
    EXPECT_EQ(FlowTags(), std::vector<std::string>{"next"}) << "only the good entry is kept";
    popup->Dismiss();
}

} // namespace
