// The pack flows' items popping in on the reveal, an empty pack, an item
// without a model, and a token flow without its character.
#include "onboarding/celebrations/PackCelebrationFlow.h"

#include "CelebrationFixture.h"
#include "engine/scene/Transform.h"
#include "onboarding/celebrations/TokenCelebrationFlow.h"
#include "ui/presentation/RenderedImage.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;

namespace {

// Builds pack and token flows as scene templates, opens them through the fixture's popup and steps
// frames by hand to check item scales and anchor tweens at chosen moments. The popup runs a copy
// of the template, so tests change the template before Open and afterwards read the flow returned
// by currentFlow. Flows that cannot run are checked through the fixture's logged errors and the
// popup's dismiss action.
class PackCelebrationFlowTest : public CelebrationFixture {
protected:
    // A token pack template (no content module: the items pop in after the
    // 0.2 s start wait) with one item per scale.
    TokenPackCelebrationFlow* Template(const std::vector<float>& scales) {
        Engine::SceneObject* object =
            Engine::SceneManager::active()->CreateTemplate("TokenPack", std::make_unique<Engine::RectTransform>());
        auto* flow = object->AddComponent<TokenPackCelebrationFlow>();
        flow->_renderImage =
            Element("Image", false, object->transform()).sceneObject()->AddComponent<UI::Presentation::RenderedImage>();
        for (float scale : scales) {
            Engine::SceneObject* model = Engine::SceneManager::active()->CreateTemplate("Token");
            model->transform()->setLocalScale(Engine::Vector3(scale));
            TokenInfo item;
            item.iconSetup.modelTemplate = model;
            item.iconSetup.transformSetup.scale = Engine::Vector3(scale);
            flow->_tokens.push_back(item);
        }
        return flow;
    }
    // Reads the spawned instance, not the template model, so the flow must already have filled
    // iconInstance; call it on the opened copy.
    float ScaleOf(const TokenPackCelebrationFlow& flow, std::size_t i) const {
        return flow._tokens[i].iconInstance->transform()->localScale().x;
    }
    // The target is a point on the fixture's running clock, not a span, so successive calls must
    // use rising times. The small tolerance keeps rounding from adding a frame: at 60 Hz, 0.35 s
    // stops after 21 frames.
    void FramesUntil(float seconds) {
        while (frame * FrameTime < seconds - 1e-4f)
            Frame();
    }
};

TEST_F(PackCelebrationFlowTest, ItemsPopInInListOrderATenthApartEachToItsOwnScale) {
    popup->Open(*ui, {{Entry(Kind("TokenPack", Template({2.0f, 3.0f, 0.5f})))}, false, nullptr});
    auto* flow = dynamic_cast<TokenPackCelebrationFlow*>(popup->currentFlow());
    ASSERT_NE(flow, nullptr);
    ASSERT_NE(flow->tokenAnchor(), nullptr);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ScaleOf(*flow, i), 0.0f) << i;
        EXPECT_EQ(flow->_tokens[i].iconInstance->transform()->parent(), flow->tokenAnchor()->transform());
    }
    // The items start at 0.2, 0.3 and 0.4 s, so 0.28 s falls after the first start and before the
    // second.
    FramesUntil(0.28f);
    EXPECT_GT(ScaleOf(*flow, 0), 0.0f);
    EXPECT_EQ(ScaleOf(*flow, 1), 0.0f) << "0.1 s after the first";
    FramesUntil(0.35f);
    EXPECT_GT(ScaleOf(*flow, 1), 0.0f);
    EXPECT_EQ(ScaleOf(*flow, 2), 0.0f);
    // The first item ends at 0.2 + 0.2 = 0.4 s while the third is still growing until 0.6 s, which
    // is why the anchor must not move yet.
    FramesUntil(0.45f);
    EXPECT_FLOAT_EQ(ScaleOf(*flow, 0), 2.0f) << "grown over 0.2 s";
    EXPECT_FALSE(flow->anchorTweensRunning());
    FramesUntil(0.75f);
    EXPECT_FLOAT_EQ(ScaleOf(*flow, 1), 3.0f);
    EXPECT_FLOAT_EQ(ScaleOf(*flow, 2), 0.5f);
    EXPECT_TRUE(flow->anchorTweensRunning()) << "after the last item";
    popup->Dismiss();
    // No frame runs between Dismiss and this check, so the tweens have to stop within the call
    // itself.
    EXPECT_FALSE(flow->anchorTweensRunning());
}

TEST_F(PackCelebrationFlowTest, AnEmptyPackStartsTheAnchorAtOnceAndAnItemWithoutAModelIsSkipped) {
    popup->Open(*ui, {{Entry(Kind("Empty", Template({})))}, false, nullptr});
    auto* flow = dynamic_cast<TokenPackCelebrationFlow*>(popup->currentFlow());
    ASSERT_NE(flow, nullptr);
    FramesUntil(0.22f);
    EXPECT_TRUE(flow->anchorTweensRunning()) << "right after the start wait";
    popup->Dismiss();

    TokenPackCelebrationFlow* broken = Template({1.0f});
    // Cleared on the template before Open, so the copy that the popup makes already lacks its
    // model.
    broken->_tokens[0].iconSetup.modelTemplate = nullptr;
    int dismissed = 0;
    popup->Open(*ui, {{Entry(Kind("Broken", broken))}, false, [&] { ++dismissed; }});
    Frames(2);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("without a model"), std::string::npos) << errors[0];
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(PackCelebrationFlowTest, ATokenFlowWithoutItsCharacterIsLoggedAndSkipped) {
    Engine::SceneObject* object =
        Engine::SceneManager::active()->CreateTemplate("TokenFlow", std::make_unique<Engine::RectTransform>());
    auto* token = object->AddComponent<TokenCelebrationFlow>();
    int dismissed = 0;
    popup->Open(*ui, {{Entry(Kind("TokenRed", token))}, false, [&] { ++dismissed; }});
    Frames(2);
    ASSERT_FALSE(errors.empty());
    // The "(Clone)" suffix shows that the message names the opened copy, not the template.
    EXPECT_EQ(errors[0], "The token celebration TokenFlow(Clone) names no character.");
    EXPECT_EQ(dismissed, 1) << "the popup closes and runs its dismiss action";
}

} // namespace
