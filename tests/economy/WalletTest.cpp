// The wallet over a real save game: a table of earns and spends with the
// exact journal each produces (analytics, events and error logs in the
// order they happened), the errors that refuse a call before anything
// changes, listener isolation, silent writes, and a seeded conservation
// run against a model of the balances.

#include "economy/Wallet.h"

#include "EconomyFixture.h"
#include "engine/base/Errors.h"

#include <climits>
#include <map>
#include <random>

using namespace EconomyTest;
using Eco::CurrencyItem;

namespace {

// Records analytics and all three wallet events in one journal, so the tests can compare their
// exact order. Analytics comes first, then a line per item, then one \"changed\" line for the
// whole call.
class WalletTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        analytics = std::make_shared<RecordingSoftCurrencyAnalytics>(journal);
        wallet = std::make_shared<Eco::Wallet>(save, analytics);
        subs.push_back(wallet->onCurrencyGained().Subscribe([this](Eco::CurrencyParameters& kind, int count) {
            journal.push_back("gained " + kind.ToString() + " " + std::to_string(count));
        }));
        subs.push_back(wallet->onCurrencySpent().Subscribe(
            [this](const CurrencyItem& item) { journal.push_back("spent " + item.ToString()); }));
        subs.push_back(wallet->onChanged().Subscribe(
            [this](const std::string& source) { journal.push_back("changed " + source); }));
    }
    // C and K build coin and key items on the fixture's shared kinds. The item gets a raw pointer,
    // so the kinds must outlive it.
    CurrencyItem C(int n) const { return CurrencyItem(coins.get(), n); }
    CurrencyItem K(int n) const { return CurrencyItem(keys.get(), n); }

    std::shared_ptr<RecordingSoftCurrencyAnalytics> analytics;
    std::shared_ptr<Eco::Wallet> wallet;
    // Keeps the listeners attached; dropping an entry would silence its journal lines.
    std::vector<Engine::Subscription> subs;
};

struct Row {
    const char* name;
    int coins, keys;                        // balances before
    bool spend;                             // TrySpend, else Earn
    std::vector<int> coinCounts, keyCounts; // the list: coin items, then key items
    // For a spend, the answer of CanSpend and TrySpend. For an earn, whether the whole amount was
    // credited, which the loop reads from the journal.
    bool result;
    int coinsAfter, keysAfter;
    Journal expected;
};

