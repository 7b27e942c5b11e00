// Currency kinds: the registry's lookups and their failure text, the
// stored identifier's fall-back to the asset name, coin-bag meshes, and the
// start-up conversion (rounding, removal, no events, idempotence).

#include "EconomyFixture.h"
#include "economy/CurrencyConverter.h"
#include "economy/HammerParameters.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"

using namespace EconomyTest;

namespace {

using CurrenciesTest = EconomyFixture;

// The fixture's coins and keys are already registered when a test body starts. "coinBag" sorts
// before "coins", yet the base-type lookup below must still answer coins, so the order that counts
// is that of registration and not that of the stored ids.
TEST_F(CurrenciesTest, GetAnswersTheFirstRegisteredKindOfTheType) {
    auto bag = Kind<Eco::CoinBagParameters>("CoinBag", "coinBag");
    auto goldBag = Kind<Eco::CoinBagParameters>("GoldRushCoinBag", "goldRushCoinBag");
    EXPECT_EQ(&Eco::CoinBagParameters::Get(), bag.get());
    EXPECT_EQ(&Eco::CurrencyParameters::Get<Eco::CoinParameters>(), coins.get());
    // A base type matches the first kind derived from it.
    EXPECT_EQ(&Eco::CurrencyParameters::Get<Eco::CurrencyParameters>(), coins.get());
    try {
        (void)Eco::TokenParameters::Get();
        // Without this line a lookup that throws nothing would let the test pass, as the check on
        // the text sits in the handler.
        ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "CurrencyParameters for TokenParameters is not loaded.");
    }
}

