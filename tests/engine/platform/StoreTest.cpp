// The store stand-in against the store responder of the test backend: the
// wire text, details, purchases and their answers, re-delivery to a game
// started again, restore, and what the journal keeps.

#include "engine/platform/Store.h"

#include "engine/platform/IStoreListener.h"
#include "engine/platform/IStoreTransport.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/StoreReceipt.h"
#include "engine/platform/StoreWire.h"
#include "test-backend/StoreResponder.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Engine;
using Vellgate::Tools::TestBackend::StorePurchaseAnswer;
using Vellgate::Tools::TestBackend::StoreResponder;

// Hands each request to the responder and keeps the answer until Pump(),
// as a network transport answers in a later frame.
class QueuedTransport : public IStoreTransport {
public:
    // The responder is borrowed, and several transports may share one, which is how a purchase
    // outlives the game that made it.
    explicit QueuedTransport(StoreResponder& responder) : _responder(&responder) {}
    void Send(const std::string& operation, std::string body, Answer answer) override {
        // While down, the request never reaches the responder, so it changes nothing there and
        // leaves no log entry. It is still queued, so its sender hears of the failure on the next
        // Pump.
        if (down) {
            _queue.emplace_back(std::move(answer), std::string());
            return;
        }
        // The responder acts at the moment of sending. Its table and log have already changed
        // before Pump delivers the answer.
        _queue.emplace_back(std::move(answer), _responder->Answer(operation, body));
    }
    void Pump() {
        // Runs until the queue is empty, which includes requests sent by the answers themselves.
        // The entry is taken off the front before its callback runs, so a Send from inside the
        // callback can append to the queue.
        while (!_queue.empty()) {
            auto [answer, body] = std::move(_queue.front());
            _queue.pop_front();
            // The flag is read again on delivery: a request sent while up but pumped while down is
            // reported as failed although the responder has handled it.
            answer(!down, std::move(body));
        }
    }
    bool down = false;

private:
    StoreResponder* _responder;
    std::deque<std::pair<Answer, std::string>> _queue;
};

// Writes each callback as one line of text, so a test can compare kind, product and reason, and
// their order, in a single check.
struct Listener : IStoreListener {
    void OnInitialized() override { events.push_back("initialized"); }
    void OnInitializeFailed(StoreInitializationFailureReason reason) override {
        events.push_back(std::string("initialize failed ") + NameOf(reason));
    }
    StoreProcessingResult ProcessPurchase(const StoreProduct& purchased) override {
        events.push_back("purchase " + purchased.definition.id);
        // The whole product is kept, since later steps need its transaction id, receipt and
        // signature to confirm or verify the purchase.
        purchases.push_back(purchased);
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailureReason reason) override {
        events.push_back("failed " + product.definition.id + " " + NameOf(reason));
    }
    // Pending leaves the confirming to the test; Complete makes the store confirm by itself. Set
    // it before the Pump that delivers the purchase.
    StoreProcessingResult answer = StoreProcessingResult::Pending;
    std::vector<std::string> events;
    std::vector<StoreProduct> purchases;
};

// The third product is missing from the responder's list at first, so of three registered products
// two become available.
const std::vector<StoreProductDefinition> Catalogue = {
    {"vellgate.keys.small", StoreProductType::Consumable},
    {"vellgate.welcomepack", StoreProductType::NonConsumable},
    {"vellgate.not.sold", StoreProductType::Consumable},
};

// One game's store, started against the shared responder.
struct Game {
    // Initialize and one Pump complete the start, including purchases waiting at the store. When
    // the constructor returns, the listener may already hold purchases, so its answer cannot be
    // changed in time for those.
    explicit Game(StoreResponder& responder) : transport(responder), store(journal, &transport) {
        store.Initialize(Catalogue, listener);
        transport.Pump();
    }
    // The store is built from the journal and the transport and calls the listener, so it is
    // declared last: it is constructed after them and destroyed before them.
    PlatformJournal journal;
    QueuedTransport transport;
    Listener listener;
    Store store;
};

