/*
 * Tests random ranges, weighted picks, a distribution whose chance grows with each miss, and
 * percentiles. The random parts all draw from one shared generator, which is reseeded with fixed
 * numbers so that each run repeats. Two styles of check are combined: many draws compared with an
 * expected share within a tolerance, and single forced draws that land exactly on a boundary. The
 * forced draws replace the generator's state, so each must come directly before the call it is
 * meant for. The percentile tests use no randomness.
 */
#include "engine/base/Random.h"

#include "RandomControl.h"
#include "core/util/HRandom.h"
#include "core/util/IWeightedItem.h"
#include "core/util/PseudoRandomDistribution.h"
#include "core/util/Statistics.h"
#include "core/util/WeightedRandom.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Vellgate::Core::Util;
using Testing::ForceNextDouble;

class Item : public IWeightedItem {
public:
    Item(std::string name, float weight) : _name(std::move(name)), _weight(weight) {}
    const std::string& name() const override { return _name; }
    float weight() const override { return _weight; }

private:
    std::string _name;
    float _weight;
};

class RandomTest : public ::testing::Test {
protected:
    // The generator is shared by the process, so without a reseed the draws would depend on which
    // tests ran before.
    void SetUp() override { Engine::Random::ResetShared(20240611); }

    // Returns plain pointers while the fixture keeps ownership, so they stay valid until the test
    // ends. Each item has its own allocation, which keeps its address fixed when a later call
    // makes the store grow.
    std::vector<const Item*> Items(std::initializer_list<float> weights) {
        std::vector<const Item*> items;
        for (const float w : weights) {
            _store.push_back(std::make_unique<Item>("item" + std::to_string(_store.size()), w));
            items.push_back(_store.back().get());
        }
        return items;
    }

private:
    std::vector<std::unique_ptr<Item>> _store;
};

TEST_F(RandomTest, IntegerRangeOrdersItsBounds) {
    EXPECT_EQ(HRandom::Range(5, 5), 5);
    bool seen[4] = {};
    for (int i = 0; i < 400; ++i) {
        // Swapped bounds are put in order, and the larger one is excluded: the results are 3, 4, 5
        // and 6.
        const int value = HRandom::Range(7, 3);
        ASSERT_GE(value, 3);
        ASSERT_LE(value, 6);
        seen[value - 3] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
    // The whole int range fits: the span is taken in 64 bits.
    for (int i = 0; i < 100; ++i) {
        const int value = HRandom::Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(value, INT32_MAX);
    }
}

TEST_F(RandomTest, FloatRangeKeepsItsBoundsAsGiven) {
    for (int i = 0; i < 400; ++i) {
        // Float bounds are not swapped. The value runs from the first argument towards the second,
        // so the first, 5, can occur and the second, 1, cannot, which is the reverse of the usual
        // low-inclusive range.
        const float value = HRandom::Range(5.0f, 1.0f);
        ASSERT_GT(value, 1.0f);
        ASSERT_LE(value, 5.0f);
    }
    // A draw of 0 takes no step away from the first bound, so the result is exactly 5.
    ForceNextDouble(0.0);
    EXPECT_EQ(HRandom::Range(5.0f, 1.0f), 5.0f);
}

TEST_F(RandomTest, TriangularDrawsStayInRangeAndPeakAtTheMean) {
    int belowMean = 0;
    for (int i = 0; i < 20000; ++i) {
        // The arguments are minimum, maximum, then the peak. With the peak at 2, a share of (2 -
        // 0) / (10 - 0) = 0.2 should fall below it.
        const double value = HRandom::NextTriangularDouble(0.0, 10.0, 2.0);
        ASSERT_GE(value, 0.0);
        ASSERT_LE(value, 10.0);
        belowMean += value < 2.0 ? 1 : 0;
    }
    // The share below the mode is (mean - min) / (max - min).
    EXPECT_NEAR(belowMean / 20000.0, 0.2, 0.015);
    ForceNextDouble(0.0);
    // A draw of 0 maps to the minimum.
    EXPECT_EQ(HRandom::RangeTriangle(1, 9, 5), 1);
}

TEST_F(RandomTest, WeightedPicksFollowTheWeights) {
    const auto items = Items({1.0f, 2.0f, 3.0f, 4.0f});
    const int draws = 100000;
    int counts[4] = {};
    for (int i = 0; i < draws; ++i) {
        // The caller supplies the sum, and GetRandomIndex scales its draw by it; a sum that does
        // not fit the items shifts the odds.
        ++counts[WeightedRandom::GetRandomIndex(items, nullptr, WeightedRandom::GetSum(items))];
    }
    for (int i = 0; i < 4; ++i) {
        // The weights add up to 10, so item i should get (i + 1) / 10 of the draws. The tolerance
        // is about four standard deviations at 100000 draws.
        EXPECT_NEAR(counts[i] / static_cast<double>(draws), (i + 1) / 10.0, 0.006) << i;
    }
}

TEST_F(RandomTest, WeightedSlicesAreHalfOpenAndZeroWeightsAreNeverPicked) {
    const auto items = Items({1.0f, 0.0f, 1.0f});
    // Each slice includes its upper end: item 0 covers draws up to and including 1. The
    // zero-weight item would cover only what lies above 1 and up to 1, which is nothing.
    ForceNextDouble(0.5); // a draw of exactly 1 of 2
    EXPECT_EQ(WeightedRandom::GetRandomIndex(items, nullptr, 2.0f), 0);
    ForceNextDouble(0.0); // a draw of exactly 0 goes to the first item
    EXPECT_EQ(WeightedRandom::GetRandomIndex(items, nullptr, 2.0f), 0);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_NE(WeightedRandom::GetRandomIndex(items, nullptr, 2.0f), 1);
    }
    // Ignored items are skipped; the last one is the fallback even so.
    const std::vector<const Item*> ignore = {items[0]};
    // The sum still counts the ignored item's weight of 1. Draws up to 1 pick item 2 directly, and
    // larger ones run off the end and reach it as the fallback.
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(WeightedRandom::GetRandomIndex(items, &ignore, 2.0f), 2);
    }
    EXPECT_EQ(WeightedRandom::GetRandomIndex(std::vector<const Item*>{}, nullptr, 0.0f), -1);
}

