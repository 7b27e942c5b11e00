/*
 * Sends store requests as StoreWire records and turns the replies into listener calls. Initialize
 * must come first: it keeps the listener and the definitions, and purchases and restores are
 * refused until its reply succeeds. Product details from replies pass through KeepDetails;
 * transactions from initialize, purchase and restore replies pass through Deliver, which confirms
 * those the listener completes. Calls and reply callbacks share the product list, definitions and
 * listener without a lock, so they must not run at the same time.
 */
#include "engine/platform/Store.h"

#include "engine/platform/IStoreListener.h"
#include "engine/platform/IStoreTransport.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/StoreWire.h"

#include <optional>
#include <utility>

namespace Engine {

namespace {

struct ReasonName {
    StorePurchaseFailureReason reason;
    const char* name;
};
// Read in both directions: reason to name for the journal, and name to reason for error replies,
// so the names must equal the texts the other side sends. A reason without a row here would be
// journaled as "Unknown".
constexpr ReasonName PurchaseReasons[] = {
    {StorePurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {StorePurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {StorePurchaseFailureReason::UserCancelled, "UserCancelled"},
    {StorePurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {StorePurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {StorePurchaseFailureReason::Unknown, "Unknown"},
};

const char* TypeName(StoreProductType type) {
    return type == StoreProductType::Consumable ? "Consumable" : "NonConsumable";
}

std::vector<StoreRecord> ProductRequest(const std::vector<StoreProductDefinition>& products) {
    std::vector<StoreRecord> records;
    for (const StoreProductDefinition& product : products)
        records.push_back(StoreRecord{"product", {{"id", product.id}, {"type", TypeName(product.type)}}});
    return records;
}

std::vector<std::string> IdsOf(const std::vector<StoreProductDefinition>& products) {
    std::vector<std::string> ids;
    for (const StoreProductDefinition& product : products)
        ids.push_back(product.id);
    return ids;
}

// The records of a good answer, or nothing when the exchange failed or the
// text is malformed.
std::optional<std::vector<StoreRecord>> Records(bool ok, const std::string& body) {
    if (!ok) return std::nullopt;
    return StoreWire::Read(body);
}

// The pointer goes into the given vector and is valid only while that vector lives unchanged.
// Callers look for "error" first, so an error anywhere in a reply outweighs its other records.
const StoreRecord* First(const std::vector<StoreRecord>& records, std::string_view kind) {
    for (const StoreRecord& record : records)
        if (record.kind == kind) return &record;
    return nullptr;
}

} // namespace

const char* NameOf(StoreInitializationFailureReason reason) {
    return reason == StoreInitializationFailureReason::PurchasingUnavailable ? "PurchasingUnavailable"
                                                                             : "NoProductsAvailable";
}

const char* NameOf(StorePurchaseFailureReason reason) {
    for (const ReasonName& r : PurchaseReasons)
        if (r.reason == reason) return r.name;
    return "Unknown";
}

StorePurchaseFailureReason PurchaseFailureReasonNamed(const std::string& name) {
    for (const ReasonName& r : PurchaseReasons)
        if (name == r.name) return r.reason;
    return StorePurchaseFailureReason::Unknown;
}

// Any name other than PurchasingUnavailable, an empty one included, reads as NoProductsAvailable.
StoreInitializationFailureReason InitializationFailureReasonNamed(const std::string& name) {
    return name == "PurchasingUnavailable" ? StoreInitializationFailureReason::PurchasingUnavailable
                                           : StoreInitializationFailureReason::NoProductsAvailable;
}

// A null transport is allowed: requests then report PurchasingUnavailable, or false for a restore,
// inside the call itself.
Store::Store(PlatformJournal& journal, IStoreTransport* transport)
    : _journal(&journal), _transport(transport), _alive(std::make_shared<bool>(true)) {}

// Reply callbacks hold this flag by shared_ptr and can run after the store is gone. They test it
// before touching the store, so a late reply is dropped without calling anyone. The flag is a
// plain bool, so destruction must not overlap a reply.
Store::~Store() { *_alive = false; }

// The pointer leads into the product list and should not be kept across KeepDetails, which can add
// to that list.
StoreProduct* Store::Find(std::string_view id) {
    for (StoreProduct& product : _products)
        if (product.definition.id == id) return &product;
    return nullptr;
}

const StoreProduct* Store::WithID(std::string_view id) const {
    for (const StoreProduct& product : _products)
        if (product.definition.id == id) return &product;
    return nullptr;
}

// Merges the product records of a reply into the list by id. With definitions {a, b} and a reply
// for b and c, b is added or updated and c is skipped. Products the reply leaves out keep their
// earlier details.
void Store::KeepDetails(const std::vector<StoreRecord>& records) {
    for (const StoreRecord& record : records) {
        if (record.kind != "product") continue;
        const std::string id = record.Get("id");
        const StoreProductDefinition* definition = nullptr;
        for (const StoreProductDefinition& d : _definitions)
            if (d.id == id) definition = &d;
        // Details of a product the game did not register are not the game's.
        if (definition == nullptr) continue;
        StoreProduct* product = Find(id);
        if (product == nullptr) {
            _products.push_back(StoreProduct{});
            product = &_products.back();
        }
        // Only the definition, metadata and availability are replaced, so a known product keeps
        // its transaction id, receipt and signature when its details are refreshed.
        product->definition = *definition;
        product->metadata = StoreProductMetadata{record.Get("priceText"), record.Get("title"), record.Get("currency"),
                                                 record.Get("price")};
        product->availableToPurchase = true;
    }
}

void Store::Initialize(std::vector<StoreProductDefinition> products, IStoreListener& listener) {
    _journal->Record("Store.Initialize", IdsOf(products));
    // Kept as a pointer, so the listener must outlive the replies and purchases that use it.
    _listener = &listener;
    _definitions = std::move(products);
    // Until the new reply succeeds, purchases fail as PurchasingUnavailable and restores report
    // false, also when the store was initialized before.
    _initialized = false;
    if (_transport == nullptr) {
        listener.OnInitializeFailed(StoreInitializationFailureReason::PurchasingUnavailable);
        return;
    }
    _transport->Send("initialize", StoreWire::Write(ProductRequest(_definitions)),
                     [this, alive = _alive](bool ok, std::string body) {
                         if (!*alive) return;
                         const auto records = Records(ok, body);
                         if (!records) {
                             _listener->OnInitializeFailed(StoreInitializationFailureReason::NoProductsAvailable);
                             return;
                         }
                         // Checked before KeepDetails, so an error reply changes no product.
                         if (const StoreRecord* error = First(*records, "error")) {
                             _listener->OnInitializeFailed(InitializationFailureReasonNamed(error->Get("reason")));
                             return;
                         }
                         KeepDetails(*records);
                         if (_products.empty()) {
                             _listener->OnInitializeFailed(StoreInitializationFailureReason::NoProductsAvailable);
                             return;
                         }
                         // Set before the listener is told, so that it can start a purchase from
                         // inside OnInitialized.
                         _initialized = true;
                         _listener->OnInitialized();
                         // Transactions that came with the reply are delivered last: Deliver finds
                         // products only after KeepDetails, and the listener hears that the store
                         // is ready before it has to process a purchase.
                         for (const StoreRecord& record : *records)
                             if (record.kind == "transaction") Deliver(record);
                     });
}

void Store::Deliver(const StoreRecord& transaction) {
    StoreProduct* product = Find(transaction.Get("productId"));
    // A transaction for a product not in the list is neither shown to the listener nor confirmed.
    if (product == nullptr || _listener == nullptr) return;
    product->transactionID = transaction.Get("id");
    product->receipt = transaction.Get("receipt");
    product->signature = transaction.Get("signature");
    _journal->Record("Store.ProcessPurchase", {product->definition.id, product->transactionID});
    // A copy, because the listener may call back into the store and change the listed product. The
    // confirmation must carry the id of the transaction that was just processed.
    const StoreProduct purchased = *product;
    // With any result other than Complete the transaction stays unconfirmed until
    // ConfirmPendingPurchase is called for it.
    if (_listener->ProcessPurchase(purchased) == StoreProcessingResult::Complete) ConfirmPendingPurchase(purchased);
}

void Store::InitiatePurchase(const std::string& productId) {
    _journal->Record("Store.InitiatePurchase", {productId});
    const StoreProduct* product = WithID(productId);
    // Looks the product up again when it runs, since the list may have changed by the time a reply
    // comes. An id that is not listed is reported as a blank product carrying just that id. It
    // uses the store, so the reply calls it only after the alive check.
    auto fail = [this, productId](StorePurchaseFailureReason reason) {
        _journal->Record("Store.PurchaseFailed", {productId, NameOf(reason)});
        if (_listener == nullptr) return;
        const StoreProduct* known = WithID(productId);
        StoreProduct unknown;
        unknown.definition.id = productId;
        _listener->OnPurchaseFailed(known != nullptr ? *known : unknown, reason);
    };
    // Tested before the product, so any purchase before a successful initialization is
    // PurchasingUnavailable, even for an id that does not exist.
    if (!_initialized || _transport == nullptr) return fail(StorePurchaseFailureReason::PurchasingUnavailable);
    if (product == nullptr) return fail(StorePurchaseFailureReason::ProductUnavailable);
    _transport->Send("purchase", StoreWire::Write({StoreRecord{"purchase", {{"productId", productId}}}}),
                     [this, alive = _alive, fail](bool ok, std::string body) {
                         if (!*alive) return;
                         const auto records = Records(ok, body);
                         // A broken exchange and a reply without a transaction both end as
                         // Unknown, while an error record gives its own reason. Otherwise the
                         // first transaction alone is delivered.
                         if (!records) return fail(StorePurchaseFailureReason::Unknown);
                         if (const StoreRecord* error = First(*records, "error"))
                             return fail(PurchaseFailureReasonNamed(error->Get("reason")));
                         const StoreRecord* transaction = First(*records, "transaction");
                         if (transaction == nullptr) return fail(StorePurchaseFailureReason::Unknown);
                         Deliver(*transaction);
                     });
}

void Store::ConfirmPendingPurchase(const StoreProduct& product) {
    _journal->Record("Store.ConfirmPendingPurchase", {product.definition.id, product.transactionID});
    // Without a transaction id there is nothing to name in the request, so the call ends with just
    // its journal entry.
    if (_transport == nullptr || product.transactionID.empty()) return;
    // The reply is ignored, so the callback needs no alive check and a failed confirmation is not
    // repeated from here.
    _transport->Send("confirm", StoreWire::Write({StoreRecord{"confirm", {{"transactionId", product.transactionID}}}}),
                     [](bool, std::string) {});
}

// Both callbacks are called without a test for empty, so the caller must supply both. If the store
// is destroyed before the reply, neither runs.
void Store::FetchAdditionalProducts(std::vector<StoreProductDefinition> products, std::function<void()> onSuccess,
                                    std::function<void(StoreInitializationFailureReason)> onFailure) {
    _journal->Record("Store.FetchAdditionalProducts", IdsOf(products));
    if (_transport == nullptr) return onFailure(StoreInitializationFailureReason::PurchasingUnavailable);
    // New definitions are added before the request goes out, because KeepDetails drops products
    // without one. With a registered, a request for {a, b} adds only b and keeps the old
    // definition of a, yet asks for the details of both. The additions stay even if the request
    // fails.
    for (StoreProductDefinition& product : products) {
        bool known = false;
        for (const StoreProductDefinition& d : _definitions)
            known = known || d.id == product.id;
        if (!known) _definitions.push_back(product);
    }
    _transport->Send("products", StoreWire::Write(ProductRequest(products)),
                     [this, alive = _alive, onSuccess = std::move(onSuccess),
                      onFailure = std::move(onFailure)](bool ok, std::string body) {
                         if (!*alive) return;
                         const auto records = Records(ok, body);
                         if (!records) return onFailure(StoreInitializationFailureReason::NoProductsAvailable);
                         if (const StoreRecord* error = First(*records, "error"))
                             return onFailure(InitializationFailureReasonNamed(error->Get("reason")));
                         KeepDetails(*records);
                         onSuccess();
                     });
}

// The callback must be set. It gets true only after the transactions were handed to Deliver, so
// the listener has seen the restored purchases by then. A reply with no transactions also counts
// as true, and a reply after the store's destruction calls nothing.
void Store::RestoreTransactions(std::function<void(bool)> done) {
    _journal->Record("Store.RestoreTransactions");
    if (_transport == nullptr || !_initialized) return done(false);
    _transport->Send("restore", {}, [this, alive = _alive, done = std::move(done)](bool ok, std::string body) {
        if (!*alive) return;
        const auto records = Records(ok, body);
        if (!records || First(*records, "error") != nullptr) return done(false);
        for (const StoreRecord& record : *records)
            if (record.kind == "transaction") Deliver(record);
        done(true);
    });
}

} // namespace Engine