TEST(StoreWireTest, ValuesRoundTripAndMalformedTextAnswersNothing) {
    // The values contain what the format itself uses or forbids in raw form: a space, an equals
    // sign, a line break, a percent sign, non-ASCII text and an empty value. The second record has
    // no fields at all.
    const std::vector<StoreRecord> records = {
        StoreRecord{"product", {{"priceText", "0,99\u00a0\u20ac"}, {"title", "a b=c\nd%"}, {"empty", ""}}},
        StoreRecord{"ok", {}},
    };
    const auto back = StoreWire::Read(StoreWire::Write(records));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].fields, records[0].fields);
    EXPECT_EQ((*back)[1].kind, "ok");

    std::string manyFields = "r";
    // The loop includes MaxFields itself, so the text has one field more than allowed.
    for (std::size_t i = 0; i <= StoreWire::MaxFields; ++i)
        manyFields += " k=v";
    // One byte over the limit is refused while a value of exactly MaxValueBytes is read, which
    // pins the bound as inclusive.
    const std::string tooLong = "r k=" + std::string(StoreWire::MaxValueBytes + 1, 'a');
    const std::string longest = "r k=" + std::string(StoreWire::MaxValueBytes, 'a');
    // In order: no record kind, a field without an equals sign, an empty key, a bad hex digit, an
    // escape cut short, a raw space that leaves "b" as a field without a value, and a control
    // byte. The last two texts break the size limits.
    for (const std::string& bad :
         {std::string(" k=v"), std::string("r k"), std::string("r =v"), std::string("r k=%G1"), std::string("r k=%4"),
          std::string("r k=a b"), std::string("r k=\x01"), manyFields, tooLong})
        EXPECT_FALSE(StoreWire::Read(bad)) << bad.substr(0, 40);
    EXPECT_TRUE(StoreWire::Read(longest));
}

TEST(StoreTest, InitialisationKeepsTheDetailsOfRegisteredProductsTheStoreSells) {
    StoreResponder responder;
    Game game(responder);
    EXPECT_EQ(game.listener.events, std::vector<std::string>{"initialized"});
    ASSERT_TRUE(game.store.isInitialized());
    EXPECT_EQ(game.store.products().size(), 2u);
    const StoreProduct* keys = game.store.WithID("vellgate.keys.small");
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->metadata.localizedPriceString, "0,99\u00a0\u20ac");
    // The display text keeps the store's comma and currency sign, while this field holds the plain
    // number with a point.
    EXPECT_EQ(keys->metadata.localizedPrice, "0.99");
    EXPECT_EQ(keys->metadata.isoCurrencyCode, "EUR");
    EXPECT_EQ(keys->metadata.localizedTitle, "Small key pack");
    EXPECT_EQ(game.store.WithID("vellgate.not.sold"), nullptr);
    // The responder sells more than the game registered: those stay out.
    EXPECT_EQ(game.store.WithID("vellgate.piggybank"), nullptr);
}

TEST(StoreTest, InitialisationFailures) {
    // The flags choose whether the store gets a transport, whether the responder declares itself
    // unavailable and whether the transport is down. The last two failures differ in their reason:
    // an explicit refusal against no answer at all.
    struct Case {
        const char* name;
        bool transport;
        bool unavailable;
        bool down;
        const char* event;
    };
    for (const Case& c : {
             Case{"no store given", false, false, false, "initialize failed PurchasingUnavailable"},
             Case{"store says unavailable", true, true, false, "initialize failed PurchasingUnavailable"},
             Case{"store does not answer", true, false, true, "initialize failed NoProductsAvailable"},
         }) {
        StoreResponder responder;
        responder.SetUnavailable(c.unavailable);
        PlatformJournal journal;
        QueuedTransport transport(responder);
        transport.down = c.down;
        Listener listener;
        Store store(journal, c.transport ? &transport : nullptr);
        store.Initialize(Catalogue, listener);
        // Without a transport the queue is empty and this does nothing; the failure has then been
        // raised by Initialize itself.
        transport.Pump();
        EXPECT_EQ(listener.events, std::vector<std::string>{c.event}) << c.name;
        EXPECT_FALSE(store.isInitialized()) << c.name;
        // After any of these failed starts a purchase is refused with PurchasingUnavailable, even
        // where the start itself failed with NoProductsAvailable.
        store.InitiatePurchase("vellgate.keys.small");
        transport.Pump();
        EXPECT_EQ(listener.events.back(), "failed vellgate.keys.small PurchasingUnavailable") << c.name;
    }
}

