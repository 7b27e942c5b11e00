// The piggy bank over a real save game and wallet, the tests' unlocks and
// a settable network clock: the chips each spend drops, the capacity, the
// notices of each crossing, the countdown and its expiry (held while a
// purchase prevents it, and after a restart), and opening, which pays once.

#include "liveops/services/progression/PiggyBankService.h"

#include "../../../economy/EconomyFixture.h"
#include "TestUnlocks.h"
#include "economy/Wallet.h"
#include "liveops/services/LiveOpsServicesTypes.h"
#include "liveops/services/progression/PiggyBankData.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeablePiggyBankSaveData.h"

#include <functional>

namespace {

using namespace EconomyTest;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Vellgate::LiveOps::Progression::PiggyBankData;
using Vellgate::LiveOps::Progression::PiggyBankService;

// Time stands still until a test assigns the public field. The fixture and the bank share one
// instance, so an assignment reaches a running bank at once, and the clock keeps its time across a
// restart.
class BankClock final : public Vellgate::Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return time; }
    DateTime time{2026, 3, 2, 9, 30, 0, DateTimeKind::Utc};
};

class PiggyBankServiceTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        tokens = Kind<Eco::TokenParameters>("Tokens", "tokens");
        wallet = std::make_shared<Eco::Wallet>(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
        unlock._unlockKey = "PiggyBankUnlock";
        // The data gets plain addresses of objects the fixture owns, so those must stay alive
        // while a bank uses it.
        data->_keysParameters = keys.get();
        data->_unlock = &unlock;
        // The purse has to cover the whole table of a test, as the money is never topped up: the
        // capacity test alone spends 80500 coins. The earnings come before Start, and the journal
        // is cleared after it, so tests begin with no lines.
        Earn(coins, 100000);
        Earn(keys, 10000);
        Earn(tokens, 100);
        Start();
        journal.clear();
    }
    // The bank goes first because it shares the wallet and the save; only then can the fixture's
    // own release of the wallet let it go.
    void TearDown() override {
        bank.reset();
        wallet.reset();
        EconomyFixture::TearDown();
    }
    // Also serves as a restart in mid-test. The old bank is destroyed before the new one is built,
    // so two banks never work on the same save, and the dependencies are copied from the members
    // as they are at the call.
    void Start() {
        bank.reset();
        PiggyBankService::Dependencies d;
        d.saveGame = save;
        d.wallet = wallet;
        d.dateTimeProvider = clock;
        d.unlockService = unlocks;
        d.featureUnlockAnalytics = std::make_shared<RecordingFeatureUnlockAnalytics>(journal);
        d.enqueueNotice = [this](bool isFull) {
            journal.push_back(isFull ? "notice PiggyBankFull" : "notice PiggyBankReadyToOpen");
        };
        bank = std::make_shared<PiggyBankService>(data, std::move(d));
        chips = bank->onChipsAddedToPiggyBank().Subscribe([this](int old, int now) {
            journal.push_back("chips " + std::to_string(old) + "->" + std::to_string(now));
        });
        opened = bank->onPiggyBankOpened().Subscribe([this] { journal.push_back("opened"); });
    }
    void Earn(const std::shared_ptr<Eco::CurrencyParameters>& kind, int count) {
        wallet->Earn("test", {Eco::CurrencyItem(kind.get(), count)});
    }
    // A failed ASSERT leaves only this helper; the test body goes on with a failure recorded.
    void Spend(const std::shared_ptr<Eco::CurrencyParameters>& kind, int count) {
        ASSERT_TRUE(wallet->TrySpend("test", "thing", {Eco::CurrencyItem(kind.get(), count)}));
    }
    // The bank's own lines of the journal (the wallet's analytics left out).
    Journal BankLines() const {
        Journal lines;
        // A find at position 0 is a prefix test: "analytics earned ..." is dropped, while "feature
        // PiggyBank" stays.
        for (const auto& line : journal)
            if (line.rfind("analytics", 0) != 0) lines.push_back(line);
        return lines;
    }
    // Reads the stored values past the bank, so neither the clamp nor the expiry check has a say.
    // It goes through the current save on each call and stays right after the save is replaced.
    Save::ChangeablePiggyBankSaveData& Record() { return save->piggyBankSaveData(); }

    std::shared_ptr<Eco::TokenParameters> tokens;
    std::shared_ptr<Eco::Wallet> wallet;
    std::shared_ptr<BankClock> clock = std::make_shared<BankClock>();
    std::shared_ptr<Vellgate::Tests::TestUnlocks> unlocks = std::make_shared<Vellgate::Tests::TestUnlocks>();
    std::shared_ptr<PiggyBankData> data = std::make_shared<PiggyBankData>();
    Eco::UnlockAsset unlock;
    std::shared_ptr<PiggyBankService> bank;
    Engine::Subscription chips;
    Engine::Subscription opened;
};

