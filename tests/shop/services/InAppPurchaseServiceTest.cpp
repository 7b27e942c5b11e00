// The purchase service's own rules for what the store reports: the price it
// keeps, the amount it reports to analytics, the transaction ids it accepts
// and the overlay's text for each store kind. Purchases themselves are tested
// through the running game (tests/app/root/PurchaseStartupTest.cpp).

#include "shop/services/InAppPurchaseService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using Vellgate::Shop::Services::AppStore;
using Vellgate::Shop::Services::InAppPurchaseService;

// Checks the purchase service's static rules on plain values, without a store. The same price text
// is turned into two different results, a rounded one to keep and a truncated one to report, so
// 1.999 gives "2.00" in one and 199 in the other. Malformed prices give no value in either, while
// an unusable transaction id gives false.
TEST(InAppPurchaseServiceTest, PricesKeepTwoDecimalsRoundedHalfAwayFromZero) {
    const struct {
        const char* price;
        std::optional<std::string> kept;
    } rows[] = {
        {"0.99", "0.99"},     {"1.999", "2.00"},    {"0.995", "1.00"},     {"0.9949", "0.99"},     {"5", "5.00"},
        {"12.5", "12.50"},    {"0.001", "0.00"},    {"", std::nullopt},    {"1,99", std::nullopt}, {"-1", std::nullopt},
        {"1.", std::nullopt}, {".5", std::nullopt}, {"1e3", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(InAppPurchaseService::TwoDecimals(row.price), row.kept) << row.price;
}

TEST(InAppPurchaseServiceTest, TheAnalyticsAmountIsTheExactPriceInHundredthsWithTheFractionDropped) {
    // The digits must be taken from the text. In binary floating point 4.35 * 100 lies just below
    // 435 and would be cut to 434, and 99999999999999999 is beyond what a double holds exactly. A
    // trailing space is refused, not trimmed.
    const struct {
        const char* price;
        std::optional<std::int64_t> hundredths;
    } rows[] = {
        {"0.99", 99},
        {"1.999", 199},
        {"0.995", 99},
        {"5", 500},
        {"12.5", 1250},
        {"0.001", 0},
        {"19.99", 1999},
        {"4.35", 435},
        {"0.29", 29},
        {"1.15", 115},
        {"999999999999999.99", 99999999999999999},
        {"", std::nullopt},
        {"1,99", std::nullopt},
        {"-0.99", std::nullopt},
        {"1.", std::nullopt},
        {"0.99 ", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(InAppPurchaseService::AmountInHundredths(row.price), row.hundredths) << row.price;
}

TEST(InAppPurchaseServiceTest, TheOverlaySaysWhichStoreIsContacted) {
    EXPECT_STREQ(InAppPurchaseService::OverlayTextKey(AppStore::AndroidStore), "ContactingAndroidStore");
    EXPECT_STREQ(InAppPurchaseService::OverlayTextKey(AppStore::IOSStore), "ContactingIosStore");
    // A store of neither kind gets the general text.
    EXPECT_STREQ(InAppPurchaseService::OverlayTextKey(AppStore::Other), "ContactingStore");
}

TEST(InAppPurchaseServiceTest, TransactionIdsAreOneTo256PrintableBytes) {
    // Lengths 256 and 257 mark the upper limit. A space counts as printable, but tab, newline and
    // DEL (7F) don't, nor do the bytes of a UTF-8 letter.
    const struct {
        std::string id;
        bool usable;
    } rows[] = {
        {"GPA.1234-5678", true},
        {std::string(256, 'a'), true},
        {std::string(257, 'a'), false},
        {"", false},
        {"a b", true},
        {"a\tb", false},
        {"a\nb", false},
        {std::string("a\x7f"), false},
        {"caf\xc3\xa9", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(InAppPurchaseService::IsUsableTransactionId(row.id), row.usable) << row.id.size();
}

} // namespace
