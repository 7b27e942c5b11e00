// What the celebration content module shows for an entry: the big icon
// only when the reward has one, one amount element per sub-reward, and
// every animated part hidden until the reveal.
#include "ui/presentation/celebration/CelebrationContentModule.h"

#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/PresentationObject.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/presentation/celebration/CelebrationContentAmount.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vellgate;
using UI::Presentation::CelebrationContentAmount;
using UI::Presentation::CelebrationContentModule;

namespace {

// Takes one module through several rounds of Init, a frame and Cleanup, and reads what each round
// leaves on its elements. The fixture wires the parts by hand, Reward makes loot whose kinds the
// fixture keeps, and AmountTexts reads the amounts back from the layout's children. The cases
// share the module and run in order, so anything left over from one case would show up in the
// next.
class Kind : public Economy::LootParameters {};

class CelebrationContentModuleTest : public ::testing::Test {
protected:
    CelebrationContentModuleTest() {
        Engine::SceneObject* root = Engine::RectTransform::Create("Module");
        module = root->AddComponent<CelebrationContentModule>();
        module->_headerLabel = Child("Header")->AddComponent<Engine::Label>();
        module->_contentTransform = Child("Content")->transform();
        module->_bigRewardIcon = Child("BigIcon")->AddComponent<Engine::Image>();
        Engine::SceneObject* row = Child("Amounts");
        module->_amountLayout = row->AddComponent<UI::Core::HorizontalLayout>();
        // This element sits in the row that AmountTexts reads. The expected lists have no extra
        // entry for it, so the module may not leave it there beside the amounts it shows.
        Engine::SceneObject* element = Engine::RectTransform::Create("Amount", row->transform());
        module->_amountContent = element->AddComponent<CelebrationContentAmount>();
        module->_amountContent->_label =
            Engine::RectTransform::Create("Label", element->transform())->AddComponent<Engine::Label>();
        module->_tapLabelContainer = Child("Tap")->AddComponent<Engine::CanvasGroup>();
    }
    Engine::SceneObject* Child(const std::string& name) {
        // Needs module to be set, so the constructor assigns it before it makes the first child.
        return Engine::RectTransform::Create(name, module->transform());
    }
    // Makes a kind of its own for each reward, named by the number of kinds so far: Kind0, Kind1
    // and so on. The loot gets only a plain pointer, so the kind is kept in kinds for as long as
    // the test runs.
    std::shared_ptr<const Economy::Loot> Reward(const std::string& iconBig, int amount) {
        auto kind = std::make_unique<Kind>();
        kind->setName("Kind" + std::to_string(kinds.size()));
        kind->_iconBig = iconBig;
        kinds.push_back(std::move(kind));
        // Goes through kinds.back() because the local pointer is empty after the move.
        return std::make_shared<const Economy::Loot>(kinds.back().get(), amount);
    }
    std::vector<std::string> AmountTexts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < module->_amountLayout->transform()->childCount(); ++i)
            if (auto* amount = module->_amountLayout->transform()
                                   ->GetChild(i)
                                   ->sceneObject()
                                   ->GetComponent<CelebrationContentAmount>())
                texts.push_back(amount->_label->text());
        return texts;
    }

    // Exists before the constructor body creates the first scene object, since members are
    // constructed first.
    Engine::Runtime runtime;
    CelebrationContentModule* module = nullptr;
    // Holds pointers rather than the kinds themselves: when the vector grows, the kinds stay where
    // they are and the loot's pointers remain good.
    std::vector<std::unique_ptr<Economy::LootParameters>> kinds;
};

TEST_F(CelebrationContentModuleTest, TheBigIconShowsOnlyWithASpriteAndSubRewardsGetAnAmountElementEach) {
    // Amounts are grouped by thousands with a thin space, U+2009: 12500 reads "12 500", 10000
    // reads "10 000", and 40 stays as it is.
    struct Case {
        const char* name;
        bool withReward;
        std::string iconBig;
        std::vector<int> subRewards;
        bool iconShown;
        std::vector<std::string> amounts;
    };
    const std::vector<Case> cases = {
        {"a reward with a big icon", true, "Icons/CoinsBig", {}, true, {"12\u2009500"}},
        {"a reward without one shows no picture", true, "", {}, false, {"12\u2009500"}},
        {"a container without a reward", false, "", {3, 40, 10000}, false, {"3", "40", "10\u2009000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Onboarding::PresentationObject entry;
        if (c.withReward) entry.reward = Reward(c.iconBig, 12500);
        // The list is optional. It is left unset when a case has no sub-rewards, and has to be
        // emplaced before the first push_back.
        if (!c.subRewards.empty()) {
            entry.subRewards.emplace();
            for (int amount : c.subRewards)
                entry.subRewards->push_back(Reward("", amount));
        }
        entry.overrideHeader = "Header";
        module->Init(entry, nullptr);
        runtime.RunFrame();
        EXPECT_EQ(module->_bigRewardIcon->enabled(), c.iconShown);
        EXPECT_EQ(module->_bigRewardIcon->sprite(), c.iconBig);
        EXPECT_EQ(AmountTexts(), c.amounts);
        EXPECT_EQ(module->_headerLabel->text(), "Header");
        // Scale 0 and alpha 0 are the hidden start of the reveal. Each case after the first begins
        // with the content at scale 1 from the previous Cleanup, so Init has to hide it anew every
        // time.
        EXPECT_EQ(module->_headerLabel->transform()->localScale().x, 0.0f);
        EXPECT_EQ(module->_contentTransform->localScale().x, 0.0f);
        EXPECT_EQ(module->_tapLabelContainer->alpha(), 0.0f);
        module->Cleanup();
        EXPECT_EQ(module->_contentTransform->localScale().x, 1.0f);
    }
}

} // namespace
