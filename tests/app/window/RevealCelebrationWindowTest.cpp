// The new-item reveal in the offscreen window, through the real
// composition root: a journey area shown with the new-item flow from
// content, its headline, unlock-type line and flavour drawn, against its
// reference picture; one tap then ends it.
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "RoomScreenWindowTest.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/assets/Resources.h"
#include "engine/text/Label.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "onboarding/celebrations/NewItemCelebrationFlow.h"
#include "ui/core/IUISystem.h"

#include <gtest/gtest.h>

namespace RevealCelebrationWindow {

using Vellgate::Tests::DrawnTexts;
using Vellgate::Tests::ViewsFlow;

class RevealCelebrationWindowTest : public Vellgate::Tests::RoomScreenWindowTest {};

TEST_F(RevealCelebrationWindowTest, ANewItemIsRevealedWithItsTexts) {
    ViewsFlow flow("reveal-celebration-window");
    ASSERT_TRUE(StartToTheMenu(flow));
    Engine::SceneObject* flowTemplate =
        Engine::Resources::current().LoadTemplate("Onboarding/Celebrations/NewItemCelebrationFlow");
    ASSERT_NE(flowTemplate, nullptr);
    auto* newItem = flowTemplate->GetComponent<Vellgate::Onboarding::NewItemCelebrationFlow>();
    ASSERT_NE(newItem, nullptr);
    const auto kind = Engine::Resources::current().Load<Vellgate::Economy::LootParameters>("Economy/Loot/MainZones");
    auto* celebration =
        dynamic_cast<Vellgate::Onboarding::CelebrationPopup*>(flow.Ui().popups().TryGetBound("celebrationPopup"));
    ASSERT_NE(celebration, nullptr);
    Vellgate::Onboarding::CelebrationPopup::Payload payload{
        {std::make_shared<Vellgate::Onboarding::PresentationObject>(
            std::make_shared<const Vellgate::Economy::Loot>(kind.get(), 1))},
        false};
    payload.forceFlow = newItem;
    celebration->Open(flow.Ui(), payload);
    Vellgate::Onboarding::NewItemCelebrationFlow* shown = nullptr;
    ASSERT_TRUE(flow.StepUntil(
        [&] {
            shown = dynamic_cast<Vellgate::Onboarding::NewItemCelebrationFlow*>(celebration->currentFlow());
            return shown && shown->canTap();
        },
        600));
    flow.Step(20);
    EXPECT_TRUE(Matches("reveal_new_item.png")) << "headline, unlock type, flavour and tap line";
    EXPECT_EQ(shown->_headlineText->text(), "Downtown");
    const std::vector<std::string> texts = DrawnTexts();
    EXPECT_TRUE(Drawn(texts, "Downtown"));
    EXPECT_TRUE(Drawn(texts, "New item"));
    EXPECT_TRUE(Drawn(texts, "Tap to continue"));
    if (!shown->_flavorText->text().empty()) {
        EXPECT_TRUE(Drawn(texts, shown->_flavorText->text())) << shown->_flavorText->text();
    }
    shown->OnTapped();
    ASSERT_TRUE(flow.StepUntil([&] { return !celebration->isOpen(); }, 240)) << "one tap ends it";
    pipeline.reset();
}

} // namespace RevealCelebrationWindow
