// The level table of characters and robots: evolutions share their
// boundary level, the level and evolution queries and their range errors.

#include "crew/CharacterEvolutions.h"
#include "crew/RobotEvolutions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Vellgate::Crew::CharacterEvolution;
using Vellgate::Crew::CharacterEvolutionLevel;
using Vellgate::Crew::CharacterEvolutions;

// Evolutions of the given row counts; each row's mission power is its
// evolution × 100 + its row index, so a row tells where it came from.
CharacterEvolutions Table(const std::vector<int>& rowCounts) {
    CharacterEvolutions table;
    for (std::size_t e = 0; e < rowCounts.size(); ++e) {
        std::vector<CharacterEvolutionLevel> rows(static_cast<std::size_t>(rowCounts[e]));
        // Row 0 of the second evolution gets 200 and its row 10 gets 210. Values stay unique as
        // long as no evolution has more than 100 rows.
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i]._missionPower = static_cast<int>((e + 1) * 100 + i);
        table._evolutions.emplace_back(std::move(rows));
    }
    return table;
}

// Passes only if the call throws the range error and names the expected parameter. An exception of
// another type is not caught here and fails the running test.
void ExpectOutOfRange(const std::function<void()>& call, const char* paramName) {
    try {
        call();
        ADD_FAILURE() << "no error for " << paramName;
    } catch (const Engine::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.paramName(), paramName);
    }
}

// Each later evolution starts on the last level of the one before, so 10 + 11 + 11 = 32 rows cover
// only 30 levels.
TEST(EvolutionsTest, EvolutionsOfTenElevenAndElevenRowsShareTheirBoundaryLevels) {
    const CharacterEvolutions table = Table({10, 11, 11});
    struct Range {
        int evolution, min, max;
    };
    for (const Range r : {Range{1, 1, 10}, Range{2, 10, 20}, Range{3, 20, 30}}) {
        SCOPED_TRACE(r.evolution);
        EXPECT_EQ(table.GetMinLevel(r.evolution), r.min);
        EXPECT_EQ(table.GetMaxLevel(r.evolution), r.max);
    }
    EXPECT_EQ(table.count(), 3);
    EXPECT_EQ(table.GetMaxEvolution(), 3);
    // The row index is the level minus the evolution's minimum level: 10 - 1 = 9 gives 109, 10 -
    // 10 = 0 gives 200, and 30 - 20 = 10 gives 310.
    EXPECT_EQ(table.GetLevel(1, 10).missionPower(), 109) << "level 10 of evolution 1 is its last row";
    EXPECT_EQ(table.GetLevel(2, 10).missionPower(), 200) << "and the first row of evolution 2";
    EXPECT_EQ(table.GetLevel(3, 30).missionPower(), 310);

    struct Row {
        int level, evolution, loweredTo;
    };
    // Levels below 1 give evolution 0 and are left as they are. A shared level such as 10 or 20
    // belongs to the later evolution, and anything above 30 is lowered to 30.
    for (const Row r : {Row{-5, 0, -5}, Row{0, 0, 0}, Row{1, 1, 1}, Row{9, 1, 9}, Row{10, 2, 10}, Row{19, 2, 19},
                        Row{20, 3, 20}, Row{30, 3, 30}, Row{31, 3, 30}, Row{99, 3, 30}}) {
        // GetEvolutionForLevel takes the level by reference and may lower it, so it needs a copy
        // that can be changed.
        int level = r.level;
        EXPECT_EQ(table.GetEvolutionForLevel(level), r.evolution) << r.level;
        EXPECT_EQ(level, r.loweredTo) << r.level;
    }
}

TEST(EvolutionsTest, OnTenAndElevenRowsALevelAboveTheTableIsLoweredToItsMaximum) {
    const CharacterEvolutions table = Table({10, 11});
    EXPECT_EQ(table.GetMinLevel(2), 10);
    EXPECT_EQ(table.GetMaxLevel(1), 10);
    EXPECT_EQ(table.GetLevel(1, 10).missionPower(), 109);
    EXPECT_EQ(table.GetLevel(2, 10).missionPower(), 200);
    int level = 10;
    EXPECT_EQ(table.GetEvolutionForLevel(level), 2);
    level = 9;
    EXPECT_EQ(table.GetEvolutionForLevel(level), 1);
    // Ten and eleven rows sharing level 10 end at level 20, so 25 is five levels too high.
    level = 25;
    EXPECT_EQ(table.GetEvolutionForLevel(level), 2);
    EXPECT_EQ(level, 20) << "lowered to the table's maximum";
    level = 5;
    EXPECT_EQ(CharacterEvolutions().GetEvolutionForLevel(level), 0) << "no evolutions";
}

TEST(EvolutionsTest, LevelsAndEvolutionsOutsideTheTableRaiseForTheirNameWhileLevelExistsAnswersFalse) {
    // One evolution of 40 rows covers levels 1 to 40, with mission powers from 100 to 139.
    const CharacterEvolutions table = Table({40});
    EXPECT_EQ(table.GetLevel(1, 1).missionPower(), 100);
    EXPECT_EQ(table.GetLevel(1, 40).missionPower(), 139);
    // The nearest levels outside the table on either side; GetLevel throws for them where
    // LevelExists only says no.
    for (int level : {0, 41}) {
        SCOPED_TRACE(level);
        ExpectOutOfRange([&] { (void)table.GetLevel(1, level); }, "level");
        EXPECT_FALSE(table.LevelExists(1, level));
    }
    EXPECT_TRUE(table.LevelExists(1, 1));
    EXPECT_TRUE(table.LevelExists(1, 40));
    EXPECT_FALSE(table.LevelExists(0, 1));
    EXPECT_FALSE(table.LevelExists(2, 1));

    const CharacterEvolutions two = Table({10, 11});
    ExpectOutOfRange([&] { (void)two.GetMinLevel(0); }, "evolution");
    ExpectOutOfRange([&] { (void)two.GetMaxLevel(3); }, "evolution");
    ExpectOutOfRange([&] { (void)two.GetEvolution(3); }, "evolution");
    // Level 20 does exist, in evolution 2, so the error has to name the evolution and not the
    // level.
    ExpectOutOfRange([&] { (void)two.GetLevel(3, 20); }, "evolution");
}

TEST(EvolutionsTest, AnEvolutionCostsItsFirstRowAndRobotRowsPriceTheirUnlock) {
    Vellgate::Economy::CurrencyItem coins(nullptr, 250);
    CharacterEvolutionLevel first;
    first._levelUpPrice = {coins};
    // Only the first row has a price set, so the expected value shows which row evolutionPrice()
    // reads.
    const CharacterEvolution evolution(std::vector<CharacterEvolutionLevel>{first, CharacterEvolutionLevel{}});
    EXPECT_EQ(evolution.evolutionPrice(), std::vector<Vellgate::Economy::CurrencyItem>{coins});
    EXPECT_EQ(evolution.GetLevel(1)._multiplierTokensAwarded, 1) << "a row grants one token unless it says more";

    // Two different numbers, so that swapping hacking power and mission power in the constructor
    // would show.
    const Vellgate::Crew::RobotEvolutionLevel robot(7, 12, {coins});
    EXPECT_EQ(robot.levelUpPrice(), std::vector<Vellgate::Economy::CurrencyItem>{coins});
    EXPECT_EQ(robot._hackingPower, 7);
    EXPECT_EQ(robot._missionPower, 12);
}

} // namespace