TEST(StoreTest, EachScriptedAnswerReachesTheListener) {
    struct Case {
        StorePurchaseAnswer answer;
        const char* event;
    };
    for (const Case& c : {
             Case{StorePurchaseAnswer::Success, "purchase vellgate.keys.small"},
             Case{StorePurchaseAnswer::SuccessWithoutId, "purchase vellgate.keys.small"},
             Case{StorePurchaseAnswer::Cancelled, "failed vellgate.keys.small UserCancelled"},
             Case{StorePurchaseAnswer::Duplicate, "failed vellgate.keys.small DuplicateTransaction"},
             Case{StorePurchaseAnswer::Failure, "failed vellgate.keys.small PaymentDeclined"},
         }) {
        StoreResponder responder;
        Game game(responder);
        // Scripted after the start and before the purchase it is meant for. Each case has its own
        // responder, so no answer or transaction carries over.
        responder.ScriptPurchase(c.answer);
        game.store.InitiatePurchase("vellgate.keys.small");
        game.transport.Pump();
        EXPECT_EQ(game.listener.events.back(), c.event);
        // A success without an id reaches the listener as a purchase but adds nothing to the
        // responder's table, so only the plain Success leaves one transaction.
        const bool withId = c.answer == StorePurchaseAnswer::Success;
        ASSERT_EQ(responder.transactions().size(), withId ? 1u : 0u) << c.event;
        if (c.answer == StorePurchaseAnswer::SuccessWithoutId) {
            // Delivered as the store sent it; confirming it asks nothing.
            ASSERT_EQ(game.listener.purchases.size(), 1u);
            EXPECT_TRUE(game.listener.purchases[0].transactionID.empty());
            // There is no id to confirm, so no request goes out and the purchase stays the last
            // line of the responder's log.
            game.store.ConfirmPendingPurchase(game.listener.purchases[0]);
            EXPECT_EQ(responder.log().back(), "purchase vellgate.keys.small (no id)");
        }
    }
}

TEST(StoreTest, APendingPurchaseIsConfirmedOnlyWhenAskedAndItsReceiptIsSigned) {
    StoreResponder responder;
    Game game(responder);
    game.store.InitiatePurchase("vellgate.keys.small");
    game.transport.Pump();
    ASSERT_EQ(game.listener.purchases.size(), 1u);
    const StoreProduct bought = game.listener.purchases[0];
    const auto table = responder.transactions();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(bought.transactionID, table[0].id);
    // The listener answered Pending, so delivery alone must not confirm the transaction.
    EXPECT_FALSE(table[0].confirmed);
    EXPECT_TRUE(responder.Verify(bought.receipt, bought.signature));
    // One added space is enough to break the signature, because it covers the exact bytes of the
    // receipt. Never trim or reformat a receipt before verifying it.
    EXPECT_FALSE(responder.Verify(bought.receipt + " ", bought.signature));
    EXPECT_NE(bought.receipt.find(bought.transactionID), std::string::npos);

    game.store.ConfirmPendingPurchase(bought);
    game.transport.Pump();
    EXPECT_EQ(responder.transactions()[0].confirmCount, 1);
    // Ids only: the receipt and its signature never reach the journal.
    const std::string journal = game.journal.Describe();
    // The id has to be found, so that the two checks after it cannot pass merely because the
    // journal is empty.
    EXPECT_NE(journal.find(bought.transactionID), std::string::npos);
    EXPECT_EQ(journal.find(bought.signature), std::string::npos);
    EXPECT_EQ(journal.find("receipt"), std::string::npos);
}

