#pragma once
// The store's in-app purchasing stand-in: products registered by id and
// type, their details (price text, exact decimal price, currency code,
// title), purchases, pending answers and their confirmation, fetching the
// details again and the restore of earlier transactions. It talks to its
// store through the transport the root hands in; without one every start
// fails with PurchasingUnavailable.
//
// Initialize sends the products; when the store answers, the known
// products' details are kept, OnInitialized is called, and then every
// purchase the store still holds unconfirmed is delivered again through
// ProcessPurchase (a killed game finds them there). A purchase answered
// Complete is confirmed at once; Pending waits for ConfirmPendingPurchase.
// Restored transactions arrive through ProcessPurchase too.
//
// Every call is recorded under "Store." with product and transaction ids
// only: receipts and signatures are never written to the journal. A purchase
// before initialisation or of a product the store did not describe fails
// with PurchasingUnavailable or ProductUnavailable without asking the store;
// an answer that is missing or malformed is a failure (NoProductsAvailable,
// Unknown, or a false restore), never a partial success.

#include "engine/platform/StoreProduct.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IStoreListener;
class IStoreTransport;
class PlatformJournal;
struct StoreRecord;

class Store {
public:
    // transport may be null: the store is then unavailable.
    Store(PlatformJournal& journal, IStoreTransport* transport);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void Initialize(std::vector<StoreProductDefinition> products, IStoreListener& listener);
    bool isInitialized() const { return _initialized; }
    const std::vector<StoreProduct>& products() const { return _products; }
    // nullptr when the store did not describe it.
    const StoreProduct* WithID(std::string_view id) const;

    void InitiatePurchase(const std::string& productId);
    void ConfirmPendingPurchase(const StoreProduct& product);
    // Asks the store for the details of these products again.
    void FetchAdditionalProducts(std::vector<StoreProductDefinition> products, std::function<void()> onSuccess,
                                 std::function<void(StoreInitializationFailureReason)> onFailure);
    // done(false) when the store did not answer.
    void RestoreTransactions(std::function<void(bool)> done);

private:
    void KeepDetails(const std::vector<StoreRecord>& records);
    void Deliver(const StoreRecord& transaction);
    StoreProduct* Find(std::string_view id);

    PlatformJournal* _journal;
    IStoreTransport* _transport;
    IStoreListener* _listener = nullptr;
    std::vector<StoreProductDefinition> _definitions;
    std::vector<StoreProduct> _products;
    bool _initialized = false;
    // Answers that arrive after the store is gone are dropped.
    std::shared_ptr<bool> _alive;
};

} // namespace Engine
