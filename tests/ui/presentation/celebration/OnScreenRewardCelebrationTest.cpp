// The on-screen reward celebration on the frame clock (1/60 s): fade and
// flight, the punch and the reward group, the hold and the self-dismissal;
// a dismissal mid-flight; the amount's colour with and without a bonus;
// what a random reward shows once it has rolled.
#include "ui/presentation/celebration/OnScreenRewardCelebration.h"

#include "economy/IRandomLootParameter.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/SetGraphicColor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Vellgate;
using UI::Presentation::OnScreenRewardCelebration;

namespace {

class CelebratedKind : public Economy::LootParameters {
public:
    bool modified = false;
    bool isModified() const override { return modified; }
};

class RandomCelebratedKind : public Economy::LootParameters, public Economy::IRandomLootParameter {
public:
    Economy::LootParameters* rolled = nullptr;
    Economy::BudgetedLootTable* lootTable() const override { return nullptr; }
    Economy::LootParameters* previouslyRolledLoot() const override { return rolled; }
};

class OnScreenRewardCelebrationTest : public ::testing::Test {
protected:
    OnScreenRewardCelebrationTest() {
        Engine::SceneObject* root = Engine::RectTransform::Create("Overlay");
        celebration = root->AddComponent<OnScreenRewardCelebration>();
        celebration->_baseCanvasGroup = root->AddComponent<Engine::CanvasGroup>();
        celebration->_baseCanvasGroup->setAlpha(0.0f);
        celebration->_baseCanvasGroup->setInteractable(false); // as the template has it
        Engine::SceneObject* icon = Child("Icon");
        celebration->_movingIcon = icon->AddComponent<UI::Core::MovingIcon>();
        celebration->_movingIcon->_image = icon->AddComponent<Engine::Image>();
        icon->SetActive(false);
        start = Engine::RectTransform::Of(Child("Start"));
        start->setAnchoredPosition({-300.0f, -400.0f});
        celebration->_movingIconDestination = Engine::RectTransform::Of(Child("Destination"));
        // 500 units at 500 per second: a flight of one second.
        celebration->_movingIconSpeed = 500.0f;
        Engine::SceneObject* group = Child("Reward");
        celebration->_rewardCanvasGroup = group->AddComponent<Engine::CanvasGroup>();
        celebration->_rewardImageSmall = Child("Small")->AddComponent<Engine::Image>();
        Engine::SceneObject* amount = Child("Amount");
        celebration->_rewardCountText = amount->AddComponent<Engine::Label>();
        celebration->_rewardAmountColorSetter = amount->AddComponent<UI::Core::SetGraphicColor>();
        normal._value = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        modified._value = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        celebration->_normalRewardAmountColor = &normal;
        celebration->_modifiedRewardAmountColor = &modified;
        kind.setName("Coins");
        kind._icon = "Icons/Coins";
    }
    Engine::SceneObject* Child(const std::string& name) {
        return Engine::RectTransform::Create(name, celebration->transform());
    }
    float Alpha() const { return celebration->_baseCanvasGroup->alpha(); }
    // Frames until the overlay is idle again (at most limit); the frames run.
    int FramesUntilIdle(int limit) {
        int frames = 0;
        while (celebration->isShowing() && frames < limit) {
            runtime.RunFrame();
            ++frames;
        }
        return frames;
    }

