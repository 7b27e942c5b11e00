// The goal panel over events with increasing and decreasing goals: which
// goal shows for a value, when the panel hides, what the celebration ends
// with, and how a show during a hide resumes.

#include "ChallengeHudFixture.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/run/challenges/InGameCountChallengeGoalPanel.h"
#include "ui/run/challenges/InGameTimedChallengeGoalPanel.h"

namespace Vellgate::Tests {
namespace {

using UI::Run::Challenges::InGameCountChallengeGoalPanel;
using UI::Run::Challenges::InGameTimedChallengeGoalPanel;

class InGameChallengeGoalPanelTest : public ChallengeHudFixture {
protected:
    template <class TPanel>
    TPanel& MakePanel() {
        Engine::RectTransform& root = Element("GoalPanel");
        auto* panel = root.sceneObject()->AddComponent<TPanel>();
        panel->_goalLabel = Element("Goal", &root).sceneObject()->template AddComponent<Engine::Label>();
        panel->_medalEarnedLabel = Element("Earned", &root).sceneObject()->template AddComponent<Engine::Label>();
        panel->_checkmark = Element("Check", &root).sceneObject();
        panel->_impactEffect = Element("Burst", &root).sceneObject()->template AddComponent<Engine::ParticleSystem>();
        panel->_medal = Element("Medal", &root).sceneObject()->template AddComponent<Engine::Image>();
        return *panel;
    }
    template <class TPanel>
    static float Scale(TPanel& panel) {
        return panel.sceneObject()->transform()->localScale().x;
    }
    static float ScaleOf(Engine::Component* component) { return component->sceneObject()->transform()->localScale().x; }
    static float ScaleOf(Engine::SceneObject* object) { return object->transform()->localScale().x; }
    void Settle() { Frames(FramesOf(0.5f)); }
};

// Bronze 100 and silver 200, nothing earned: each value shows the first
// goal it has not reached; reaching the last celebrates.
TEST_F(InGameChallengeGoalPanelTest, IncreasingGoalsShowTheNextGoalAndCelebrateTheLast) {
    TestChallengeEvent<int> event;
    event.AddGoal(100, &bronze, "100");
    event.AddGoal(200, &silver, "200");
    auto& panel = MakePanel<InGameCountChallengeGoalPanel>();
    panel.Init(&event);
    EXPECT_FALSE(panel.decreasingGoals());
    EXPECT_EQ(Scale(panel), 0.0f) << "Init leaves the panel hidden";

    struct Case {
        int value;
        const char* goal; // null: celebrating
    };
    const Case cases[] = {{0, "100"}, {99, "100"}, {100, "200"}, {199, "200"}, {200, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        panel.UpdateValue(c.value, true);
        Settle();
        if (c.goal) {
            ASSERT_NE(panel.currentGoal(), nullptr);
            EXPECT_EQ(panel.currentGoal()->text(), c.goal);
            EXPECT_EQ(panel._goalLabel->text(), c.goal);
            EXPECT_FLOAT_EQ(Scale(panel), 1.0f);
        } else {
            EXPECT_EQ(panel.currentGoal(), nullptr);
            EXPECT_TRUE(panel._medalEarnedLabel->sceneObject()->activeSelf());
            EXPECT_FLOAT_EQ(ScaleOf(panel._medalEarnedLabel), 1.0f);
            EXPECT_FLOAT_EQ(ScaleOf(panel._goalLabel), 0.0f);
            // A counted celebration ends with the label alone: no medal
            // image, the check mark active at scale 0.
            EXPECT_FALSE(panel._medal->sceneObject()->activeSelf());
            EXPECT_TRUE(panel._checkmark->activeSelf());
            EXPECT_FLOAT_EQ(ScaleOf(panel._checkmark), 0.0f);
        }
    }
}

TEST_F(InGameChallengeGoalPanelTest, AHeldLastMedalShowsNoGoalAllRunAndACompletionHides) {
    TestChallengeEvent<int> event;
    event.AddGoal(100, &bronze, "100");
    event.AddGoal(200, &silver, "200");
    event.earned = &silver;
    auto& panel = MakePanel<InGameCountChallengeGoalPanel>();
    panel.Init(&event);
    for (int value : {0, 150, 250}) {
        panel.UpdateValue(value, true);
        Settle();
        EXPECT_EQ(panel.currentGoal(), nullptr) << value;
        EXPECT_EQ(Scale(panel), 0.0f) << value;
    }
    panel.Celebrate(250);
    Settle();
    EXPECT_FALSE(panel.celebrateRunning());
    EXPECT_FALSE(panel._medalEarnedLabel->sceneObject()->activeSelf());
}

// A run that ends between the goals celebrates the hardest unearned goal
// it reached; one below every goal hides.
TEST_F(InGameChallengeGoalPanelTest, ACompletionCelebratesTheHardestUnearnedGoalReached) {
    TestChallengeEvent<int> event;
    event.AddGoal(100, &bronze, "100");
    event.AddGoal(200, &silver, "200");
    auto& panel = MakePanel<InGameCountChallengeGoalPanel>();
    panel.Init(&event);
    panel.UpdateValue(150, true);
    Settle();
    ASSERT_NE(panel.GetUnearnedGoalForValue(150), nullptr);
    EXPECT_EQ(panel.GetUnearnedGoalForValue(150)->text(), "100") << "the bronze goal is the one celebrated";
    panel.Celebrate(150);
    EXPECT_TRUE(panel.celebrateRunning());
    EXPECT_EQ(panel.currentGoal(), nullptr);
    Settle();
    EXPECT_FLOAT_EQ(ScaleOf(panel._medalEarnedLabel), 1.0f);

    panel.Init(&event);
    panel.UpdateValue(50, false);
    panel.Celebrate(50);
    EXPECT_TRUE(panel.hideRunning());
    Settle();
    EXPECT_EQ(Scale(panel), 0.0f);
}

// Bronze 120 s, silver 100 s, gold 80 s, silver earned: the gold time
// shows from 0 s to 80 s, then nothing is in reach; 75 s celebrates gold
// with the check mark and the burst.
TEST_F(InGameChallengeGoalPanelTest, DecreasingGoalsShowTheBestUnearnedGoalInReach) {
    TestChallengeEvent<float> event;
    event.lowerIsBetter = true;
    event.AddGoal(120.0f, &bronze, "2:00.00");
    event.AddGoal(100.0f, &silver, "1:40.00");
    event.AddGoal(80.0f, &gold, "1:20.00");
    event.earned = &silver;
    auto& panel = MakePanel<InGameTimedChallengeGoalPanel>();
    panel.Init(&event);
    EXPECT_TRUE(panel.decreasingGoals());

    struct Case {
        float seconds;
        const char* goal; // null: hidden
    };
    const Case cases[] = {{0.0f, "1:20.00"}, {79.99f, "1:20.00"}, {80.0f, "1:20.00"}, {80.01f, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        panel.UpdateValue(c.seconds, true);
        Settle();
        if (c.goal) {
            ASSERT_NE(panel.currentGoal(), nullptr);
            EXPECT_EQ(panel.currentGoal()->text(), c.goal);
            EXPECT_EQ(panel._medal->sprite(), "Medals/Gold");
            EXPECT_FLOAT_EQ(Scale(panel), 1.0f);
        } else {
            EXPECT_EQ(panel.currentGoal(), nullptr);
            EXPECT_EQ(Scale(panel), 0.0f);
        }
    }

    panel.Init(&event);
    panel.UpdateValue(0.0f, false);
    panel._impactEffect->Stop(true);
    panel.Celebrate(75.0f);
    Settle();
    EXPECT_TRUE(panel._medal->sceneObject()->activeSelf()) << "a timed panel keeps the medal";
    EXPECT_EQ(panel._medal->sprite(), "Medals/Gold");
    EXPECT_FLOAT_EQ(ScaleOf(panel._checkmark), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(panel._medalEarnedLabel), 1.0f);
    EXPECT_TRUE(panel._impactEffect->isPlaying()) << "the burst ends the celebration";
}

TEST_F(InGameChallengeGoalPanelTest, TheGoalAlreadyShownChangesNothingAndNoGoalsHide) {
    TestChallengeEvent<int> event;
    event.AddGoal(100, &bronze, "100");
    auto& panel = MakePanel<InGameCountChallengeGoalPanel>();
    panel.Init(&event);
    panel.UpdateValue(10, true);
    Settle();
    panel._goalLabel->setText("kept");
    panel._impactEffect->Stop(true);
    panel.UpdateValue(20, false);
    panel.UpdateValue(30, true);
    EXPECT_EQ(panel._goalLabel->text(), "kept");
    EXPECT_FALSE(panel.showRunning());
    EXPECT_FALSE(panel._impactEffect->isPlaying());

    TestChallengeEvent<int> none;
    panel.Init(&none);
    EXPECT_FALSE(panel.decreasingGoals());
    panel.UpdateValue(10, true);
    Settle();
    EXPECT_EQ(panel.currentGoal(), nullptr);
    EXPECT_EQ(Scale(panel), 0.0f);
}

// A hide under way: a second hide only clears the goal; a goal shown
// then ends the hide and grows back from the scale it had reached.
TEST_F(InGameChallengeGoalPanelTest, AShowDuringAHideGrowsBackFromWhereTheHideLeftIt) {
    TestChallengeEvent<int> event;
    event.AddGoal(100, &bronze, "100");
    auto& panel = MakePanel<InGameCountChallengeGoalPanel>();
    panel.Init(&event);
    panel.UpdateValue(10, false);
    ASSERT_FLOAT_EQ(Scale(panel), 1.0f);
    panel.Hide(true);
    Frames(11); // past the in-back ease's swing outwards
    const float reached = Scale(panel);
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 1.0f);
    panel.Hide(true);
    EXPECT_TRUE(panel.hideRunning()) << "the running hide carries on";

    panel.UpdateValue(10, true);
    EXPECT_FALSE(panel.hideRunning());
    EXPECT_TRUE(panel.showRunning());
    Frames(1);
    EXPECT_GT(Scale(panel), reached * 0.9f) << "no jump back to 0";
    Settle();
    EXPECT_FLOAT_EQ(Scale(panel), 1.0f);
}

} // namespace
} // namespace Vellgate::Tests