TEST_F(CurrenciesTest, AKindWithTheSameStoredIdReplacesTheEarlierOneAndSharesItsBalance) {
    // The new kind has another type and asset name; the stored id alone decides the clash. The
    // size therefore stays at 2, coins' slot and keys, instead of growing to 3.
    auto other = Kind<Eco::KeyParameters>("OtherCoins", "coins");
    EXPECT_EQ(Eco::CurrencyParameters::allCurrencies().find("coins")->second.get(), other.get());
    EXPECT_EQ(Eco::CurrencyParameters::allCurrencies().size(), 2u);
    Eco::Wallet wallet(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
    // The replaced object still works as a handle: the 5 is earned through it and read back
    // through its replacement, because balances are filed under the stored id and not under the
    // object.
    wallet.Earn("S", {Eco::CurrencyItem(coins.get(), 5)});
    EXPECT_EQ(wallet.GetCurrencyAmount(*other), 5);
}

TEST_F(CurrenciesTest, AnEmptyStoredIdIsTheAssetNameAndIsKept) {
    auto hammers = Kind<Eco::HammerParameters>("Hammers", "");
    EXPECT_EQ(hammers->serializableId(), "Hammers");
    // Reads the field itself. A name worked out afresh on each call would pass the check above but
    // fail here.
    EXPECT_EQ(hammers->_serializableId, "Hammers");
    EXPECT_TRUE(Eco::CurrencyParameters::allCurrencies().contains("Hammers"));
}

TEST_F(CurrenciesTest, CoinBagMeshLastOverlappingRangeWins) {
    Eco::CoinBagParameters bag;
    // Both ends of a range are inclusive, and the ranges overlap at 5 to 10 and 40 to 50. For
    // example, 10 fits small and medium and gives medium, while 45 fits medium and large and gives
    // large.
    bag._coinBagData = {{"small", 0, 10}, {"medium", 5, 50}, {"large", 40, 100}};
    const std::vector<std::pair<int, std::optional<std::string>>> cases = {
        {0, "small"}, {4, "small"}, {5, "medium"}, {10, "medium"}, {45, "large"}, {100, "large"}, {101, std::nullopt}};
    for (const auto& [amount, mesh] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(bag.GetCoinBagTemplate(amount), mesh);
    }
    // One entry for seven lookups: a match is silent, and just the miss at 101 warns.
    EXPECT_EQ(journal, (Journal{"warning [CoinBagParameters] No coin bag mesh for the amount 101"}));
}

TEST_F(CurrenciesTest, ConversionRoundsHalvesToEvenRemovesSourcesAndRaisesNothing) {
    Eco::Wallet wallet(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
    // The handler and the analytics recorder write to the same journal, so the empty journal
    // checked below rules out change events as well as analytics and log entries.
    auto sub = wallet.onChanged().Subscribe([&](const std::string&) { journal.push_back("changed"); });
    auto& inventory = save->inventory();
    inventory.SetCurrencyCount("oldGems", 7);
    inventory.SetCurrencyCount("oldShards", 3);
    inventory.SetCurrencyCount("oldDust", 5);
    inventory.SetCurrencyCount("coins", 100);
    Eco::CurrencyConverter converter;
    converter._conversionItems = {
        {{{"oldGems", 1.5f}, {"oldShards", 0.5f}, {"neverStored", 4.0f}}, coins.get()},
        {{{"oldDust", 0.5f}}, keys.get()},
    };
    // The source without a balance adds nothing, so coins end at 100 + 10 + 2 = 112. Rounding
    // halves up would give 113, and cutting off the fraction 111.
    converter.ConvertCurrencies(*save);
    // 7 x 1.5 = 10.5 -> 10 and 3 x 0.5 = 1.5 -> 2 (halves to even); 5 x 0.5 = 2.5 -> 2.
    EXPECT_EQ(Balance(coins), 112);
    EXPECT_EQ(Balance(keys), 2);
    // Looks in the record because the entry itself must be gone, not merely set to zero.
    EXPECT_FALSE(inventory.record().currencies.contains("oldGems"));
    EXPECT_FALSE(inventory.record().currencies.contains("oldShards"));
    EXPECT_FALSE(inventory.record().currencies.contains("oldDust"));
    EXPECT_TRUE(journal.empty());

    // With the sources removed, a second run has nothing left to add, which makes it harmless to
    // repeat.
    converter.ConvertCurrencies(*save);
    EXPECT_EQ(Balance(coins), 112);
    EXPECT_EQ(Balance(keys), 2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CurrenciesTest, AConversionTheTargetCannotHoldIsRefusedNamingItAndKeepsItsSources) {
    auto& inventory = save->inventory();
    // A float holds 2,000,000,000 exactly (1,953,125 x 1,024), so multiplying by 1.0f brings no
    // rounding into the limit checks.
    inventory.SetCurrencyCount("oldGems", 2000000000);
    inventory.SetCurrencyCount("oldDust", 4);
    inventory.SetCurrencyCount("coins", 200000000);
    inventory.SetCurrencyCount("keys", 1);
    Eco::CurrencyConverter converter;
    converter._conversionItems = {
        {{{"oldGems", 1.0f}}, coins.get()},
        {{{"oldDust", 0.5f}}, keys.get()},
    };
    converter.ConvertCurrencies(*save);
    // 200,000,000 + 2,000,000,000 is past the 32-bit range: the coins and
    // the gems stay; the next item converts all the same.
    EXPECT_EQ(Balance(coins), 200000000);
    EXPECT_EQ(inventory.GetCurrencyCount("oldGems"), 2000000000);
    EXPECT_EQ(Balance(keys), 3);
    EXPECT_FALSE(inventory.record().currencies.contains("oldDust"));
    EXPECT_EQ(journal, (Journal{"error [CurrencyConverter] The conversion of oldGems into coins would take its balance "
                                "beyond the 32-bit range; its sources stay as they are."}));

    // Exactly on the limit converts.
    inventory.SetCurrencyCount("coins", 147483647);
    // The refused gems were kept, so a later run can convert them once there is room: 147,483,647
    // + 2,000,000,000 = 2,147,483,647, the largest 32-bit signed value.
    converter.ConvertCurrencies(*save);
    EXPECT_EQ(Balance(coins), 2147483647);
    EXPECT_FALSE(inventory.record().currencies.contains("oldGems"));
}

TEST_F(CurrenciesTest, ABalanceUnderAnUnknownStoredIdIsWarnedOfAndKeptAcrossALoadAndASave) {
    // Saved while the gems were a kind; the kind's stored id has since
    // been renamed, so nothing loaded answers to "gems".
    save->inventory().SetCurrencyCount("gems", 40);
    save->inventory().SetCurrencyCount("coins", 7);
    ASSERT_TRUE(save->Save());
    save = StartSave();
    // Cleared so that the comparison sees just what the check for unknown kinds writes; coins,
    // whose kind is loaded, must add no entry.
    journal.clear();
    Eco::CurrencyConverter::WarnOfUnknownKinds(save->inventory());
    EXPECT_EQ(journal, (Journal{"warning [CurrencyConverter] The balance 40 under the stored id 'gems' names no loaded "
                                "currency kind; it is kept as it is."}));
    // The second round trip shows that an entry without a kind is also written back, not just
    // tolerated on loading.
    ASSERT_TRUE(save->Save());
    save = StartSave();
    EXPECT_EQ(save->inventory().GetCurrencyCount("gems"), 40);
    EXPECT_EQ(Balance(coins), 7);
    // The kind back under its old id finds its balance.
    auto gems = Kind<Eco::KeyParameters>("Gems", "gems");
    EXPECT_EQ(Balance(gems), 40);
}

} // namespace