TEST_F(RandomTest, AWalkThatFallsThroughTakesTheLastItemStillEligible) {
    // A sum a little above the weights left in play (float rounding after
    // earlier draws) lets the walk run past every item; the fallback must
    // be neither an item already drawn nor one of weight 0.
    const auto items = Items({1.0f, 1.0f, 1.0f, 0.0f});
    const std::vector<const Item*> drawn = {items[2]};
    // Scaled by 2.5, the draw is about 2.4975, beyond the 2.0 that items 0 and 1 offer together.
    // The walk ends without a hit, and item 1 is the last one neither drawn nor weightless.
    ForceNextDouble(0.999);
    EXPECT_EQ(WeightedRandom::GetRandomIndex(items, &drawn, 2.5f), 1);
    const std::vector<const Item*> all = {items[0], items[1], items[2]};
    EXPECT_EQ(WeightedRandom::GetRandomIndex(items, &all, 1.0f), -1) << "only weight 0 is left";
    EXPECT_EQ(WeightedRandom::GetRandomItem(Items({0.0f, 0.0f})), nullptr);

    // Drawing every positive item of a list that ends in weight 0 never
    // repeats one nor reaches the empty one.
    const auto mixed = Items({0.3f, 0.1f, 0.6f, 0.0f});
    std::vector<const Item*> result;
    for (int round = 0; round < 500; ++round) {
        // Three are asked for out of four, which uses up every positive weight and leaves only the
        // weightless item at the end.
        WeightedRandom::GetRandomItems(mixed, result, 3, 3);
        ASSERT_EQ(result.size(), 3u);
        ASSERT_TRUE(std::find(result.begin(), result.end(), mixed[3]) == result.end());
        ASSERT_NE(result[0], result[1]);
        ASSERT_NE(result[0], result[2]);
        ASSERT_NE(result[1], result[2]);
    }
}

TEST_F(RandomTest, GetRandomItem) {
    const auto before = Engine::Random::shared().state();
    EXPECT_EQ(WeightedRandom::GetRandomItem(std::vector<const Item*>{}), nullptr);
    // An empty list must not use up a draw, or every later result from the same seed would change.
    EXPECT_EQ(Engine::Random::shared().state(), before);

    const auto single = Items({3.0f});
    EXPECT_EQ(WeightedRandom::GetRandomItem(single), single[0]);
    // A single item still costs a draw even though the pick is certain.
    EXPECT_NE(Engine::Random::shared().state(), before);

    // Shared pointers and plain values work the same way.
    const std::vector<std::shared_ptr<Item>> shared = {std::make_shared<Item>("a", 0.0f),
                                                       std::make_shared<Item>("b", 1.0f)};
    EXPECT_EQ(WeightedRandom::GetRandomItem(shared)->name(), "b");
}

