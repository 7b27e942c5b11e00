// The purchase handler: catalogue registration (the eleven lists in order,
// the duplicate and unset texts, when stale ownership is purged), a table
// of refused and accepted purchases with their callbacks, one payment per
// tier however often it is bought at once, and a purchase that survives a
// save failing at any file operation with spend and ownership together.

#include "economy/PurchaseHandler.h"

#include "EconomyFixture.h"
#include "economy/PurchaseData.h"
#include "economy/Wallet.h"
#include "hideout/upgrades/UpgradeTier.h"

using namespace EconomyTest;
using Vellgate::Hideout::Upgrades::UpgradeTier;

namespace {

// Buys tiers from a small catalogue through a real wallet and save. Log errors, analytics and
// purchase callbacks all land in one journal, so a test can compare the whole sequence and not
// just the outcome. The catalogue has to be in its final shape before Handler() is called, because
// registration happens while the handler is built.
class PurchaseHandlerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        analytics = std::make_shared<RecordingSoftCurrencyAnalytics>(journal);
        wallet = std::make_shared<Eco::Wallet>(save, analytics);
        data = std::make_shared<Eco::PurchaseData>();
        auto& u = data->_upgrades;
        // Magnet2 requires Magnet1, which lets the table below refuse a purchase for a reason
        // other than money or ownership.
        u.coinMagnet.duration.tiers = {Tier("Magnet1", 100), Tier("Magnet2", 200, {"Magnet1"})};
        u.shield.duration.tiers = {Tier("Shield1", 50)};
    }
    UpgradeTier Tier(std::string id, int price, std::vector<std::string> required = {}) const {
        UpgradeTier tier;
        tier.Editor_SetId(std::move(id));
        tier.Editor_SetPrices({Eco::CurrencyItem(coins.get(), price)});
        tier.Editor_SetRequiredIds(std::move(required));
        return tier;
    }
    // Every call registers the catalogue anew and uses the wallet and save the fixture holds at
    // that moment.
    std::shared_ptr<Eco::PurchaseHandler> Handler() {
        return std::make_shared<Eco::PurchaseHandler>(data, wallet, save, nullptr);
    }
    // Counts from 1 to match the ids: Magnet(1) is tiers[0]. It returns the catalogue's own tier
    // and not a copy, so its address can be compared with the registered one.
    UpgradeTier& Magnet(int i) { return data->_upgrades.coinMagnet.duration.tiers[static_cast<std::size_t>(i - 1)]; }
    // Records which callbacks a purchase called.
    void Buy(Eco::PurchaseHandler& handler, UpgradeTier& tier) {
        handler.TryPurchase<UpgradeTier>(
            tier, "Upgrade Element", [this](UpgradeTier& t) { journal.push_back("succeeded " + t.id()); },
            [this] { journal.push_back("failed"); },
            [this](UpgradeTier& t) { journal.push_back("notEnoughCurrency " + t.id()); });
    }

    std::shared_ptr<RecordingSoftCurrencyAnalytics> analytics;
    std::shared_ptr<Eco::Wallet> wallet;
    std::shared_ptr<Eco::PurchaseData> data;
};

TEST_F(PurchaseHandlerTest, RegistersTheElevenListsInOrder) {
    auto& u = data->_upgrades;
    // Clears the tiers from SetUp, so that only the eleven below are registered.
    u = {};
    u.coinMagnet.duration.tiers = {Tier("a", 1)};
    u.coinMultiplier.duration.tiers = {Tier("b", 1)};
    u.doubleJump.duration.tiers = {Tier("c", 1)};
    u.scoreBoost.power.tiers = {Tier("d", 1)};
    u.scoreBoost.duration.tiers = {Tier("e", 1)};
    u.shield.duration.tiers = {Tier("f", 1)};
    u.droneRide.duration.tiers = {Tier("g", 1)};
    u.droneRide.allowedHits.tiers = {Tier("h", 1)};
    u.speedSuit.duration.tiers = {Tier("i", 1)};
    u.slowFall.duration.tiers = {Tier("j", 1)};
    u.powerGloves.duration.tiers = {Tier("k", 1)};
    auto handler = Handler();
    // The joined ids spell out the expected order: within scoreBoost power comes before duration,
    // and within droneRide duration comes before allowedHits.
    std::string order;
    for (const auto& [id, item] : handler->registeredItems())
        order += id;
    EXPECT_EQ(order, "abcdefghijk");
    EXPECT_TRUE(journal.empty());
}

