// The run's ledger of HUD-credited rewards: each payout runs once, by the
// HUD's action or by settling, whichever comes first; settling keeps the
// order credited; a late action after settling or after the run is gone
// pays nothing.
#include "run/RunPayoutLedger.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Vellgate::Run::RunPayoutLedger;

TEST(RunPayoutLedgerTest, EachPayoutRunsOnceWhicheverComesFirst) {
    std::vector<int> paid;
    RunPayoutLedger ledger;
    auto first = ledger.Credit([&] { paid.push_back(1); });
    auto second = ledger.Credit([&] { paid.push_back(2); });
    auto third = ledger.Credit([&] { paid.push_back(3); });
    EXPECT_EQ(ledger.pendingCount(), 3);

    second(); // the HUD brings the second home
    second();
    EXPECT_EQ(paid, (std::vector<int>{2}));
    EXPECT_EQ(ledger.Settle(), 2);
    EXPECT_EQ(paid, (std::vector<int>{2, 1, 3})) << "the rest in the order credited";

    first(); // the HUD's late animation
    third();
    EXPECT_EQ(ledger.Settle(), 0);
    EXPECT_EQ(paid, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(ledger.pendingCount(), 0);
}

TEST(RunPayoutLedgerTest, APayoutCreditedWhileSettlingRunsInTheSameSettle) {
    std::vector<int> paid;
    RunPayoutLedger ledger;
    std::function<void()> late;
    (void)ledger.Credit([&] {
        paid.push_back(1);
        late = ledger.Credit([&] { paid.push_back(2); });
    });
    EXPECT_EQ(ledger.Settle(), 2);
    EXPECT_EQ(paid, (std::vector<int>{1, 2}));
    late();
    EXPECT_EQ(paid.size(), 2u);
}

TEST(RunPayoutLedgerTest, AnActionOutlivingItsRunPaysNothing) {
    int paid = 0;
    std::function<void()> action;
    {
        RunPayoutLedger ledger;
        action = ledger.Credit([&] { ++paid; });
    }
    action();
    EXPECT_EQ(paid, 0);
}

} // namespace