TEST(StoreTest, UnconfirmedPurchasesAreDeliveredAgainToTheNextStart) {
    StoreResponder responder;
    // Puts a paid but unconfirmed purchase into the store before any game has run.
    const std::string waiting = responder.AddPendingTransaction("vellgate.keys.small");
    {
        Game killed(responder);
        // The order matters: a game hears that the store is ready before it is handed an old
        // purchase.
        EXPECT_EQ(killed.listener.events, (std::vector<std::string>{"initialized", "purchase vellgate.keys.small"}));
        // Stopped before it confirmed.
    }
    Game second(responder);
    ASSERT_EQ(second.listener.purchases.size(), 1u);
    // Delivery is repeated under the same transaction id, which lets a game recognise a purchase
    // it has already granted.
    EXPECT_EQ(second.listener.purchases[0].transactionID, waiting);
    second.store.ConfirmPendingPurchase(second.listener.purchases[0]);
    second.transport.Pump();

    // Answered Complete, the store confirms by itself.
    responder.AddPendingTransaction("vellgate.keys.small");
    PlatformJournal journal;
    QueuedTransport transport(responder);
    Listener complete;
    // The answer has to be set before Initialize, as the waiting purchase arrives during the
    // start. The Game helper would be too late, since its constructor already pumps.
    complete.answer = StoreProcessingResult::Complete;
    Store third(journal, &transport);
    third.Initialize(Catalogue, complete);
    transport.Pump();
    ASSERT_EQ(complete.purchases.size(), 1u);

    // Both transactions are confirmed by now, so this start delivers none. The count of exactly 1
    // for each also rules out a second confirmation by a later start.
    Game fourth(responder);
    EXPECT_EQ(fourth.listener.events, std::vector<std::string>{"initialized"});
    for (const auto& t : responder.transactions())
        EXPECT_EQ(t.confirmCount, 1) << t.id;
}

TEST(StoreTest, RestoreHandsOutConfirmedNonConsumablesUnderNewIdsEachTime) {
    StoreResponder responder;
    Game game(responder);
    // Restore hands out confirmed purchases, so the store is made to confirm both of these as it
    // delivers them.
    game.listener.answer = StoreProcessingResult::Complete;
    game.store.InitiatePurchase("vellgate.welcomepack");
    game.store.InitiatePurchase("vellgate.keys.small");
    game.transport.Pump();
    game.transport.Pump();
    ASSERT_EQ(game.listener.purchases.size(), 2u);

    std::vector<bool> done;
    for (int i = 0; i < 2; ++i) {
        // Each round adds one purchase, the welcome pack, taking the total from 2 to 4. The key
        // pack is a consumable and is not restored, although it was confirmed too.
        game.store.RestoreTransactions([&](bool ok) { done.push_back(ok); });
        game.transport.Pump();
        game.transport.Pump();
    }
    EXPECT_EQ(done, (std::vector<bool>{true, true}));
    ASSERT_EQ(game.listener.purchases.size(), 4u);
    const std::string first = game.listener.purchases[0].transactionID;
    EXPECT_EQ(game.listener.purchases[2].definition.id, "vellgate.welcomepack");
    EXPECT_EQ(game.listener.purchases[3].definition.id, "vellgate.welcomepack");
    // A restored purchase differs in id from the original and from the previous restore, so ids
    // cannot be used to tell whether a non-consumable is already owned.
    EXPECT_NE(game.listener.purchases[2].transactionID, first);
    EXPECT_NE(game.listener.purchases[3].transactionID, game.listener.purchases[2].transactionID);

    // With the transport down the callback still comes, with false, so a waiting caller is not
    // left hanging.
    game.transport.down = true;
    game.store.RestoreTransactions([&](bool ok) { done.push_back(ok); });
    game.transport.Pump();
    EXPECT_FALSE(done.back());
}

