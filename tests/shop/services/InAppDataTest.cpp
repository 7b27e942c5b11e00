// The real-money catalogue over a real save game: the lookup's order and
// its refusal of a repeated product id, which items count as products, as
// available and as plain key packs, the store's price text before and
// after the store reported it, and the rules loading enforces.

#include "shop/services/InAppData.h"

#include "../../economy/EconomyFixture.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/WelcomePackLootParameters.h"
#include "persistence/save/InAppSave.h"
#include "shop/services/ShopServicesTypes.h"

#include <functional>

namespace {

using namespace EconomyTest;
using Vellgate::Shop::Services::InAppData;
using Vellgate::Shop::Services::InAppItem;

// Sets up a catalogue of three special items plus a list that each test fills, and checks what can
// be looked up, sold and loaded. The catalogue reaches the save game through a type-wide provider,
// so the transaction history written by a test decides which once-only items are still available.
// The lookup is built on first reading, so the tests fill the list before asking for anything.
// Price text and the loading rules are checked on single items and on copies of the catalogue.
class InAppDataTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Vellgate::Shop::Services::RegisterShopServicesTypes(Engine::TypeRegistry::Default());
        // The provider reads the fixture's save when it is called, not now, and it captures the
        // fixture itself.
        InAppData::InitializeType([this] { return std::shared_ptr<Save::ISaveGame>(save); });
        // The loot kinds are created without a currency; it is set here, before items are judged
        // by it.
        keyLoot->_currencyType = keys.get();
        coinLoot->_currencyType = coins.get();
        // The pack's own loot is one entry, but that entry pays 10 keys and 100 coins. This
        // nesting matters where bundles are told from plain packs.
        welcomeLoot->_loot = {Eco::Loot(keyLoot.get(), 10), Eco::Loot(coinLoot.get(), 100)};
        // The welcome pack is the one special item sold once only. The pass and the piggy bank are
        // consumable and pay a single key, so they also pass the rule for plain key packs.
        data.welcomePackInAppItem = Item("welcome", {Eco::Loot(welcomeLoot.get(), 1)}, false, true);
        data.seasonPassInAppItem = Item("pass", {Eco::Loot(keyLoot.get(), 1)}, true, false);
        data.piggyBankInAppItem = Item("piggy", {Eco::Loot(keyLoot.get(), 1)}, true, false);
    }
    void TearDown() override {
        // Removed before the base fixture is torn down, as the provider points into this object.
        InAppData::ResetTypeForTests();
        EconomyFixture::TearDown();
    }
    static InAppItem Item(std::string id, std::vector<Eco::Loot> loot, bool consumable, bool once) {
        InAppItem item;
        item.productId = std::move(id);
        item.loot = std::move(loot);
        item.isConsumable = consumable;
        item.onlyPurchasableOnce = once;
        return item;
    }
    // Keeps the order of the items, so comparing ids also checks the order in which the catalogue
    // returns them.
    static std::vector<std::string> Ids(const std::vector<InAppItem*>& items) {
        std::vector<std::string> ids;
        for (const InAppItem* item : items)
            ids.push_back(item->productId);
        return ids;
    }

    // Loot entries are made from raw pointers to these objects. They are declared before the
    // catalogue and therefore outlive it.
    std::shared_ptr<Eco::CurrencyLootParameters> keyLoot = std::make_shared<Eco::CurrencyLootParameters>();
    std::shared_ptr<Eco::CurrencyLootParameters> coinLoot = std::make_shared<Eco::CurrencyLootParameters>();
    std::shared_ptr<Eco::WelcomePackLootParameters> welcomeLoot = std::make_shared<Eco::WelcomePackLootParameters>();
    InAppData data;
    KeyStrings strings;
};

