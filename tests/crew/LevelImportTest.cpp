// The designers' level-table formulas (tools/level-import): the value of a
// level and evolution, rounded half to even, its diminishing form, the
// robots' price, and the tables built from them.

#include "level-import/LevelTableImport.h"

#include <gtest/gtest.h>

namespace {

using namespace Vellgate::Tools::LevelImport;

// Calculate takes the evolution first and the level second. At level 3, evolution 2 gives 5 + 60 +
// 60 + 3 = 128, against 95 at evolution 1.
TEST(LevelImportTest, AValueGrowsWithLevelAndEvolutionAndRoundsHalfToEven) {
    const EvolutionImportParameters p{10.0f, 0.5f, 2.0f, 5.0f, 3.0f, 0.0f, 0.0f};
    // x = 2 × 3 × 10 = 60: 5 + 60 + 60 × 0.5e + 3 × (e − 1).
    EXPECT_FLOAT_EQ(p.InternalCalculation(1, 3), 95.0f);
    EXPECT_EQ(p.Calculate(1, 3), 95);
    EXPECT_EQ(p.Calculate(2, 3), 128);
    // Only the product 0.25 × level is left, so levels 10 and 14 land exactly on a half: 2.5 tells
    // this rounding from half up, 3.5 from half down.
    const EvolutionImportParameters halves{0.25f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    EXPECT_EQ(halves.Calculate(1, 10), 2) << "2.5";
    EXPECT_EQ(halves.Calculate(1, 14), 4) << "3.5";
}

TEST(LevelImportTest, TheDiminishingFormApproachesItsCap) {
    const EvolutionImportParameters p{1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, 50.0f};
    EXPECT_EQ(p.CalculateWithDiminishingReturn(1, 50), 1);    // 1 / (0.01 + 1)
    EXPECT_EQ(p.CalculateWithDiminishingReturn(1, 5000), 50); // 1 / (0.01 + 0.01)
    // 1 / (0.01 + 0.00005) is about 99.5, so it is the rounding that lifts the value to the cap of
    // 100.
    EXPECT_EQ(p.CalculateWithDiminishingReturn(1, 1000000), 100);
}

TEST(LevelImportTest, ARobotPriceAddsItsStepOnlyOnTheFirstLevelOfAnEvolution) {
    // The flag, not the level, decides the step of 7 × evolution: 34 + 7 = 41 at evolution 1, and
    // 14 at evolution 2.
    const RobotImportParameter coins{nullptr, 10.0f, 2.0f, 3.0f, 4.0f, 0.5f, 1.0f, 7.0f};
    EXPECT_EQ(coins.Calculate(1, 5, false).count(), 34); // 10 + 12 + 2 + 10
    EXPECT_EQ(coins.Calculate(1, 5, true).count(), 41);
    EXPECT_EQ(coins.Calculate(2, 10, true).count(), 65); // 10 + 18 + 3 + 20 + 14
}

TEST(LevelImportTest, TablesAreBuiltRowByRowAndRobotEvolutionsShareTheirBoundaryLevel) {
    const EvolutionImportParameters price{10.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const EvolutionImportParameters power{1.0f, 0.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f};
    const EvolutionImportParameters tokens{0.1f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f};
    const Vellgate::Crew::CharacterEvolution character =
        LevelTableImport::CharacterLevels(30, nullptr, price, power, tokens);
    ASSERT_EQ(character.levelCount(), 30);
    EXPECT_TRUE(character.GetLevel(0).levelUpPrice().empty()) << "the first level is free";
    EXPECT_EQ(character.GetLevel(3).levelUpPrice()[0].count(), 40);
    EXPECT_EQ(character.GetLevel(3).missionPower(), 11);
    EXPECT_EQ(character.GetLevel(29).multiplierTokensAwarded(), 4);

    Vellgate::Crew::RobotEvolutions robot;
    robot.ImportEvolutions(LevelTableImport::RobotLevels(
        {10, 11}, price, power, {RobotImportParameter{nullptr, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 5.0f}}));
    // Evolutions of 10 and 11 levels end at 10 + 11 − 1 = 20, because level 10 belongs to both.
    EXPECT_EQ(robot.GetMaxLevel(2), 20);
    // The first formula passed to RobotLevels, named price here, fills the hacking power: 10 × 10.
    EXPECT_EQ(robot.GetLevel(1, 10)._hackingPower, 100);
    EXPECT_EQ(robot.GetLevel(2, 10)._costToUnlock[0].count(), 20)
        << "level 10 again, as the step into evolution 2 (+ 5 × 2)";
    EXPECT_EQ(robot.GetLevel(1, 10)._costToUnlock[0].count(), 10);
    EXPECT_EQ(robot.GetLevel(2, 11)._costToUnlock[0].count(), 11);
}

} // namespace
