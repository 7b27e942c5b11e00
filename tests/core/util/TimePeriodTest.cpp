/*
 * Tests a time period with an optional end and a set of bit mask helpers. A period includes its
 * start and excludes its end, and Clamp cuts it to a window or returns nothing when no part is
 * left. The bit tests cover flag checks, counting, picking a bit by index and drawing one at
 * random. Fixed seeds keep the random cases the same from run to run.
 */
#include "core/util/TimePeriod.h"

#include "RandomControl.h"
#include "core/util/Bit.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Vellgate::Core::Util::Bit;
using Vellgate::Core::Util::TimePeriod;

DateTime At(int hour, int minute = 0, int second = 0, DateTimeKind kind = DateTimeKind::Utc) {
    return DateTime(2021, 3, 4, hour, minute, second, kind);
}

TEST(TimePeriodTest, ContainsItsStartButNotItsEnd) {
    // Without an end the period runs on for good, so even the largest DateTime lies inside.
    const TimePeriod open(At(10));
    EXPECT_TRUE(open.Contains(At(10)));
    EXPECT_TRUE(open.Contains(DateTime::MaxValue));
    EXPECT_FALSE(open.Contains(At(9, 59)));

    const TimePeriod bounded(At(10), At(12));
    EXPECT_TRUE(bounded.Contains(At(11, 59, 59)));
    EXPECT_FALSE(bounded.Contains(At(12)));
}

TEST(TimePeriodTest, ConstructorChecksTheEndAndTakesTheStartsKind) {
    try {
        // One tick before the start is the nearest end that is refused. An end equal to the start
        // is allowed and makes a period that contains nothing.
        TimePeriod(At(10), At(10).AddTicks(-1));
        FAIL() << "expected ArgumentOutOfRangeError";
    } catch (const Engine::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.paramName(), "end");
    }
    EXPECT_NO_THROW(TimePeriod(At(10), At(10)));

    // The end takes the kind of the start with no time zone shift: 12:00 stays 12:00, as the equal
    // ticks show.
    const TimePeriod relabelled(At(10), At(12, 0, 0, DateTimeKind::Unspecified));
    EXPECT_EQ(relabelled.end()->kind(), DateTimeKind::Utc);
    EXPECT_EQ(relabelled.end()->ticks(), At(12).ticks());
}

TEST(TimePeriodTest, Clamp) {
    struct Case {
        const char* name;
        TimePeriod period;
        DateTime earliest;
        std::optional<DateTime> latest;
        std::optional<TimePeriod> expected;
    };
    // The result runs from the later start to the earlier end: 10 to 12 within 11 to 13 gives 11
    // to 12. Meeting at a single instant gives an empty period, not nullopt.
    const Case cases[] = {
        {"inside window", TimePeriod(At(10), At(12)), At(11), At(13), TimePeriod(At(11), At(12))},
        {"ends before earliest", TimePeriod(At(10), At(12)), At(12, 30), std::nullopt, std::nullopt},
        {"earliest before start", TimePeriod(At(10), At(12)), At(8), std::nullopt, TimePeriod(At(10), At(12))},
        {"open period gets latest", TimePeriod(At(10)), At(8), At(13), TimePeriod(At(10), At(13))},
        {"starts after latest", TimePeriod(At(10), At(12)), At(8), At(9), std::nullopt},
        {"ends exactly at earliest", TimePeriod(At(10), At(12)), At(12), std::nullopt, TimePeriod(At(12), At(12))},
        // The window itself is inverted: nothing of the period lies in it.
        {"latest before earliest", TimePeriod(At(10), At(12)), At(11, 30), At(11), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<TimePeriod> result;
        // With a window from 11:30 to 11:00 the cut would end before it starts, which the
        // constructor refuses. Clamp has to notice this itself and return nullopt.
        ASSERT_NO_THROW(result = c.period.Clamp(c.earliest, c.latest));
        EXPECT_EQ(result, c.expected);
    }
}

TEST(TimePeriodTest, ClampRelabelsEarliestWithTheStartsKind) {
    const auto result = TimePeriod(At(10), At(12)).Clamp(At(11, 0, 0, DateTimeKind::Local));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->start().kind(), DateTimeKind::Utc);
}

