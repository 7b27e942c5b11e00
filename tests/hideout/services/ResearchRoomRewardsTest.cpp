// The research room's rewards: the bonus roll's bounds (the maximum is
// never drawn, equal bounds give the minimum) and the celebration, whose
// dismissal queues the robot-added notice for a robot before the view's
// own action.

#include "hideout/services/ResearchRoomRewards.h"

#include "crew/RobotParameters.h"
#include "economy/Loot.h"
#include "economy/RobotLootParameters.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Vellgate;
using Hideout::ResearchReward;
using Hideout::Services::ResearchRoomRewards;

// Comparing the whole set of 200 draws checks both directions: no value falls outside the bounds,
// and each value within them turns up. Bounds 1..4 must give exactly 1, 2 and 3, while the
// inverted bounds 5..2 give the minimum just as 3..3 does.
TEST(ResearchRoomRewards, TheBonusIsDrawnBelowTheMaximumAndEqualBoundsGiveTheMinimum) {
    Engine::Random random(7);
    ResearchRoomRewards::Dependencies d;
    d.random = &random;
    ResearchRoomRewards rewards(std::move(d));
    struct Row {
        int min, max;
        std::set<int> drawn;
    };
    for (const Row& row : {Row{0, 1, {0}}, Row{3, 3, {3}}, Row{5, 2, {5}}, Row{1, 4, {1, 2, 3}}}) {
        SCOPED_TRACE(testing::Message() << row.min << ".." << row.max);
        std::set<int> drawn;
        for (int draw = 0; draw < 200; ++draw)
            drawn.insert(rewards.RollBonus(row.min, row.max));
        EXPECT_EQ(drawn, row.drawn);
    }
}

TEST(ResearchRoomRewards, DismissingTheCelebrationOfARobotQueuesItsNoticeBeforeTheViewsAction) {
    Crew::RobotParameters robot;
    const auto robotKind = Economy::RobotLootParameters::Create(nullptr, &robot);
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "with a celebration" : "headless");
        std::vector<std::string> journal;
        std::function<void()> dismiss;
        ResearchRoomRewards::Dependencies d;
        // Headless, the celebrate dependency stays empty, so Celebrate has to run the dismissal
        // steps itself before it returns. That is why the last two journal checks hold in both
        // passes without a dismiss call.
        if (shown)
            d.celebrate = [&](std::vector<Economy::Loot> loot, std::function<void()> dismissed) {
                journal.push_back("celebrate " + std::to_string(loot.size()));
                dismiss = std::move(dismissed);
            };
        // The address is compared, so the journal tells whether this very robot was handed on and
        // not a copy of it.
        d.robotAdded = [&](Crew::RobotParameters& added) {
            journal.push_back(&added == &robot ? "robot added" : "another robot added");
        };
        ResearchRoomRewards rewards(std::move(d));
        rewards.Celebrate({robotKind.get(), 1}, ResearchReward{robotKind.get(), 2},
                          [&] { journal.push_back("dismissed"); });
        if (shown) {
            // Until dismiss runs, the journal holds the celebration alone: neither the notice nor
            // the view's action may come early. The 2 is the number of loots shown, one for each
            // reward passed in.
            EXPECT_EQ(journal, (std::vector<std::string>{"celebrate 2"}));
            ASSERT_TRUE(dismiss);
            dismiss();
        }
        EXPECT_EQ(journal.back(), "dismissed");
        EXPECT_EQ(journal[journal.size() - 2], "robot added");
    }
}

} // namespace