TEST_F(PiggyBankServiceTest, EachSpendOfCoinsOrKeysDropsTheCeilingOfItsCountOverTheRate) {
    // With the key present from the start, no "feature PiggyBank" line mixes with the chip lines.
    unlocks->keys.insert("PiggyBankUnlock");
    const struct {
        std::shared_ptr<Eco::CurrencyParameters> kind;
        int count;
        int chips;
    } cases[] = {
        {coins, 150, 2}, {coins, 149, 2}, {coins, 100, 1}, {coins, 101, 2}, {coins, 1, 1},
        {keys, 1, 1},    {keys, 2, 1},    {keys, 3, 2},    {tokens, 50, 0},
    };
    // 150 coins at 100 a chip make 1.5, rounded up to 2; 3 keys at 2 a chip also make 2. Tokens
    // have no rate, so they drop nothing and raise no chip event.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + c.kind->name());
        bank->Reset();
        journal.clear();
        Spend(c.kind, c.count);
        EXPECT_EQ(bank->GetPayoutAmount(), c.chips);
        EXPECT_EQ(Record().amount(), c.chips);
        EXPECT_EQ(BankLines(), c.chips ? Journal{"chips 0->" + std::to_string(c.chips)} : Journal{});
    }
}

TEST_F(PiggyBankServiceTest, TheFirstSpendThatDropsAChipUnlocksTheFeatureOnce) {
    Spend(tokens, 10);
    EXPECT_FALSE(bank->isUnlocked());
    // One coin is already a whole chip by the rounding, so this spend unlocks the feature, and the
    // unlock is reported before the chip event. The second spend adds only its chips.
    Spend(coins, 1);
    Spend(coins, 1);
    EXPECT_TRUE(bank->isUnlocked());
    EXPECT_EQ(BankLines(), (Journal{"feature PiggyBank", "chips 0->1", "chips 1->2"}));
}

TEST_F(PiggyBankServiceTest, TheBankStopsAtItsCapacityAndGivesOneNoticePerCrossing) {
    unlocks->keys.insert("PiggyBankUnlock");
    const struct {
        int stored;
        int coins; // 100 coins a chip
        int paid;
        Journal lines;
    } cases[] = {
        {0, 9900, 99, {"chips 0->99"}},
        {99, 100, 100, {"chips 99->100", "notice PiggyBankReadyToOpen"}},
        {100, 100, 101, {"chips 100->101"}},
        {499, 100, 500, {"chips 499->500", "notice PiggyBankFull"}},
        {450, 10000, 500, {"chips 450->500", "notice PiggyBankFull"}},
        {500, 100, 500, {"chips 500->500"}},
        {0, 60000, 500, {"chips 0->500", "notice PiggyBankFull"}},
        {900, 100, 500, {"chips 500->500"}},
    };
    // A notice belongs to the crossing, not the level: 100 to 101 gives none. 60000 coins would be
    // 600 chips, are cut to 500 and jump both marks, yet only the full notice comes. A full bank
    // still raises 500->500, and a stored 900 is reported as 500 even as the old amount.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.coins) + " coins");
        bank->Reset();
        // Written straight into the record, which allows a start of 900 that spending could not
        // reach.
        Record().setAmount(c.stored);
        journal.clear();
        Spend(coins, c.coins);
        EXPECT_EQ(bank->GetPayoutAmount(), c.paid);
        EXPECT_EQ(BankLines(), c.lines);
        EXPECT_EQ(bank->canOpen(), c.paid >= 100);
        EXPECT_EQ(bank->isFull(), c.paid == 500);
    }
}