TEST(TimePeriodTest, ToStringUsesTheSortableForm) {
    EXPECT_EQ(TimePeriod(At(5, 6, 7)).ToString(), "From 2021-03-04T05:06:07");
    EXPECT_EQ(TimePeriod(At(5, 6, 7), At(8)).ToString(), "From 2021-03-04T05:06:07 to 2021-03-04T08:00:00");
}

TEST(BitTest, FlagTests) {
    EXPECT_TRUE(Bit::All(0b0110, 0b0010));
    EXPECT_FALSE(Bit::All(0b0110, 0b1010));
    // An empty mask asks for nothing, so All holds for any value and Any for none.
    EXPECT_TRUE(Bit::All(12345, 0));
    EXPECT_FALSE(Bit::Any(12345, 0));
    EXPECT_TRUE(Bit::Any(0b0110, 0b1010));
    EXPECT_TRUE(Bit::None(0b0110, 0b1001));
}

TEST(BitTest, CountingAndPickingSetBits) {
    EXPECT_EQ(Bit::CountSetBits(0), 0);
    EXPECT_EQ(Bit::CountSetBits(0b1011), 3);
    // The index counts set bits from the lowest up: in 0b1010, index 0 is 2 and index 1 is 8. Past
    // the last set bit the result is 0, but a negative index throws.
    const std::pair<int, int> setBits[] = {{0, 2}, {1, 8}, {2, 0}};
    for (const auto& [index, expected] : setBits) {
        EXPECT_EQ(Bit::GetSetBit(0b1010, index), expected) << index;
    }
    EXPECT_EQ(Bit::GetSetBit(0, 0), 0);
    EXPECT_THROW(Bit::GetSetBit(0b1010, -1), Engine::ArgumentOutOfRangeError);

    std::vector<int> bits;
    const auto sequence = Bit::GetIndividualSetBits(0b100101);
    for (const int bit : sequence) {
        bits.push_back(bit);
    }
    for (const int bit : sequence) { // a second pass starts afresh
        bits.push_back(bit);
    }
    EXPECT_EQ(bits, (std::vector<int>{1, 4, 32, 1, 4, 32}));
}

TEST(BitTest, TheSignBitCountsAsAnyOtherBit) {
    // No caller passes one, but a scan must not run forever on it.
    EXPECT_EQ(Bit::CountSetBits(-1), 32);
    // Shifting a negative int right keeps refilling the sign bit, so a loop that waits for zero
    // would never end.
    EXPECT_EQ(Bit::GetSetBit(INT32_MIN, 0), INT32_MIN);
}

TEST(BitTest, RandomSetBit) {
    Engine::Random::ResetShared(7);
    // The state is compared to show that an empty mask leaves later draws from the shared
    // generator unchanged.
    const auto before = Engine::Random::shared().state();
    EXPECT_EQ(Bit::GetRandomSetBit(0), 0);
    EXPECT_EQ(Engine::Random::shared().state(), before); // nothing drawn
    EXPECT_EQ(Bit::GetRandomSetBit(0b1000), 0b1000);

    Engine::Random own(3);
    int seen = 0;
    for (int i = 0; i < 200; ++i) {
        const int bit = Bit::GetRandomSetBit(own, 0b10110);
        EXPECT_TRUE(bit == 0b10 || bit == 0b100 || bit == 0b10000);
        // Collecting the draws shows that all three bits turn up, not just that each draw is a
        // valid one.
        seen |= bit;
    }
    EXPECT_EQ(seen, 0b10110);
}

} // namespace