TEST_F(InAppDataTest, TheLookupHoldsTheSpecialItemsFirstThenTheListAndLeavesOutNoId) {
    // "keys.b" stands before "keys.a" on purpose: a lookup sorted by id would swap them and fail
    // the test.
    data.inAppItems = {Item("keys.b", {Eco::Loot(keyLoot.get(), 5)}, true, false), Item("empty", {}, true, false),
                       Item("keys.a", {Eco::Loot(keyLoot.get(), 9)}, true, false)};
    std::vector<std::string> order;
    // Joins the key with the product id of its item, so a key leading to the wrong item shows up
    // too.
    for (const auto& [id, item] : data.allInAppItems())
        order.push_back(id + "=" + item->productId);
    EXPECT_EQ(order, (std::vector<std::string>{"welcome=welcome", "pass=pass", "piggy=piggy", "keys.b=keys.b",
                                               "empty=empty", "keys.a=keys.a"}));

    // An item without loot is in the catalogue, but never a product nor available.
    InAppItem* found = nullptr;
    ASSERT_TRUE(data.TryGetInAppItem("empty", found));
    // The lookup hands out the catalogue's own item, not a copy, so a change through the pointer
    // reaches the list.
    EXPECT_EQ(found, &data.inAppItems[1]);
    EXPECT_FALSE(data.IsProductAvailable(*found));
    EXPECT_EQ(Ids(data.GetAllProducts()), (std::vector<std::string>{"welcome", "pass", "piggy", "keys.b", "keys.a"}));
    // Nothing has been bought yet, so the once-only welcome pack is still among the available
    // ones.
    EXPECT_EQ(Ids(data.GetAvailableProducts()), Ids(data.GetAllProducts()));

    // Starts out non-null, so a failed lookup that cleared the pointer would be noticed.
    InAppItem* untouched = found;
    EXPECT_FALSE(data.TryGetInAppItem("keys.c", untouched));
    EXPECT_EQ(untouched, found);
}