TEST_F(WalletTest, EarnAndSpendTable) {
    // A spend is refused in two ways: a price that is merely too high leaves the journal empty,
    // while a malformed one, with a negative count or too large a sum, logs an error. Items of one
    // kind are added up first, so 60 and 60 against 100 is refused although each would fit. For
    // the limits, INT_MAX - 5 takes 3, then 2 of the 4, and reports the other 2; INT_MIN + 2 takes
    // -2 of -5 and reports -3.
    const std::vector<Row> rows = {
        {"earn two kinds",
         0,
         0,
         false,
         {10},
         {2},
         true,
         10,
         2,
         {"analytics earned S [(10xCoins),(2xKeys)]", "gained Coins 10", "gained Keys 2", "changed S"}},
        {"earn zero still raises",
         5,
         0,
         false,
         {0},
         {},
         true,
         5,
         0,
         {"analytics earned S [(0xCoins)]", "gained Coins 0", "changed S"}},
        {"earn negative lowers",
         5,
         0,
         false,
         {-7},
         {},
         true,
         -2,
         0,
         {"analytics earned S [(-7xCoins)]", "gained Coins -7", "changed S"}},
        // A payout past the 32-bit range is credited up to the limit, the rest
        // logged; exactly on the limit nothing is cut.
        {"earn exactly to the limit",
         INT_MAX - 7,
         0,
         false,
         {3, 4},
         {},
         true,
         INT_MAX,
         0,
         {"analytics earned S [(3xCoins),(4xCoins)]", "gained Coins 3", "gained Coins 4", "changed S"}},
        {"earn past the limit credits up to it",
         INT_MAX - 5,
         1,
         false,
         {3, 4},
         {2},
         false,
         INT_MAX,
         3,
         {"error [Wallet] Earn from S of (3xCoins),(4xCoins),(2xKeys) stops coins at 2147483647: 2 beyond the "
          "32-bit range not credited",
          "analytics earned S [(3xCoins),(2xCoins),(2xKeys)]", "gained Coins 3", "gained Coins 2", "gained Keys 2",
          "changed S"}},
        {"earn at the limit credits nothing more",
         INT_MAX,
         0,
         false,
         {1},
         {},
         false,
         INT_MAX,
         0,
         {"error [Wallet] Earn from S of (1xCoins) stops coins at 2147483647: 1 beyond the 32-bit range not credited",
          "analytics earned S [(0xCoins)]", "gained Coins 0", "changed S"}},
        {"a negative earn stops at the lower limit",
         INT_MIN + 2,
         0,
         false,
         {-5},
         {},
         false,
         INT_MIN,
         0,
         {"error [Wallet] Earn from S of (-5xCoins) stops coins at -2147483648: -3 beyond the 32-bit range not "
          "credited",
          "analytics earned S [(-2xCoins)]", "gained Coins -2", "changed S"}},
        {"spend exactly the balance",
         30,
         1,
         true,
         {30},
         {1},
         true,
         0,
         0,
         {"analytics spent S P [(30xCoins),(1xKeys)]", "spent (30xCoins)", "spent (1xKeys)", "changed S"}},
        {"spend too much", 29, 5, true, {30}, {1}, false, 29, 5, {}},
        {"duplicate kind summed and refused", 100, 0, true, {60, 60}, {}, false, 100, 0, {}},
        {"duplicate kind summed and paid",
         100,
         0,
         true,
         {60, 40},
         {},
         true,
         0,
         0,
         {"analytics spent S P [(60xCoins),(40xCoins)]", "spent (60xCoins)", "spent (40xCoins)", "changed S"}},
        {"negative count refused",
         100,
         0,
         true,
         {-5},
         {},
         false,
         100,
         0,
         {"error [Wallet] Price (-5xCoins) refused: it holds a negative count"}},
        {"sum beyond 32 bits refused",
         INT_MAX,
         0,
         true,
         {INT_MAX, 1},
         {},
         false,
         INT_MAX,
         0,
         {"error [Wallet] Price (2147483647xCoins),(1xCoins) refused: its sum is beyond the 32-bit range"}},
        {"zero count allowed",
         0,
         0,
         true,
         {0},
         {},
         true,
         0,
         0,
         {"analytics spent S P [(0xCoins)]", "spent (0xCoins)", "changed S"}},
        {"empty price affordable", 0, 0, true, {}, {}, true, 0, 0, {"analytics spent S P []", "changed S"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both balances are set for each row, so rows do not depend on each other, unlike a
        // running account.
        wallet->SetCurrencyAmount(C(row.coins));
        wallet->SetCurrencyAmount(K(row.keys));
        journal.clear();
        std::vector<CurrencyItem> items;
        // Coins go in before keys, and the expected lines follow that item order.
        for (int n : row.coinCounts)
            items.push_back(C(n));
        for (int n : row.keyCounts)
            items.push_back(K(n));
        bool result = true;
        if (row.spend) {
            EXPECT_EQ(wallet->CanSpend(items), row.result);
            // Drops whatever CanSpend logged, so that a refused price is compared with the lines
            // of TrySpend alone.
            journal.clear();
            result = wallet->TrySpend("S", "P", items);
        } else {
            wallet->Earn("S", items);
            // Success is read from the journal: rfind with position 0 tests whether the first line
            // begins with \"error\". This relies on the limit error being logged ahead of the
            // analytics line.
            result = journal.empty() || journal.front().rfind("error", 0) != 0;
        }
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(Balance(coins), row.coinsAfter);
        EXPECT_EQ(Balance(keys), row.keysAfter);
        EXPECT_EQ(journal, row.expected);
    }
}

TEST_F(WalletTest, AnItemWithoutAKindIsAnArgumentErrorBeforeAnythingChanges) {
    wallet->SetCurrencyAmount(C(50));
    journal.clear();
    // The valid item stands first on purpose of the check: a wallet that applied items as it went
    // would already have moved the coins from 50 to 60 before it met the null kind.
    const std::vector<CurrencyItem> items = {C(10), CurrencyItem(nullptr, 1)};
    auto expectTypeError = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const Engine::ArgumentError& e) {
            // Tells this refusal apart from another argument error by the parameter it names.
            EXPECT_EQ(e.paramName(), "type");
        }
    };
    expectTypeError([&] { (void)wallet->CanSpend(items); });
    expectTypeError([&] { (void)wallet->TrySpend("S", "P", items); });
    expectTypeError([&] { wallet->Earn("S", items); });
    EXPECT_EQ(Balance(coins), 50);
    EXPECT_TRUE(journal.empty());
    // Counted as well as journaled, so a call to analytics would show even if it left no line.
    EXPECT_EQ(analytics->calls, 0);
}