TEST_F(PurchaseHandlerTest, SetUpErrorsAreLoggedAndKeepEveryOwnedItem) {
    // Three set-up errors: an id that is already taken, a blank one and the literal "notset". The
    // last two both count as unset and produce the same text, told apart by their prices of 5 and
    // 6.
    data->_upgrades.shield.duration.tiers.push_back(Tier("Magnet1", 999));
    data->_upgrades.shield.duration.tiers.push_back(Tier(" ", 5));
    data->_upgrades.shield.duration.tiers.push_back(Tier("notset", 6));
    // No catalogue entry has this id, so a clean set-up would remove it. With errors present, a
    // missing entry does not prove that the item was retired, and it has to survive.
    save->inventory().AddItem("RetiredTier", 1);
    auto handler = Handler();
    EXPECT_EQ(
        journal,
        (Journal{"error [PurchaseHandler] Purchaseable with id 'Magnet1' has already been registered, check setup!",
                 "error [PurchaseHandler] Purchaseable id is not set for 'Vellgate::Hideout::Upgrades::UpgradeTier', "
                 "with price: (5xCoins)",
                 "error [PurchaseHandler] Purchaseable id is not set for 'Vellgate::Hideout::Upgrades::UpgradeTier', "
                 "with price: (6xCoins)",
                 "error [PurchaseHandler] The catalogue set-up has errors; owned items without a catalogue entry are "
                 "kept."}));
    // The first item keeps the id.
    EXPECT_EQ(handler->registeredItems().find("Magnet1")->second, &Magnet(1));
    EXPECT_TRUE(save->inventory().HasItem("RetiredTier"));
}

TEST_F(PurchaseHandlerTest, ACleanCatalogueDropsOnlyStaleOwnership) {
    // The coin multiplier list is missing altogether: the others' owned ids stay.
    save->inventory().AddItem("Magnet1", 1);
    save->inventory().AddItem("Shield1", 1);
    save->inventory().AddItem("RetiredTier", 1);
    std::vector<std::string> removed;
    // Subscribed before the handler exists, because the purge runs while it is being built and a
    // later listener would miss the event.
    auto sub = save->inventory().onRemovedOwnedItem().Subscribe([&](const std::string& id) { removed.push_back(id); });
    auto handler = Handler();
    EXPECT_TRUE(handler->IsOwned("Magnet1"));
    EXPECT_TRUE(handler->IsOwned(Magnet(1)));
    EXPECT_TRUE(handler->IsOwned("Shield1"));
    EXPECT_FALSE(save->inventory().HasItem("RetiredTier"));
    EXPECT_EQ(removed, (std::vector<std::string>{"RetiredTier"}));
}

TEST_F(PurchaseHandlerTest, PurchaseTable) {
    // The tier number is passed to Magnet() and counts from 1. The expected journal is compared in
    // full, so an extra callback or log line fails the case too.
    struct Case {
        const char* name;
        int coins;
        std::vector<std::string> owned;
        int tier;
        bool unregistered;
        Journal expected;
        int coinsAfter;
    };
    const std::string failedText = "error [PurchaseHandler] Failed to purchase item Magnet2: attempting to purchase "
                                   "non-consumable multiple times, "
                                   "or an item which has other required items";
    // The first case pays 100 of 150 and keeps 50, and its success callback runs before the
    // purchase event. The two Magnet2 refusals hold 500 coins, so price cannot be their cause. The
    // case with 199 is one coin short of 200 and gets its own callback instead of the failed one.
    const std::vector<Case> cases = {
        {"first tier",
         150,
         {},
         1,
         false,
         {"analytics spent Upgrade Element Magnet1 [(100xCoins)]", "succeeded Magnet1", "purchased Magnet1"},
         50},
        {"owned tier", 500, {"Magnet1", "Magnet2"}, 2, false, {failedText, "failed"}, 500},
        {"required tier missing", 500, {}, 2, false, {failedText, "failed"}, 500},
        {"too little currency", 199, {"Magnet1"}, 2, false, {"notEnoughCurrency Magnet2"}, 199},
        {"unregistered item",
         500,
         {},
         0,
         true,
         {"error [PurchaseHandler] Attempted to buy item with id \"Elsewhere\" that was not registered as a "
          "purchaseable - did you remember to register it in PurchaseHandler.Init?",
          "error [PurchaseHandler] Failed to purchase item Elsewhere: attempting to purchase non-consumable multiple "
          "times, or an item which has other required items",
          "failed"},
         500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save->inventory().Debug_RemoveAllItems();
        for (const auto& id : c.owned)
            save->inventory().AddItem(id, 1);
        wallet->SetCurrencyAmount(Eco::CurrencyItem(coins.get(), c.coins));
        // Built after the owned items are in place, with a new handler and listener for each case
        // so that nothing is reported twice.
        auto handler = Handler();
        auto sub = handler->onItemPurchased().Subscribe(
            [this](Eco::Purchaseable& p) { journal.push_back("purchased " + p.id()); });
        // Drops whatever the preparation wrote, leaving only the purchase to compare.
        journal.clear();
        // Valid id and price, but not part of the catalogue, so the handler logs it as
        // unregistered and then as failed.
        UpgradeTier elsewhere = Tier("Elsewhere", 10);
        // The unregistered case carries tier 0, which never reaches Magnet(); the conditional
        // evaluates only the chosen side.
        Buy(*handler, c.unregistered ? elsewhere : Magnet(c.tier));
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(Balance(coins), c.coinsAfter);
    }
}

TEST_F(PurchaseHandlerTest, AnUnregisteredRequiredIdIsNotOwned) {
    // Shield1 now requires an id that no list contains.
    data->_upgrades.shield.duration.tiers = {Tier("Shield1", 50, {"GhostTier"})};
    // 500 coins cover the price of 50 many times over, so the refusal comes from the unknown
    // requirement.
    wallet->SetCurrencyAmount(Eco::CurrencyItem(coins.get(), 500));
    auto handler = Handler();
    journal.clear();
    EXPECT_FALSE(handler->CanAttemptBuy(data->_upgrades.shield.duration.tiers[0]));
    EXPECT_EQ(journal,
              (Journal{"error [PurchaseHandler] Item 'Shield1' requires 'GhostTier', which is not a registered "
                       "purchaseable"}));
    EXPECT_EQ(Balance(coins), 500);
}

TEST_F(PurchaseHandlerTest, OneTierIsPaidOnceHoweverOftenItIsBoughtAtOnce) {
    wallet->SetCurrencyAmount(Eco::CurrencyItem(coins.get(), 1000));
    auto handler = Handler();
    // A wallet listener that buys the same tier again while it is being paid,
    // and another that throws: the tier is owned and paid once.
    auto again = wallet->onCurrencySpent().Subscribe([&](const Eco::CurrencyItem&) { Buy(*handler, Magnet(1)); });
    auto broken =
        wallet->onCurrencySpent().Subscribe([](const Eco::CurrencyItem&) { throw std::runtime_error("boom"); });
    // The first call meets both listeners, the second is an ordinary repeat afterwards. Across all
    // attempts 1000 - 100 = 900 coins remain, with one item and one analytics call.
    Buy(*handler, Magnet(1));
    Buy(*handler, Magnet(1));
    EXPECT_TRUE(handler->IsOwned("Magnet1"));
    EXPECT_EQ(save->inventory().GetItemCount("Magnet1"), 1);
    EXPECT_EQ(Balance(coins), 900);
    EXPECT_EQ(analytics->calls, 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "succeeded Magnet1"), 1);
}