    Engine::Runtime runtime;
    Engine::TweenManager tweens{&runtime.loop()};
    OnScreenRewardCelebration* celebration = nullptr;
    Engine::RectTransform* start = nullptr;
    UI::Core::ColorAsset normal, modified;
    CelebratedKind kind;
};

TEST_F(OnScreenRewardCelebrationTest, TheTemplateDefaultsAreTheDesignersStartingPoint) {
    const OnScreenRewardCelebration fresh;
    EXPECT_FLOAT_EQ(fresh._baseCanvasFadeTime, 1.0f);
    EXPECT_FLOAT_EQ(fresh._movingIconSpeed, 50.0f);
    EXPECT_FLOAT_EQ(fresh._movingIconEndPunchScale, 0.15f);
    EXPECT_FLOAT_EQ(fresh._movingIconEndPunchDuration, 0.15f);
    EXPECT_FLOAT_EQ(fresh._rewardCanvasFadeTime, 1.0f);
    EXPECT_FLOAT_EQ(fresh._rewardDisplayDuration, 2.0f);
}

// Fade in with the one-second flight, the punch (0.15 s), the reward group
// (1 s), the hold (2 s), then the fade out (1 s): idle after about 5.15 s,
// onComplete run once, the icon switched off at the end of the fade.
TEST_F(OnScreenRewardCelebrationTest, ACelebrationRunsItsStepsInTurnAndDismissesItselfOnce) {
    int completed = 0;
    celebration->Show(
        Economy::Loot(&kind, 250), start, [&completed] { ++completed; }, true);
    EXPECT_EQ(celebration->_rewardCountText->text(), "250");
    EXPECT_EQ(celebration->_rewardImageSmall->sprite(), "Icons/Coins");
    EXPECT_TRUE(celebration->_baseCanvasGroup->blocksRaycasts());
    EXPECT_FALSE(celebration->_baseCanvasGroup->interactable());

    runtime.RunFrames(30); // half the flight
    EXPECT_TRUE(celebration->isShowing());
    EXPECT_TRUE(celebration->_movingIcon->sceneObject()->activeSelf());
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(celebration->_rewardCanvasGroup->alpha(), 0.0f) << "the reward waits for the landing";
    EXPECT_FALSE(celebration->_baseCanvasGroup->interactable());

    runtime.RunFrames(60 + 9 + 60); // landed, punched, the reward group faded in
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(celebration->_baseCanvasGroup->interactable());
    EXPECT_FLOAT_EQ(celebration->_rewardCanvasGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(celebration->_movingIcon->transform()->localScale().x, 1.0f) << "the punch is over";
    EXPECT_EQ(completed, 0);

    runtime.RunFrames(80); // 4 s in: still holding
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    const int rest = FramesUntilIdle(200);
    EXPECT_GE(rest, 65) << "the hold's last sixth of a second and the one-second fade out";
    EXPECT_LE(rest, 75);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(celebration->isShowing());
    EXPECT_FALSE(celebration->_baseCanvasGroup->blocksRaycasts());
    EXPECT_FALSE(celebration->_movingIcon->sceneObject()->activeSelf());
    runtime.RunFrames(30);
    EXPECT_EQ(completed, 1);
}

// Dismissed in flight: onComplete at once, no reward group, a fade out of
// one second. onComplete is kept, so a second dismissal runs it again.
TEST_F(OnScreenRewardCelebrationTest, ADismissalInFlightCompletesAtOnceAndASecondOneCompletesAgain) {
    int completed = 0;
    celebration->Show(
        Economy::Loot(&kind, 5), start, [&completed] { ++completed; }, true);
    runtime.RunFrames(20);
    ASSERT_TRUE(celebration->isShowing());
    celebration->Dismiss();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(celebration->_baseCanvasGroup->blocksRaycasts());
    const int fade = FramesUntilIdle(200);
    EXPECT_LE(fade, 61);
    EXPECT_FLOAT_EQ(celebration->_rewardCanvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(celebration->_movingIcon->sceneObject()->activeSelf());
    celebration->Dismiss();
    EXPECT_EQ(completed, 2);
}

TEST_F(OnScreenRewardCelebrationTest, TheAmountTakesTheModifiedColourOnlyWithABonus) {
    struct Row {
        bool bonus;
        const UI::Core::ColorAsset* colour;
    } rows[] = {{false, &normal}, {true, &modified}};
    for (const Row& row : rows) {
        kind.modified = row.bonus;
        celebration->Show(Economy::Loot(&kind, 10), start, nullptr, true);
        EXPECT_EQ(celebration->_rewardAmountColorSetter->color(), row.colour) << row.bonus;
        celebration->Dismiss();
        FramesUntilIdle(200);
    }
}

// A random reward: the small icon is what it rolled from the start. Shown
// as a model (here the kind has none, so its sprite stands in) the flying
// icon turns into the rolled kind at the landing; shown as a sprite it
// keeps its own (or the override) throughout.
TEST_F(OnScreenRewardCelebrationTest, ARandomRewardShowsTheKindItRolled) {
    CelebratedKind rolled;
    rolled._icon = "Icons/Keys";
    RandomCelebratedKind random;
    random._icon = "Icons/Reward";
    random.rolled = &rolled;
    struct Row {
        bool useSprite;
        std::optional<std::string> overrideSprite;
        const char* flying;
        const char* landed;
    } rows[] = {{false, std::nullopt, "Icons/Reward", "Icons/Keys"},
                {true, std::nullopt, "Icons/Reward", "Icons/Reward"},
                {true, "Icons/GoldPass", "Icons/GoldPass", "Icons/GoldPass"}};
    for (const Row& row : rows) {
        celebration->Show(Economy::Loot(&random, 3), start, nullptr, row.useSprite, row.overrideSprite);
        EXPECT_EQ(celebration->rolledLoot(), &rolled);
        EXPECT_EQ(celebration->_rewardImageSmall->sprite(), "Icons/Keys");
        EXPECT_EQ(celebration->_movingIcon->_image->sprite(), row.flying) << row.useSprite;
        runtime.RunFrames(60 + 10 + 5);
        EXPECT_EQ(celebration->_movingIcon->_image->sprite(), row.landed) << row.useSprite;
        celebration->Dismiss();
        FramesUntilIdle(200);
    }
    celebration->Show(Economy::Loot(&kind, 3), start, nullptr, false);
    EXPECT_EQ(celebration->rolledLoot(), nullptr);
    EXPECT_EQ(celebration->_rewardImageSmall->sprite(), "Icons/Coins");
}

} // namespace