TEST_F(WalletTest, AThrowingListenerIsLoggedAndTheRestOfTheSequenceRuns) {
    wallet->SetCurrencyAmount(C(100));
    wallet->SetCurrencyAmount(K(10));
    auto throwing = wallet->onCurrencySpent().Subscribe([](const CurrencyItem& item) {
        // Throws for the coins item and lets the keys item pass, so the journal can show that the
        // item after the failure is still announced.
        if (item.count() == 20) throw std::runtime_error("listener broke");
    });
    // Throws an int, which is not a std::exception, so there is no text to quote and the logged
    // error ends without a reason.
    auto throwingGain = wallet->onCurrencyGained().Subscribe([](Eco::CurrencyParameters&, int) { throw 42; });
    journal.clear();
    // The spend counts as done in spite of the failed listener, and both balances below have been
    // lowered.
    EXPECT_TRUE(wallet->TrySpend("S", "P", {C(20), K(3)}));
    // The fixture's listener was subscribed first, so its \"spent\" line precedes the error. One
    // failing listener stops neither the next item nor the closing \"changed\" line.
    EXPECT_EQ(journal, (Journal{"analytics spent S P [(20xCoins),(3xKeys)]", "spent (20xCoins)",
                                "error [Wallet] A listener of onCurrencySpent failed: listener broke", "spent (3xKeys)",
                                "changed S"}));
    EXPECT_EQ(Balance(coins), 80);
    EXPECT_EQ(Balance(keys), 7);
    journal.clear();
    wallet->Earn("S", {C(1), K(1)});
    EXPECT_EQ(journal, (Journal{"analytics earned S [(1xCoins),(1xKeys)]", "gained Coins 1",
                                "error [Wallet] A listener of onCurrencyGained failed.", "gained Keys 1",
                                "error [Wallet] A listener of onCurrencyGained failed.", "changed S"}));
    // 10 keys less 3 spent plus 1 earned gives 8; the keys are credited even though the listener
    // already failed on the coins.
    EXPECT_EQ(Balance(keys), 8);
}

TEST_F(WalletTest, ListenersSeeEarlierItemsAppliedAndLaterOnesNot) {
    std::vector<int> seen;
    auto sub = wallet->onCurrencyGained().Subscribe([&](Eco::CurrencyParameters&, int) {
        // Packs both balances into one number, coins times 100 plus keys, so a single value shows
        // the state at the time of the call.
        seen.push_back(wallet->GetCurrencyAmount(*coins) * 100 + wallet->GetCurrencyAmount(*keys));
    });
    wallet->Earn("S", {C(1), K(2)});
    // At the first event the coin is in and the keys are not, giving 100; at the second both are,
    // giving 102. Crediting the whole list before raising would give 102 twice.
    EXPECT_EQ(seen, (std::vector<int>{100, 102}));
}

