// The next score goal on 1/64 s frames: when it shows (the score the run
// makes before the goal, the boundary exactly on it), the missing points
// with their grouping, a goal equal to the score, nothing above the top
// entry, and the achieved routine that ignores scores while it plays.
#include "ui/run/NextScoreGoalUI.h"

#include "HudFixture.h"
#include "TestStrings.h"
#include "core/util/NumberExtensions.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Vellgate::Tests {
namespace {

using UI::Run::NextScoreGoalUI;

// The sources read this fixture's fields on each call, so a test can change the high score, the
// unlock or the distance in the middle of a run.
class NextScoreGoalUITest : public HudFixture {
protected:
    NextScoreGoalUITest() {
        NextScoreGoalUI::Sources sources;
        sources.highscore = [this] { return highscore; };
        sources.nextGoalFromScore = [this](int score) -> std::optional<NextScoreGoalUI::Goal> {
            // Takes the first entry not below the score, so the ladder has to be in ascending
            // order. A score of 1000 gives Bronze, 1001 gives Silver and 20001 gives nothing.
            for (const NextScoreGoalUI::Goal& goal : ladder)
                if (goal.score >= score) return goal;
            return std::nullopt;
        };
        sources.leaderboardUnlocked = [this] { return unlocked; };
        sources.scoreBeforeShowing = [this] { return soon; };
        NextScoreGoalUI::InitializeType(sources);

        auto& root = Element("NextGoal");
        widget = root.sceneObject()->AddComponent<NextScoreGoalUI>();
        widget->_scoreLabel = Element("Score", &root).sceneObject()->AddComponent<Engine::Label>();
        widget->_achievedLabel = Element("Achieved", &root).sceneObject()->AddComponent<Engine::Label>();
        widget->_highscoreIcon = Element("HighscoreIcon", &root).sceneObject();
        widget->_medalContainer = &Element("Medals", &root);
        widget->_medalContainer->setSizeDelta(Engine::Vector2(48.0f, 40.0f));
        widget->_checkmark = Element("Check", &root).sceneObject();
        // Has to be in place before Loaded, which puts the text on the achieved label.
        strings.texts["InGameScoreGoalAchieved"] = "Goal reached!";
        widget->Loaded(strings);
        widget->Showing(
            {[this] { return score; }, [this](std::function<void(int)> handler) { return scores.Subscribe(handler); }},
            false);
    }
    ~NextScoreGoalUITest() override { NextScoreGoalUI::ResetForTests(); }

    // The field changes before the event goes out, so a handler that asks for the score gets the
    // same value as the one published.
    void Score(int value) {
        score = value;
        scores.Publish(value);
    }
    float Scale() const { return widget->transform()->localScale().x; }
    std::string Missing() const { return widget->_scoreLabel->text(); }