TEST_F(InAppDataTest, ARepeatedProductIdFailsWhenTheLookupIsFirstBuilt) {
    const struct {
        const char* name;
        std::function<void(InAppData&)> repeat;
    } cases[] = {
        {"two list items",
         [this](InAppData& d) {
             d.inAppItems = {Item("keys", {Eco::Loot(keyLoot.get(), 1)}, true, false),
                             Item("keys", {Eco::Loot(keyLoot.get(), 2)}, true, false)};
         }},
        {"a list item repeats a special one",
         [this](InAppData& d) { d.inAppItems = {Item("piggy", {Eco::Loot(keyLoot.get(), 1)}, true, false)}; }},
        {"two special items", [](InAppData& d) { d.piggyBankInAppItem.productId = "welcome"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy is taken before any lookup was built on the original, so each case has just its
        // own repeat to fail on.
        InAppData repeated = data;
        c.repeat(repeated);
        // The second read must fail as well. A first failure that left a half-filled lookup behind
        // would otherwise make the next read succeed with items missing.
        for (int read = 0; read < 2; ++read) {
            try {
                repeated.allInAppItems();
                ADD_FAILURE() << "no error on read " << read;
            } catch (const Engine::ArgumentError& error) {
                EXPECT_STREQ(error.message().c_str(), "An item with the same key has already been added.");
            }
        }
    }
}

TEST_F(InAppDataTest, AOnceOnlyItemIsUnavailableFromItsFirstTransactionOn) {
    data.inAppItems = {Item("keys", {Eco::Loot(keyLoot.get(), 5)}, true, false)};
    InAppItem* welcome = nullptr;
    ASSERT_TRUE(data.TryGetInAppItem("welcome", welcome));
    EXPECT_TRUE(data.IsProductAvailable(*welcome));

    // Another product's transaction changes nothing; the pack's own (a restored one alike) removes it.
    save->inApp().AddTransactionToHistory("t-1", "keys");
    EXPECT_TRUE(data.IsProductAvailable(*welcome));
    // The history entry alone makes the difference: the product id is matched, and no purchase
    // flow is run.
    save->inApp().AddTransactionToHistory("t-2", "welcome");
    EXPECT_FALSE(data.IsProductAvailable(*welcome));
    EXPECT_EQ(Ids(data.GetAvailableProducts()), (std::vector<std::string>{"pass", "piggy", "keys"}));
    // The consumable one stays available however often it is bought.
    save->inApp().AddTransactionToHistory("t-3", "keys");
    EXPECT_TRUE(data.IsProductAvailable(data.inAppItems[0]));
}

TEST_F(InAppDataTest, OnlyPlainConsumableKeyPacksAreKeyCurrencyItems) {
    const auto keysPack = [this](int amount) { return Eco::Loot(keyLoot.get(), amount); };
    // The refused rows differ from a plain pack in the number of rewards, in being once only, in
    // not being consumable, in the currency, in the kind of loot or in having none. The amount
    // plays no part: packs of 5 and 50 both count.
    data.inAppItems = {
        Item("keys.plain", {keysPack(5)}, true, false),
        Item("keys.two-rewards", {keysPack(5), keysPack(1)}, true, false),
        Item("keys.once", {keysPack(5)}, true, true),
        Item("keys.non-consumable", {keysPack(5)}, false, true),
        Item("coins", {Eco::Loot(coinLoot.get(), 500)}, true, false),
        Item("welcome.consumable", {Eco::Loot(welcomeLoot.get(), 1)}, true, false),
        Item("keys.none", {}, true, false),
        Item("keys.second", {keysPack(50)}, true, false),
    };
    // The special season pass and piggy bank items pay one key here, so they count too.
    EXPECT_EQ(Ids(data.GetAllConsumableKeyCurrencyItems()),
              (std::vector<std::string>{"pass", "piggy", "keys.plain", "keys.second"}));

    // A bundle is more than one reward, either as two loot entries (index 1) or as a single entry
    // that pays several things (index 5). A lone coin reward (index 4) is none.
    const struct {
        std::size_t index;
        bool bundle;
    } bundles[] = {{0, false}, {1, true}, {4, false}, {5, true}};
    for (const auto& b : bundles)
        EXPECT_EQ(data.inAppItems[b.index].bundle(), b.bundle) << data.inAppItems[b.index].productId;
}

TEST_F(InAppDataTest, ThePriceTextIsUnknownUntilTheStoreReportsIt) {
    strings.texts["UnknownPrice"] = "Price unknown";
    strings.texts["Pack"] = "Key pack";
    InAppItem item = Item("keys", {Eco::Loot(keyLoot.get(), 5)}, true, false);
    item.itemName = Vellgate::Localization::StringIDKey("Pack");
    EXPECT_EQ(item.ItemName(strings), "Key pack");
    // The item isn't validated yet, so this price is stored but not shown.
    item.setLocalizedPrice("1,99 kr");
    EXPECT_EQ(item.localizedPrice(strings), "Price unknown");

    // The bytes C2 A0 are a no-break space in UTF-8 and become a plain space; a lone C2 is left as
    // it is. The literal is split after A0 because a hex escape would otherwise take the digits
    // 299 as part of itself.
    const struct {
        const char* store;
        const char* shown;
    } prices[] = {
        {"", ""},
        {"\xC2\xA0", " "},
        {"1\xC2\xA0"
         "299,00\xC2\xA0kr",
         "1 299,00 kr"},
        {"$0.99", "$0.99"},
        {"\xC2", "\xC2"},
    };
    // Set once for all rows: a later price replaces the text without a new validation.
    item.setIsValidated(true);
    for (const auto& p : prices) {
        item.setLocalizedPrice(p.store);
        EXPECT_EQ(item.localizedPrice(strings), p.shown) << p.store;
    }
}

TEST_F(InAppDataTest, LoadingRefusesBrokenRewardsAndRestorableNonConsumables) {
    // Each change starts from a valid consumable pack of 5 keys. An amount of 1 is the lowest
    // accepted, and 0 is refused with the product id and the index of the loot entry. The last row
    // shows that an item without loot is exempt from the once-only rule for non-consumables.
    const struct {
        const char* name;
        std::function<void(InAppItem&)> change;
        const char* error; // none: loads
    } cases[] = {
        {"as given", [](InAppItem&) {}, nullptr},
        {"amount 1", [](InAppItem& i) { i.loot[0]._amount = 1; }, nullptr},
        {"amount 0", [](InAppItem& i) { i.loot[0]._amount = 0; },
         "keys: loot 0 must name a kind and an amount of at least 1"},
        {"no kind", [](InAppItem& i) { i.loot[0]._parameters = nullptr; },
         "keys: loot 0 must name a kind and an amount of at least 1"},
        {"non-consumable, once only",
         [](InAppItem& i) {
             i.isConsumable = false;
             i.onlyPurchasableOnce = true;
         },
         nullptr},
        {"non-consumable, not once only", [](InAppItem& i) { i.isConsumable = false; },
         "keys: a non-consumable product must be onlyPurchasableOnce"},
        {"non-consumable without loot",
         [](InAppItem& i) {
             i.isConsumable = false;
             i.loot.clear();
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy with a fresh item, so one case's damage doesn't reach the next.
        InAppData loaded = data;
        loaded.inAppItems = {Item("keys", {Eco::Loot(keyLoot.get(), 5)}, true, false)};
        c.change(loaded.inAppItems[0]);
        // No expected text means that loading must succeed; the other rows go on to compare the
        // whole message.
        if (!c.error) {
            EXPECT_NO_THROW(InAppData::CheckLoaded(loaded));
            continue;
        }
        try {
            InAppData::CheckLoaded(loaded);
            ADD_FAILURE() << "loaded";
        } catch (const Engine::InvalidDataError& error) {
            EXPECT_EQ(error.message(), c.error);
        }
    }
}

} // namespace
