// Which goals the daily goals tab shows and in what order.

#include "liveops/views/dailies/DailyGoalsOrder.h"

#include "economy/DailyGoalsObjectiveGroup.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using Order = LiveOps::Views::Dailies::DailyGoalsOrder;
using State = Economy::DailyGoalsObjective::State;

// The groups serve only as identities: entries belong together when they hold the same address.
// Static storage keeps those addresses valid for as long as the parameter rows exist.
Economy::DailyGoalsObjectiveGroup groupA, groupB;

// An entry lists its state, its group (null for none), the progress and the required progress. The
// flags in shown answer the entries position by position.
struct ShownCase {
    const char* name;
    std::vector<Order::Entry> entries;
    std::vector<bool> shown;
};

class DailyGoalsShown : public testing::TestWithParam<ShownCase> {};

TEST_P(DailyGoalsShown, KeepsOneGoalOfAGroupAndHidesLockedOnes) {
    EXPECT_EQ(Order::Shown(GetParam().entries), GetParam().shown);
}

// Only the requirement decides within a group, not the progress: with 0 of 3 against 2 of 3 the
// first stays although it is further behind. In the last row group B keeps 4 over 8, and group A
// shows two goals, because its claimable member does not compete with the one in progress.
INSTANTIATE_TEST_SUITE_P(
    Goals, DailyGoalsShown,
    testing::Values(ShownCase{"LockedHiddenOthersShown",
                              {{State::Locked, nullptr, 0, 5},
                               {State::Claimable, nullptr, 5, 5},
                               {State::Completed, nullptr, 5, 5},
                               {State::InProgress, nullptr, 1, 5}},
                              {false, true, true, true}},
                    ShownCase{"TheSmallerRequirementOfAGroupWins",
                              {{State::InProgress, &groupA, 1, 5}, {State::InProgress, &groupA, 1, 3}},
                              {false, true}},
                    ShownCase{"OnATieTheFirstStays",
                              {{State::InProgress, &groupA, 0, 3}, {State::InProgress, &groupA, 2, 3}},
                              {true, false}},
                    ShownCase{"ALargerLaterOneIsHidden",
                              {{State::InProgress, &groupA, 0, 3}, {State::InProgress, &groupA, 2, 5}},
                              {true, false}},
                    ShownCase{"GroupsApartAndClaimableMembersStay",
                              {{State::InProgress, &groupA, 0, 3},
                               {State::InProgress, &groupB, 0, 8},
                               {State::Claimable, &groupA, 5, 5},
                               {State::InProgress, &groupB, 0, 4}},
                              {true, false, true, true}}),
    [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// The order holds indices into entries, listed from the top of the tab down, not a rank for each
// entry.
struct SortCase {
    const char* name;
    std::vector<Order::Entry> entries;
    std::vector<int> order;
};

class DailyGoalsSorted : public testing::TestWithParam<SortCase> {};

TEST_P(DailyGoalsSorted, PutsClaimableFirstThenProgressThenCompleted) {
    EXPECT_EQ(Order::Sorted(GetParam().entries), GetParam().order);
}

// In ByStateAndFraction the claimable goal (index 2) leads, then 3/4 (index 3), then 1/4 (index
// 1), and the completed one (index 0) ends the list. Whole-number division would make both
// fractions 0 and lose that order. Goals at 1/2 and 2/4 tie and stay as they were, so the raw
// progress count must not decide, whereas two claimable goals come out reversed.
INSTANTIATE_TEST_SUITE_P(
    Goals, DailyGoalsSorted,
    testing::Values(SortCase{"Empty", {}, {}},
                    SortCase{"ByStateAndFraction",
                             {{State::Completed, nullptr, 5, 5},
                              {State::InProgress, nullptr, 1, 4},
                              {State::Claimable, nullptr, 3, 3},
                              {State::InProgress, nullptr, 3, 4}},
                             {2, 3, 1, 0}},
                    SortCase{"TheLastClaimableMetComesFirst",
                             {{State::Claimable, nullptr, 1, 1}, {State::Claimable, nullptr, 1, 1}},
                             {1, 0}},
                    SortCase{"EqualFractionsKeepTheirOrder",
                             {{State::InProgress, nullptr, 1, 2}, {State::InProgress, nullptr, 2, 4}},
                             {0, 1}}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vellgate::Tests