TEST_F(WalletTest, DirectWritesAreSilent) {
    wallet->SetCurrencyAmount(C(77));
    EXPECT_EQ(wallet->GetCurrencyAmount(*coins), 77);
    // Both direct writes, setting and emptying, go past the events and the analytics. That is why
    // the other tests can use them to prepare balances.
    wallet->EmptyWalletOfCurrency(*coins);
    EXPECT_EQ(wallet->GetCurrencyAmount(*coins), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(analytics->calls, 0);
}

// Random earns and spends against a model: the final balance is what was
// earned minus what was paid, no spend drives a balance negative, and
// every successful call (and only those) is reported once.
TEST_F(WalletTest, SeededSequencesConserveBalances) {
    // A third kind of its own, so that a list can mix kinds beyond the fixture's coins and keys.
    auto bags = Kind<Eco::CoinBagParameters>("CoinBag", "coinBag");
    const std::vector<Eco::CurrencyParameters*> kinds = {coins.get(), keys.get(), bags.get()};
    for (unsigned seed : {1u, 7u, 1234u}) {
        SCOPED_TRACE(seed);
        // The wallet is shared by the three seeds while the model starts empty, so the balances
        // are brought to zero to match it.
        for (auto* k : kinds)
            wallet->EmptyWalletOfCurrency(*k);
        std::mt19937 random(seed);
        std::map<std::string, long long> model;
        int successes = 0;
        // The counter runs on across seeds, so the calls of one seed are measured from here.
        const int callsBefore = analytics->calls;
        for (int step = 0; step < 400; ++step) {
            std::vector<CurrencyItem> items;
            // Gives 0 to 2, and the loop below runs to n inclusive, so a list has one to three
            // items. A kind may occur twice and a count may be 0.
            const int n = static_cast<int>(random() % 3);
            for (int i = 0; i <= n; ++i)
                items.emplace_back(kinds[random() % kinds.size()], static_cast<int>(random() % 40));
            if (random() % 2 == 0) {
                // An earn is counted as a success without a check. At most 3 items of 39 over 400
                // steps make 46800, far from the 32-bit limit, so nothing is cut.
                wallet->Earn("S", items);
                for (const auto& item : items)
                    model[item.type()->serializableId()] += item.count();
                ++successes;
            } else {
                // Sums per kind before comparing, as the wallet does; judging item by item would
                // call a doubled kind affordable when its total is not.
                std::map<std::string, long long> need;
                for (const auto& item : items)
                    need[item.type()->serializableId()] += item.count();
                bool affordable = true;
                for (const auto& [id, sum] : need)
                    affordable = affordable && model[id] >= sum;
                // Fatal, because after a wrong answer the model and the wallet no longer describe
                // the same balances and later steps would fail for no reason of their own.
                ASSERT_EQ(wallet->TrySpend("S", "P", items), affordable);
                // The model changes only when the spend went through, so a refused spend that
                // still took something shows up in the final comparison.
                if (affordable) {
                    for (const auto& [id, sum] : need)
                        model[id] -= sum;
                    ++successes;
                }
            }
            // Checked after each step and not just at the end, where a later earn could have
            // covered a negative balance.
            for (auto* k : kinds)
                ASSERT_GE(wallet->GetCurrencyAmount(*k), 0);
        }
        for (auto* k : kinds)
            EXPECT_EQ(wallet->GetCurrencyAmount(*k), model[k->serializableId()]);
        // A refused spend must not reach analytics, and a successful call reaches it once however
        // many items it held.
        EXPECT_EQ(analytics->calls - callsBefore, successes);
    }
}

} // namespace