// Buy, then save while each durable file operation in turn fails, then
// start again from the files: the spend and the ownership are both there,
// or neither is.
TEST_F(PurchaseHandlerTest, SpendAndOwnershipReachTheFileTogether) {
    // Saving 300 coins and no tier gives every round below the same known start.
    wallet->SetCurrencyAmount(Eco::CurrencyItem(coins.get(), 300));
    ASSERT_TRUE(save->Save());
    save.reset();
    // Kept beside the save directory and not inside it, since that directory is wiped in each
    // round.
    const std::filesystem::path pristine = _root.string() + "-pristine";
    std::filesystem::remove_all(pristine);
    std::filesystem::copy(_root, pristine, std::filesystem::copy_options::recursive);

    // Starts from the files with the given operations, buys Magnet1 and saves. The save's result
    // is ignored because failing is the point of most rounds; ownership in memory must hold either
    // way. The wallet is rebuilt each time, as the previous one belongs to an earlier save.
    auto buyAndSave = [&](std::shared_ptr<Sto::FileOperations> operations) {
        save = StartSave(std::move(operations));
        ASSERT_FALSE(save->loadError());
        wallet = std::make_shared<Eco::Wallet>(save, analytics);
        auto handler = Handler();
        Buy(*handler, Magnet(1));
        ASSERT_TRUE(handler->IsOwned("Magnet1"));
        (void)save->Save();
        save.reset();
    };
    // An argument of 0 makes no operation fail, so this run only counts how many operations a
    // load, purchase and save take.
    auto counter = std::make_shared<FailingOperations>(0);
    buyAndSave(counter);
    const int steps = counter->count();
    // Guards the loop: with hardly any operations counted there would be no points of failure to
    // try.
    ASSERT_GT(steps, 2);

    // Round 0 is the control without a failure; rounds 1 to steps each fail one operation.
    for (int n = 0; n <= steps; ++n) {
        SCOPED_TRACE("failing operation " + std::to_string(n));
        // Puts back the files with 300 coins and no tier, so that no round builds on the result of
        // the one before.
        std::filesystem::remove_all(_root);
        std::filesystem::copy(pristine, _root, std::filesystem::copy_options::recursive);
        buyAndSave(std::make_shared<FailingOperations>(n));
        // Reloads with working operations. An interrupted save must still leave files that load
        // without an error.
        save = StartSave();
        ASSERT_FALSE(save->loadError());
        const bool owned = save->inventory().HasItem("Magnet1");
        // Owned goes with 300 - 100 = 200, not owned with 300. Any other pairing means that only
        // half of the purchase reached the file.
        EXPECT_EQ(Balance(coins), owned ? 200 : 300);
        // Without this check, a save that never stored anything would pass every round as
        // "neither".
        if (n == 0) {
            EXPECT_TRUE(owned);
        }
        save.reset();
    }
    // The loop leaves the fixture without a save; this opens one again before TearDown runs.
    save = StartSave();
    std::filesystem::remove_all(pristine);
}

} // namespace