TEST_F(PiggyBankServiceTest, TheCountdownStartsOnceAtTheMinimumAndTheBankExpiresAtItsEnd) {
    const DateTime start = clock->time;
    Spend(coins, 9900);
    EXPECT_EQ(bank->endTime(), std::nullopt);
    // The clock moves between the first chips and the hundredth, so the end proves to count from
    // the crossing: 9:35 plus 168 hours, not 9:30.
    clock->time = start + TimeSpan::FromMinutes(5);
    Spend(coins, 100);
    const DateTime end = start + TimeSpan::FromMinutes(5) + TimeSpan::FromHours(168);
    EXPECT_EQ(bank->endTime(), end);
    clock->time = start + TimeSpan::FromHours(2);
    Spend(coins, 1000);
    EXPECT_EQ(bank->endTime(), end);
    // Set here so that the expiry below has a flag to clear.
    bank->setNewPiggyBankSeen(true);

    // A purchase of the bank holds it past its end.
    clock->time = end - TimeSpan::FromSeconds(1);
    EXPECT_EQ(bank->GetPayoutAmount(), 110);
    bank->PreventExpiration();
    // The end itself counts as expired: one second earlier the 110 chips are there without help,
    // and at this instant only the hold keeps them.
    clock->time = end;
    EXPECT_EQ(bank->GetPayoutAmount(), 110);
    bank->AllowExpiration();
    EXPECT_EQ(bank->GetPayoutAmount(), 0);
    EXPECT_EQ(bank->endTime(), std::nullopt);
    EXPECT_FALSE(bank->newPiggyBankSeen());
    // Expired chips are lost, not paid out: the key balance is the one from SetUp.
    EXPECT_EQ(wallet->GetCurrencyAmount(*keys), 10000);

    // Written and read back by a new start after its end, it expires all the same.
    Spend(coins, 10000);
    ASSERT_TRUE(save->Save());
    // The order matters: the new wallet is built over the new save, and Start then copies both
    // into the bank. Until Start runs, the old bank still holds the old pair.
    save = StartSave();
    wallet = std::make_shared<Eco::Wallet>(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
    Start();
    EXPECT_EQ(Record().amount(), 100);
    clock->time = *Record().endTime();
    // The question itself carries out the expiry: the record held 100 just above, and after this
    // call it holds 0.
    EXPECT_FALSE(bank->canOpen());
    EXPECT_EQ(Record().amount(), 0);

    // Without the countdown nothing expires.
    data->_enableCountdown = false;
    Spend(coins, 10000);
    EXPECT_EQ(bank->endTime(), std::nullopt);
    clock->time = clock->time + TimeSpan::FromDays(400);
    EXPECT_EQ(bank->GetPayoutAmount(), 100);
}

TEST_F(PiggyBankServiceTest, OpeningPaysTheClampedAmountOnceAndOnlyFromTheMinimum) {
    const struct {
        int stored;
        std::optional<int> paid;
    } cases[] = {{0, std::nullopt}, {99, std::nullopt}, {100, 100}, {320, 320}, {500, 500}, {900, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        bank->Reset();
        Record().setAmount(c.stored);
        // An end one hour ahead keeps the bank from expiring and gives a successful opening
        // something to clear.
        Record().setEndTime(clock->time + TimeSpan::FromHours(1));
        bank->setNewPiggyBankSeen(true);
        bank->UpdateBreadcrumbInfo();
        const int before = wallet->GetCurrencyAmount(*keys);
        journal.clear();
        EXPECT_EQ(bank->OpenPiggyBank(), c.paid);
        // The second call gets nothing in both kinds of case: a refused bank is still below 100,
        // and a paid one is empty.
        EXPECT_EQ(bank->OpenPiggyBank(), std::nullopt);
        EXPECT_EQ(wallet->GetCurrencyAmount(*keys), before + c.paid.value_or(0));
        // A refusal must leave no trace: the chips, the seen flag and the journal stay as they
        // were.
        if (!c.paid) {
            EXPECT_EQ(Record().amount(), c.stored);
            EXPECT_TRUE(bank->newPiggyBankSeen());
            EXPECT_EQ(BankLines(), Journal{});
            continue;
        }
        EXPECT_EQ(Record().amount(), 0);
        EXPECT_EQ(bank->endTime(), std::nullopt);
        EXPECT_FALSE(bank->newPiggyBankSeen());
        EXPECT_FALSE(bank->canOpenSeen());
        EXPECT_FALSE(bank->isFullSeen());
        ASSERT_TRUE(bank->latestAmountEarned());
        EXPECT_EQ(bank->latestAmountEarned()->count(), *c.paid);
        // The whole journal is compared, not just the bank's lines, which shows a single earning
        // and that the wallet is credited before the opened event is raised.
        EXPECT_EQ(journal,
                  (Journal{"analytics earned PiggyBankService [(" + std::to_string(*c.paid) + "xKeys)]", "opened"}));
    }
}

TEST_F(PiggyBankServiceTest, LoadingRefusesARateBelowOne) {
    const struct {
        int keyRate;
        int coinRate;
        const char* error;
    } cases[] = {
        {1, 1, nullptr},
        {0, 100, "_keyConversionValue: must be at least 1 (it is 0)"},
        {2, 0, "_coinConversionValue: must be at least 1 (it is 0)"},
        {2, -5, "_coinConversionValue: must be at least 1 (it is -5)"},
    };
    // The rates divide the spent count, so 1 is the lowest that loads. The message names the field
    // and the value found.
    for (const auto& c : cases) {
        PiggyBankData loaded;
        loaded._keyConversionValue = c.keyRate;
        loaded._coinConversionValue = c.coinRate;
        if (!c.error) {
            EXPECT_NO_THROW(PiggyBankData::CheckLoaded(loaded));
            continue;
        }
        try {
            PiggyBankData::CheckLoaded(loaded);
            // Reached only if the check let the bad rate through. An exception of another type is
            // not caught here and fails the test too.
            ADD_FAILURE() << c.error;
        } catch (const Engine::InvalidDataError& error) {
            EXPECT_EQ(error.message(), c.error);
        }
    }
}

} // namespace