TEST_F(RandomTest, GetRandomItemsDrawsDistinctItems) {
    const auto items = Items({1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    // Starts with an entry so that the empty result below proves the old content is cleared.
    std::vector<const Item*> result = {items[0]};
    WeightedRandom::GetRandomItems(items, result, 0, 0);
    EXPECT_TRUE(result.empty());

    // The minimum equals the list size, and the maximum may exceed it without an error.
    WeightedRandom::GetRandomItems(items, result, 5, 9);
    EXPECT_EQ(result, items); // the whole list, in list order

    for (int round = 0; round < 200; ++round) {
        // Both counts are inclusive, so 2, 3 or 4 items may come back.
        WeightedRandom::GetRandomItems(items, result, 2, 4);
        ASSERT_GE(result.size(), 2u);
        ASSERT_LE(result.size(), 4u);
        for (std::size_t i = 0; i < result.size(); ++i) {
            for (std::size_t j = i + 1; j < result.size(); ++j) {
                ASSERT_NE(result[i], result[j]);
            }
        }
    }
}

TEST_F(RandomTest, GetRandomItemsChecksCountsBeforeTouchingTheResult) {
    const auto items = Items({1.0f, 1.0f});
    std::vector<const Item*> result = {items[1]};
    try {
        // A negative minimum is reported under minCount, and a maximum below the minimum under
        // maxCount.
        WeightedRandom::GetRandomItems(items, result, -1, 1);
        FAIL();
    } catch (const Engine::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.paramName(), "minCount");
    }
    try {
        WeightedRandom::GetRandomItems(items, result, 2, 1);
        FAIL();
    } catch (const Engine::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.paramName(), "maxCount");
    }
    // Both failed calls must leave the caller's list as it was, so the checks have to come before
    // the clearing.
    EXPECT_EQ(result, std::vector<const Item*>{items[1]});
    // The largest int is a legal maximum; computing maxCount + 1 in 32 bits would overflow here.
    EXPECT_NO_THROW(WeightedRandom::GetRandomItems(items, result, 0, INT32_MAX));
}

TEST(PseudoRandomDistributionTest, FactorsMatchTheReferenceValues) {
    // Pairs of a long-run success rate and its factor c. Attempt n since the last success succeeds
    // with chance n * c, so c is well below the rate: a rate of 0.5 needs c = 0.302103.
    const std::pair<double, double> cases[] = {{0.25, 0.084744}, {0.5, 0.302103}, {0.1, 0.014746}};
    for (const auto& [p, c] : cases) {
        const double factor = PseudoRandomDistribution::ProbabilityToCFactor(p);
        EXPECT_NEAR(factor, c, 5e-7) << p;
        // Converting back has to give the original rate, which ties the two functions to each
        // other and not only to the listed numbers.
        EXPECT_NEAR(PseudoRandomDistribution::CFactorToProbability(factor), p, 1e-9) << p;
    }
    EXPECT_EQ(PseudoRandomDistribution::ProbabilityToCFactor(0.0), 0.0);
}

TEST(PseudoRandomDistributionTest, TinyProbabilitiesNeitherHangNorOverflow) {
    const auto started = std::chrono::steady_clock::now();
    // For small p the factor shrinks with the square of p, so 1e-40 gives a c near 1e-80. That
    // still fits a double, but a sum over all attempts up to 1 / c would never finish.
    for (const double p : {1e-3, 1.5e-4, 9e-5, 1e-6, 1e-12, 1e-40}) {
        const double c = PseudoRandomDistribution::ProbabilityToCFactor(p);
        EXPECT_GT(c, 0.0) << p;
        EXPECT_TRUE(std::isfinite(c)) << p;
        // The error is relative; an absolute tolerance would accept almost anything at 1e-40.
        EXPECT_NEAR(PseudoRandomDistribution::CFactorToProbability(c) / p, 1.0, 2e-3) << p;
    }
    // The closed form and the exact series meet at the switch-over.
    const double below =
        PseudoRandomDistribution::ProbabilityToCFactor(PseudoRandomDistribution::SmallProbability * 0.999);
    const double above =
        PseudoRandomDistribution::ProbabilityToCFactor(PseudoRandomDistribution::SmallProbability * 1.001);
    // Because c follows p squared here, the two results should differ by the squared ratio of
    // their inputs, about 0.996. A jump between the two methods would break this.
    EXPECT_NEAR(below / above, (0.999 / 1.001) * (0.999 / 1.001), 2e-4);
    // Not a timing assertion: a generous bound that only an endless loop breaks.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

TEST(PseudoRandomDistributionTest, NeverAndAlways) {
    Engine::Random::ResetShared(11);
    // A negative probability behaves as 0, and one above 1 behaves as 1 in the second loop.
    for (const float p : {0.0f, -0.5f}) {
        PseudoRandomDistribution never(p);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_FALSE(never.Roll());
        }
    }
    for (const float p : {1.0f, 3.0f}) {
        PseudoRandomDistribution always(p);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_TRUE(always.Roll());
        }
    }
}

