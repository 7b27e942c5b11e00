// The finish-now price: whole blocks of ten minutes left, each at the
// designer's rate, never below the rate, and finite for a zero block size.

#include "ui/menu/missions/FinishCost.h"

#include "economy/CurrencyParameters.h"

#include <gtest/gtest.h>

namespace Vellgate::UI::Menu::Missions {
namespace {

TEST(FinishCostTest, ThePriceOfTheMinutesLeft) {
    Economy::CurrencyParameters keys;
    struct Row {
        int amountPerMinutes, minutes;
        double minutesLeft;
        int price;
    };
    const Row rows[] = {
        {1, 10, 95.0, 10},
        {1, 10, 91.0, 10},
        {1, 10, 90.0, 9},
        {1, 10, 89.5, 9},
        {1, 10, 3.0, 1},
        {1, 10, 0.0, 1},
        {1, 10, -5.0, 1},
        {2, 15, 95.0, 13},
        {2, 15, 0.0, 2},
        // A block size of 0 counts as 1 minute: 10 blocks of ten minutes at 1 each.
        {1, 0, 95.0, 100},
    };
    for (const Row& row : rows) {
        FinishCost cost;
        cost._currency = &keys;
        cost._amountPerMinutes = row.amountPerMinutes;
        cost._minutes = row.minutes;
        const Economy::CurrencyItem price = cost.CalculateCost(row.minutesLeft);
        EXPECT_EQ(price.count(), row.price) << row.minutesLeft << " at " << row.amountPerMinutes << "/" << row.minutes;
        EXPECT_EQ(price.type(), &keys);
    }
}

} // namespace
} // namespace Vellgate::UI::Menu::Missions