    NextScoreGoalUI* widget = nullptr;
    int highscore = 2000;
    int score = 0;
    int soon = 300;
    bool unlocked = true;
    std::vector<NextScoreGoalUI::Goal> ladder{{1000, "Bronze"}, {5000, "Silver"}, {20000, "Gold"}};
    Engine::Event<int> scores;
    TestStrings strings;
};

TEST_F(NextScoreGoalUITest, ItShowsWhenTheRunIsAboutToReachTheGoal) {
    struct Row {
        int current, target;
        bool unlocked, shows;
    };
    // The goal shows with 1 to 300 points missing: 1699 is 301 short, 1700 is exactly 300 short,
    // and at 2000 nothing is missing. The last row lies within that range and fails only for the
    // locked leaderboard.
    for (const Row& row : {Row{1699, 2000, true, false}, Row{1700, 2000, true, true}, Row{1999, 2000, true, true},
                           Row{2000, 2000, true, false}, Row{1800, 2000, false, false}}) {
        unlocked = row.unlocked;
        EXPECT_EQ(widget->ShouldShowNextGoal(row.current, row.target), row.shows) << row.current;
    }
}

TEST_F(NextScoreGoalUITest, ItScalesInAndCountsDownTheMissingPointsWithGroupingFrom10000) {
    EXPECT_EQ(widget->_achievedLabel->text(), "Goal reached!");
    EXPECT_EQ(Scale(), 0.0f);
    Score(1699);
    EXPECT_FALSE(widget->isShowing());
    Score(1700);
    EXPECT_TRUE(widget->isShowing());
    EXPECT_EQ(Missing(), "300");
    EXPECT_TRUE(widget->_highscoreIcon->activeSelf()) << "the goal is the own high score";
    float biggest = 0.0f;
    // The overshoot is over when the 0.2 s end, so the largest scale has to be picked up frame by
    // frame.
    for (int i = 0; i < FramesOf(0.2f); ++i) {
        runtime.RunFrame();
        biggest = std::max(biggest, Scale());
    }
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_GT(biggest, 1.0f) << "eased out-back";

    struct Row {
        int score;
        std::string missing;
    };
    const std::string thin = Vellgate::Core::Util::NumberExtensions::ThinSpace;
    // The raised high score becomes the goal at the next score, 12000 - 1999 = 10001. The showing
    // distance is raised with it, so that such a gap still counts as near.
    highscore = 12000;
    soon = 20000;
    // 10001 and 10000 are grouped, 9999 is not: the separator starts at five digits.
    for (const Row& row : {Row{1999, "10" + thin + "001"}, Row{2000, "10" + thin + "000"}, Row{2001, "9999"}}) {
        Score(row.score);
        EXPECT_EQ(Missing(), row.missing);
    }
}

TEST_F(NextScoreGoalUITest, PassingTheGoalPlaysTheAchievedRoutineThenLooksForTheNextGoal) {
    // Shows the goal with 100 points missing and lets it scale in fully, so the next score meets a
    // widget at rest.
    Score(1900);
    runtime.RunFrames(FramesOf(0.2f));
    Score(2001);
    EXPECT_TRUE(widget->isAnimating());
    EXPECT_TRUE(widget->_achievedLabel->sceneObject()->activeSelf());
    Score(2100);
    EXPECT_EQ(Missing(), "100") << "scores are ignored while it plays";

    const int scaledOut =
        FramesUntil([&] { return widget->_scoreLabel->sceneObject()->transform()->localScale().x == 0.0f; });
    EXPECT_EQ(scaledOut, FramesOf(0.2f));
    // Counted from the frame on which the score label is gone, so the 0.2 s of its scale-out are
    // not part of the 2.4 s.
    const int achieved = FramesUntil([&] { return !widget->isAnimating(); });
    EXPECT_NEAR(achieved / 64.0f, 2.4f, 2.0f / 64.0f) << "the achieved label's time";
    EXPECT_FALSE(widget->isShowing());
    EXPECT_EQ(Scale(), 0.0f);
    // The medal is already set although the widget is hidden: at 2100 the goal of 5000 is still
    // 2900 away. It shows at 4700, the first score within 300.
    ASSERT_NE(widget->medalInstance(), nullptr) << "the next goal is the leaderboard's 5000";
    EXPECT_EQ(widget->medalInstance()->GetComponent<Engine::Image>()->sprite(), "Silver");
    EXPECT_FALSE(widget->_highscoreIcon->activeSelf());
    Score(4700);
    EXPECT_TRUE(widget->isShowing());
    EXPECT_EQ(Missing(), "300");
}

TEST_F(NextScoreGoalUITest, AGoalEqualToTheScoreCountsAndAboveTheTopNothingShows) {
    highscore = 500;
    // 501 is past the high score of 500, so the goal comes from the ladder, whose first entry is
    // 1000.
    Score(501);
    FramesUntil([&] { return !widget->isAnimating(); });
    ASSERT_NE(widget->medalInstance(), nullptr);
    EXPECT_EQ(widget->medalInstance()->GetComponent<Engine::Image>()->sprite(), "Bronze");
    Score(700);
    EXPECT_EQ(Missing(), "300");
    // A goal is passed only by a score above it. At 1000 the count goes down to 0 and no routine
    // starts; 1001 passes it.
    Score(1000);
    EXPECT_FALSE(widget->isAnimating());
    EXPECT_EQ(Missing(), "0") << "1000 is still the goal, not 5000";

    Score(1001);
    FramesUntil([&] { return !widget->isAnimating(); });
    // Beyond 20000 the ladder has no entry, and the high score of 500 that takes its place is long
    // passed. The 400 frames, 6.25 s, outlast an achieved routine.
    Score(25000);
    runtime.RunFrames(400);
    EXPECT_FALSE(widget->isShowing()) << "above the top entry the goal is the high score";
    EXPECT_EQ(widget->medalInstance(), nullptr);
}

} // namespace
} // namespace Vellgate::Tests