TEST(StoreTest, ProductsOutsideTheStoresListFailWithoutAsking) {
    StoreResponder responder;
    Game game(responder);
    // Taken after the start, so that the later comparison counts only what the purchase attempt
    // sends.
    const std::size_t asked = responder.log().size();
    game.store.InitiatePurchase("vellgate.not.sold");
    game.transport.Pump();
    EXPECT_EQ(game.listener.events.back(), "failed vellgate.not.sold ProductUnavailable");
    EXPECT_EQ(responder.log().size(), asked);

    // Sold later: fetching again makes it purchasable.
    responder.SetProduct({"vellgate.not.sold", "5,00\u00a0\u20ac", "5.00", "EUR", "Late pack"});
    bool fetched = false;
    // The failure callback is left empty on purpose of the check: if fetching failed, fetched
    // would stay false and the test would stop there.
    game.store.FetchAdditionalProducts(
        {{"vellgate.not.sold", StoreProductType::Consumable}}, [&] { fetched = true; },
        [](StoreInitializationFailureReason) {});
    game.transport.Pump();
    EXPECT_TRUE(fetched);
    ASSERT_NE(game.store.WithID("vellgate.not.sold"), nullptr);
    EXPECT_EQ(game.store.WithID("vellgate.not.sold")->metadata.localizedPrice, "5.00");
}

TEST(StoreReceiptTest, OnlyTheStoresSignatureOverThisPurchaseHolds) {
    StoreResponder responder;
    // A second responder has its own key pair, so a receipt that is genuine for one store must not
    // hold under the other's key.
    StoreResponder otherStore;
    Game game(responder);
    game.store.InitiatePurchase("vellgate.keys.small");
    game.transport.Pump();
    ASSERT_EQ(game.listener.purchases.size(), 1u);
    const StoreProduct genuine = game.listener.purchases[0];
    const std::string key = responder.publicKeyPem();

    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each one alters
        // a single part of a purchase that is otherwise genuine.
        void (*change)(StoreProduct&);
        bool valid;
    };
    // The cut signature keeps 44 characters, a multiple of four, so it still decodes as Base64, to
    // 33 bytes, and has to be refused as a signature. The last case adds MaxBytes to a receipt
    // that is not empty, which passes the bound whatever its own length.
    for (const Case& c : {
             Case{"genuine", [](StoreProduct&) {}, true},
             Case{"another transaction id", [](StoreProduct& p) { p.transactionID += "1"; }, false},
             Case{"another product", [](StoreProduct& p) { p.definition.id = "vellgate.keys.large"; }, false},
             Case{"receipt changed", [](StoreProduct& p) { p.receipt += " x=y"; }, false},
             Case{"no receipt", [](StoreProduct& p) { p.receipt.clear(); }, false},
             Case{"no signature", [](StoreProduct& p) { p.signature.clear(); }, false},
             Case{"signature not Base64", [](StoreProduct& p) { p.signature[0] = '*'; }, false},
             Case{"signature cut short", [](StoreProduct& p) { p.signature = p.signature.substr(0, 44); }, false},
             Case{"receipt past the bound",
                  [](StoreProduct& p) { p.receipt += std::string(StoreReceipt::MaxBytes, 'a'); }, false},
         }) {
        // Each case changes a fresh copy, so changes do not add up and genuine stays intact for
        // the key checks below.
        StoreProduct purchase = genuine;
        c.change(purchase);
        EXPECT_EQ(StoreReceipt::IsValid(purchase, key), c.valid) << c.name;
    }
    EXPECT_FALSE(StoreReceipt::IsValid(genuine, otherStore.publicKeyPem()));
    // A key that cannot be parsed, or an empty one, gives false like a wrong signature does; the
    // caller needs no separate error path.
    EXPECT_FALSE(StoreReceipt::IsValid(genuine, "not a key"));
    EXPECT_FALSE(StoreReceipt::IsValid(genuine, ""));
}

TEST(StoreResponderTest, MalformedRequestsAndUnknownOperationsAnswerAnError) {
    StoreResponder responder;
    // A broken percent escape, an operation the responder does not know, and a confirmation for an
    // id it never issued.
    for (const auto& [operation, body] : std::vector<std::pair<std::string, std::string>>{
             {"purchase", "purchase productId=%ZZ"}, {"refund", ""}, {"confirm", "confirm transactionId=nope"}}) {
        // The error comes back as ordinary wire text with one record, so a client reads it the
        // same way as a success.
        const auto answer = StoreWire::Read(responder.Answer(operation, body));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->size(), 1u);
        EXPECT_EQ((*answer)[0].kind, "error") << operation;
    }
    EXPECT_TRUE(responder.transactions().empty());
}

} // namespace
