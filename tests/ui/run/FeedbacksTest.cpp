// The in-run feedback views: the coin payout's flight and landing, and the
// test feedback's icon and text.

#include "../core/UIFixture.h"
#include "SourceTree.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/UITypes.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/MovingIcon.h"
#include "ui/run/CoinPayoutFeedback.h"
#include "ui/run/TestInGameFeedback.h"

namespace Vellgate::UI::Run {
namespace {

class FeedbacksTest : public Core::Testing::UIFixture {
protected:
    Engine::RectTransform& At(const char* name, Engine::Vector2 position) {
        Engine::RectTransform& e = Element(name, false);
        e.setAnchoredPosition(position);
        return e;
    }
};

TEST_F(FeedbacksTest, ACoinPayoutFliesFromItsOriginAndPaysOnceWhenItLands) {
    auto& source = At("Label", {0.0f, 0.0f});
    auto& target = At("CoinCounter", {0.0f, 600.0f});
    auto& view = Element("CoinPayoutFeedback");
    auto* feedback = view.sceneObject()->AddComponent<CoinPayoutFeedback>();
    auto& coin = Element("FlyingCoin", true, &view);
    feedback->_movingIcon = coin.sceneObject()->AddComponent<Core::MovingIcon>();
    feedback->_movingIconSpeed = 1200.0f;
    int paid = 0;
    feedback->Enqueue({&source, &target, [&paid] { ++paid; }});
    EXPECT_TRUE(feedback->_movingIcon->isAnimating());
    Advance(0.45f);
    EXPECT_EQ(paid, 0) << "paid at the landing, not before";
    Advance(0.1f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(coin.sceneObject()->activeSelf()) << "the coin hides on arrival";
    Advance(1.0f);
    EXPECT_EQ(paid, 1);
}

TEST_F(FeedbacksTest, ACoinPayoutWithNothingToFlyPaysAtOnce) {
    auto& target = At("CoinCounter", {0.0f, 600.0f});
    auto* feedback = Element("CoinPayoutFeedback").sceneObject()->AddComponent<CoinPayoutFeedback>();
    int paid = 0;
    feedback->Enqueue({nullptr, &target, [&paid] { ++paid; }});
    EXPECT_EQ(paid, 1);
}

TEST_F(FeedbacksTest, TheTestFeedbackShowsItsTextAndItsIconOnlyWithASprite) {
    auto& view = Element("TestInGameFeedback");
    auto* feedback = view.sceneObject()->AddComponent<TestInGameFeedback>();
    feedback->_feedbackIcon = Element("Icon", false, &view).sceneObject()->AddComponent<Engine::Image>();
    feedback->_feedbackText = Element("Text", false, &view).sceneObject()->AddComponent<Engine::Label>();
    struct Row {
        const char* text;
        const char* sprite;
        bool iconShown;
    };
    const Row rows[] = {{"+5", "Icons/Coins", true}, {"no icon", "", false}};
    for (const Row& row : rows) {
        feedback->Enqueue({row.text, row.sprite});
        EXPECT_EQ(feedback->_feedbackText->text(), row.text);
        EXPECT_EQ(feedback->_feedbackIcon->sceneObject()->activeSelf(), row.iconShown) << row.text;
        if (row.iconShown) EXPECT_EQ(feedback->_feedbackIcon->sprite(), row.sprite);
    }
}

} // namespace
} // namespace Vellgate::UI::Run

namespace Vellgate::UI::Run {
namespace {

// The shipped feedback registry names a template of each view's class, with
// the coin payout's flying coin and the test feedback's icon and text set.
TEST(FeedbackTemplatesTest, TheRegistrysTemplatesHoldTheirViewsWithTheirParts) {
    Engine::Runtime runtime;
    Engine::TypeRegistry::ResetDefaultForTests();
    {
        Engine::AssetDatabase database(TestSupport::ContentRoot());
        RegisterUITypes(database.registry());
        RegisterUIComponents(database.components());
        auto registry = database.Load<Core::InGameFeedbackResources>("UI/InGameFeedbackResources");
        auto* coin = dynamic_cast<CoinPayoutFeedback*>(registry->_coinPayoutFeedbackTemplate);
        ASSERT_NE(coin, nullptr);
        EXPECT_NE(coin->_movingIcon, nullptr);
        EXPECT_GT(coin->_movingIconSpeed, 0.0f);
        auto* test = dynamic_cast<TestInGameFeedback*>(registry->_testIngameFeedbackTemplate);
        ASSERT_NE(test, nullptr);
        EXPECT_NE(test->_feedbackIcon, nullptr);
        EXPECT_NE(test->_feedbackText, nullptr);
        database.UnloadTemplates();
    }
    Engine::TypeRegistry::ResetDefaultForTests();
}

} // namespace
} // namespace Vellgate::UI::Run