TEST(PseudoRandomDistributionTest, ObservedRatesMatchTheRequestedProbability) {
    Engine::Random::ResetShared(424242);
    for (const float p : {0.1f, 0.25f, 0.5f}) {
        PseudoRandomDistribution distribution(p);
        const int rolls = 200000;
        int successes = 0;
        for (int i = 0; i < rolls; ++i) {
            successes += distribution.Roll() ? 1 : 0;
        }
        // Single rolls have changing chances, but their long-run average has to equal the
        // requested p.
        EXPECT_NEAR(successes / static_cast<double>(rolls), p, 0.005) << p;
    }
}

TEST(PseudoRandomDistributionTest, ChanceGrowsWithEveryMiss) {
    Engine::Random::ResetShared(99);
    PseudoRandomDistribution distribution(0.5f);
    // Success counts by attempt number since the last success.
    int attempts[6] = {};
    // Indexed by attempt number, with slot 0 unused. The streak never passes 4, so six slots are
    // enough.
    int successes[6] = {};
    int streak = 0;
    for (int i = 0; i < 200000; ++i) {
        ++streak;
        // Counted before the roll, so that hits and misses both add to the attempts.
        ++attempts[streak];
        if (distribution.Roll()) {
            ++successes[streak];
            streak = 0;
        }
        // Reached with a nonzero streak only after a miss. With c about 0.302 the fourth attempt
        // has a chance of 4 * 0.302 = 1.208, so three misses in a row is the most possible.
        ASSERT_LE(streak, 3) << "the fourth attempt always succeeds";
    }
    EXPECT_NEAR(successes[1] / static_cast<double>(attempts[1]), 0.302, 0.006);
    // The second attempt has twice the base chance, 2 * 0.302 = 0.604.
    EXPECT_NEAR(successes[2] / static_cast<double>(attempts[2]), 0.604, 0.008);
    EXPECT_EQ(successes[4], attempts[4]);
}

TEST(StatisticsTest, Percentile) {
    const float single[] = {4.0f};
    // With one sample, every percentile is that sample.
    for (const float p : {0.0f, 0.3f, 1.0f}) {
        EXPECT_EQ(Statistics::Percentile(single, p), 4.0f);
    }
    const float four[] = {1.0f, 2.0f, 3.0f, 4.0f};
    EXPECT_FLOAT_EQ(Statistics::Percentile(four, 0.5f), 2.5f);
    EXPECT_FLOAT_EQ(Statistics::Percentile(four, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Statistics::Percentile(four, 1.0f), 4.0f);
    // The position is 0.9 * (4 - 1) = 2.7, so the result lies 0.7 of the way from the third sample
    // to the fourth: 3 + 0.7 = 3.7. The median above sits at 1.5 and gives 2.5.
    EXPECT_FLOAT_EQ(Statistics::Percentile(four, 0.9f), 3.7f);
}

TEST(StatisticsTest, PercentileErrors) {
    const float four[] = {1.0f, 2.0f, 3.0f, 4.0f};
    // Percentiles are fractions from 0 to 1, both ends allowed; values just outside throw and are
    // not clamped.
    for (const float p : {-0.1f, 1.1f}) {
        try {
            Statistics::Percentile(four, p);
            FAIL();
        } catch (const Engine::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.paramName(), "percentile");
        }
    }
    try {
        // An empty sample set is an error and has no default result, so callers must check for it
        // first.
        Statistics::Percentile({}, 0.5f);
        FAIL();
    } catch (const Engine::ArgumentError& error) {
        EXPECT_EQ(error.message(), "Value must have at least 1 element");
        EXPECT_EQ(error.paramName(), "samples");
    }
}

} // namespace
