/*
 * Pins down the generated-looking list of text keys: its size, its strict order, and which names
 * Contains accepts. The default StringIDKey is checked as well.
 */
#include "localization/StringID.h"

#include "localization/StringIDKey.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Vellgate::Localization {
namespace {

TEST(StringID, ListsEveryKeyOnceInOrdinalOrder) {
    const auto& entries = StringID::entries();
    // An exact count, so adding or removing a key means changing this number too.
    ASSERT_EQ(entries.size(), 1499u);
    std::set<std::string_view> distinct(entries.begin(), entries.end());
    EXPECT_EQ(distinct.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_FALSE(entries[i].empty()) << i;
        // Strictly less, so equal neighbours fail as well. The order is by character value, with
        // capitals before small letters, which is why the last three keys all start with a small
        // letter.
        if (i > 0) {
            EXPECT_LT(entries[i - 1], entries[i]) << entries[i];
        }
    }
    EXPECT_EQ(entries[entries.size() - 3], "megacorp");
    EXPECT_EQ(entries[entries.size() - 2], "singleplayerLeaderboardCellTooltip");
    EXPECT_EQ(entries[entries.size() - 1], "years");
    // The empty key is a constant of StringID but no member of the list, so neither a search of
    // the entries nor Contains finds it.
    EXPECT_EQ(distinct.count(StringID::EmptyString), 0u);
    EXPECT_FALSE(StringID::Contains(StringID::EmptyString));
}

TEST(StringID, ConstantsHoldTheirOwnNamesAndRangesAreExpanded) {
    EXPECT_STREQ(StringID::Achieved, "Achieved");
    EXPECT_STREQ(StringID::BlueBot01DisplayName, "BlueBot01DisplayName");
    EXPECT_STREQ(StringID::YellowBot30DisplayName, "YellowBot30DisplayName");
    EXPECT_STREQ(StringID::PROMO_CODES_ERROR_TRY_AGAIN, "PROMO_CODES_ERROR_TRY_AGAIN");
    // The numbered names run from 01 to 30 with two digits. Below, 00 and 31 fall just outside,
    // "BlueBot1DisplayName" lacks the leading zero, and "achieved" differs from a real key only in
    // case.
    for (const char* key : {"BlueBot01DisplayName", "GreenBot15DisplayName", "RedBot30DisplayName", "Mission_Collect01",
                            "HighscoreLengthFormat", "ShorthandDays"}) {
        EXPECT_TRUE(StringID::Contains(key)) << key;
    }
    for (const char* key : {"BlueBot00DisplayName", "BlueBot31DisplayName", "BlueBot1DisplayName", "achieved"}) {
        EXPECT_FALSE(StringID::Contains(key)) << key;
    }
}

TEST(StringIDKey, DefaultIsTheEmptyKey) {
    EXPECT_EQ(StringIDKey().key(), "");
    EXPECT_EQ(StringIDKey(StringID::Score).key(), "Score");
}

} // namespace
} // namespace Vellgate::Localization
