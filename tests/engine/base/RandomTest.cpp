/*
 * Draws from seeded generators and compares the results with known words, with a twin generator or
 * with the bounds asked for. A test builds a generator from a seed or sets its four state words
 * directly, and saved states show that a sequence can be replayed. Since a draw moves the state
 * on, the order and number of draws are part of what is expected: one more in the middle of a test
 * changes what follows.
 */
#include "engine/base/Random.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

namespace {

using Engine::Random;

TEST(RandomTest, SameSeedSameSequenceAndKnownValues) {
    Random a(42), b(42), c(43);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 100; ++i) {
        std::uint32_t v = a.NextUInt();
        EXPECT_EQ(v, b.NextUInt());
        first.push_back(v);
    }
    int differing = 0;
    for (auto v : first)
        differing += v != c.NextUInt();
    // Two different seeds may agree on a word by chance, so up to nine matches in 100 are
    // tolerated.
    EXPECT_GT(differing, 90);
}

TEST(RandomTest, PinnedSequences) {
    // Computed by an independent implementation; a change here breaks every
    // recorded replay.
    struct Case {
        std::int32_t seed;
        Random::State state;
        std::uint32_t words[4];
    };
    const Case cases[] = {
        {0, {0u, 1u, 1812433254u, 1900727103u}, {1900725526u, 1900725046u, 559298752u, 107093222u}},
        {42, {42u, 3107752595u, 1225807616u, 4076950273u}, {4076870683u, 2922739962u, 1700172395u, 2620808347u}},
        {-1, {4294967295u, 2482534044u, 1724139405u, 110473122u}, {110471304u, 1451848272u, 305508131u, 3111582328u}},
    };
    for (const auto& c : cases) {
        Random r(c.seed);
        EXPECT_EQ(r.state(), c.state) << c.seed;
        for (auto w : c.words)
            EXPECT_EQ(r.NextUInt(), w) << c.seed;
    }
    Random r(42);
    // The first word for seed 42 is 4076870683, which is 486 * 8388608 + 7195, so its low 23 bits
    // over 2^23 - 1 give this value.
    EXPECT_EQ(r.value(), 7195.0f / 8388607.0f);
    EXPECT_EQ(r.Range(0, 10), 2);
    EXPECT_EQ(r.Range(10, 20), 15);
}

TEST(RandomTest, StateRoundTripsAndZeroStateIsRefused) {
    Random r(7);
    for (int i = 0; i < 10; ++i)
        r.NextUInt();
    Random::State saved = r.state();
    float v1 = r.value();
    int i1 = r.Range(0, 1000);
    r.setState(saved);
    EXPECT_EQ(r.value(), v1);
    EXPECT_EQ(r.Range(0, 1000), i1);
    // An xorshift state of all zeros yields only zeros, so it must not get in. InitState below
    // then has to give the same state as construction from the same seed.
    EXPECT_THROW(r.setState(Random::State{}), Engine::ArgumentError);
    r.InitState(7);
    Random fresh(7);
    EXPECT_EQ(r.state(), fresh.state());
}

TEST(RandomTest, FloatDrawsIncludeBothEnds) {
    // With x = 0 the next word is w ^ (w >> 19): w = 0 gives low bits all
    // clear, w = 0x7FFFF0 gives them all set.
    Random r;
    // The second word is 1 because an all-zero state is refused. A draw changes the state, so it
    // is set again before each check.
    r.setState({0u, 1u, 0u, 0u});
    EXPECT_EQ(r.value(), 0.0f);
    r.setState({0u, 1u, 0u, 0u});
    EXPECT_EQ(r.Range(-2.5f, 7.25f), -2.5f);
    // 0x7FFFF0 >> 19 is 0xF, and the xor fills the four low bits to give 0x7FFFFF, the largest
    // 23-bit value.
    r.setState({0u, 1u, 0u, 0x7FFFF0u});
    EXPECT_EQ(r.value(), 1.0f);
    r.setState({0u, 1u, 0u, 0x7FFFF0u});
    EXPECT_EQ(r.Range(-2.5f, 7.25f), 7.25f);
    r.setState({0u, 1u, 0u, 0x7FFFF0u});
    EXPECT_EQ(r.Range(0.1f, 0.7f), 0.7f) << "the top end is exact, not min + (max - min)";
    Random s(5);
    for (int i = 0; i < 10000; ++i) {
        float v = s.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float f = s.Range(0.1f, 0.7f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.7f);
    }
}

TEST(RandomTest, IntRangeExcludesMaxAndHandlesSwappedAndExtremeBounds) {
    Random r(99);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u) << "every value in [min, max) occurs";
    seen.clear();
    for (int i = 0; i < 2000; ++i)
        seen.insert(r.Range(5, 2));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5})) << "swapped bounds give (max, min]";
    Random::State before = r.state();
    EXPECT_EQ(r.Range(4, 4), 4);
    EXPECT_EQ(r.state(), before) << "an empty range draws nothing";
    for (int i = 0; i < 1000; ++i) {
        // The width here is 4294967295, which does not fit in an int; a signed subtraction of the
        // bounds would overflow.
        int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        v = r.Range(INT_MAX, INT_MIN);
        ASSERT_GT(v, INT_MIN);
    }
}

TEST(RandomTest, SharedInstanceCanBeReseededForTests) {
    Random::ResetShared(11);
    int a = Random::shared().Range(0, 1 << 30);
    Random::ResetShared(11);
    EXPECT_EQ(Random::shared().Range(0, 1 << 30), a);
    // One NextUInt brings a fresh generator to the same state, so this integer Range used up
    // exactly one word.
    EXPECT_EQ(Random::shared().state(), [] {
        Random r(11);
        r.NextUInt();
        return r.state();
    }());
}

} // namespace

namespace {

// The shake's hops rely on the bound: a point past length 1 would throw
// the camera further than the shake's strength.
TEST(RandomTest, InsideUnitSphereStaysWithinTheBallAndFillsIt) {
    Random random(7);
    float longest = 0.0f;
    bool negativeX = false, positiveX = false;
    for (int i = 0; i < 20000; ++i) {
        const Engine::Vector3 p = random.insideUnitSphere();
        const float squared = p.x * p.x + p.y * p.y + p.z * p.z;
        ASSERT_LE(squared, 1.0f);
        longest = std::max(longest, squared);
        negativeX = negativeX || p.x < -0.5f;
        positiveX = positiveX || p.x > 0.5f;
    }
    // This is a squared length: above 0.99 means some point came close to the surface, so the
    // points are not huddled around the centre.
    EXPECT_GT(longest, 0.99f);
    EXPECT_TRUE(negativeX && positiveX);

    Random a(3), b(3);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.insideUnitSphere(), b.insideUnitSphere());
}

} // namespace

namespace {

// A zone of fixed length rolls its length from an equal pair: rounding in
// the blend must never move it off that value.
TEST(RandomTest, FloatRangeStaysInsideItsBounds) {
    Random random(1);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_EQ(random.Range(150.0f, 150.0f), 150.0f);
        const float up = random.Range(0.1f, 0.3f);
        ASSERT_TRUE(up >= 0.1f && up <= 0.3f);
        // Float bounds may also be given in falling order; the result still lies between them,
        // ends included.
        const float down = random.Range(0.3f, 0.1f);
        ASSERT_TRUE(down >= 0.1f && down <= 0.3f);
    }
}

} // namespace
