#pragma once
// The store side of the game's in-app purchases, for tests and for a
// running game: answers the store stand-in's operations (Engine::Store)
// under "/store/v1/<operation>" of a TestBackend, or directly through
// Answer() for a test that hands the store a transport of its own.
//
// Its table lives here, in the responder's process, so a game that is
// killed and started again finds its purchases as it left them:
// - products it sells (price text, exact decimal price as text, ISO
//   currency code, title; SampleProducts() at start); a requested id it
//   does not sell is left out;
// - transactions (id, product, receipt, signature, confirmed or pending);
//   every pending one is delivered again at each initialisation;
// - the answer of each coming purchase, in order (success by default;
//   cancelled, duplicate transaction, failure, success without an id);
// - a restore, which hands out every confirmed purchase of a
//   non-consumable again under a new id, pending, each time it is asked.
//
// Receipts are signed with an Ed25519 key made at construction; the public
// half is written to keyFile() (removed with the responder) for the game's
// "--store-key". The signature is the Base64 of the signature of the
// receipt's bytes. Safe from any thread.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vellgate::Tools::TestBackend {

class TestBackend;

struct StoreProductInfo {
    std::string id;
    std::string priceText;
    // The exact decimal price ("0.99").
    std::string price;
    std::string currency;
    std::string title;
};

enum class StorePurchaseAnswer { Success, Cancelled, Duplicate, Failure, SuccessWithoutId };

struct StoreTransaction {
    std::string id;
    std::string productId;
    std::string receipt;
    std::string signature;
    bool confirmed = false;
    int confirmCount = 0;
    // The copy a restore handed out.
    bool restored = false;
};

class StoreResponder {
public:
    StoreResponder();
    ~StoreResponder();
    StoreResponder(const StoreResponder&) = delete;
    StoreResponder& operator=(const StoreResponder&) = delete;

    // The game's catalogue at prices in euros, with the no-break space a
    // store puts before the sign.
    static std::vector<StoreProductInfo> SampleProducts();

    void SetProduct(StoreProductInfo product);
    // The next purchases answer these, oldest first; then success.
    void ScriptPurchase(StorePurchaseAnswer answer);
    // Initialisation then answers that purchasing is unavailable.
    void SetUnavailable(bool unavailable);
    // Confirms are then answered with an error and change nothing, as a
    // confirm that never reached the store.
    void SetLosesConfirms(bool loses);
    // Called with each transaction about to be confirmed, on the thread
    // that answers; it must not call the responder.
    void SetConfirmHandler(std::function<void(const StoreTransaction&)> handler);
    // A purchase made elsewhere and not confirmed yet; its id.
    std::string AddPendingTransaction(const std::string& productId);

    std::vector<StoreTransaction> transactions() const;
    // One line per operation answered: "initialize", "purchase <product>
    // <transaction>", "confirm <transaction>", "restore <count>" ...
    std::vector<std::string> log() const;

    // The answer text of one operation (an "error reason=..." record for an
    // unknown operation or a malformed request).
    std::string Answer(const std::string& operation, const std::string& body);
    // Adds the POST routes "/store/v1/<operation>" to the backend, which
    // must stop before the responder is destroyed.
    void Install(TestBackend& backend);

    const std::filesystem::path& keyFile() const { return _keyFile; }
    const std::string& publicKeyPem() const { return _publicKeyPem; }
    // Whether signature is a good signature of receipt under this
    // responder's key (tests).
    bool Verify(const std::string& receipt, const std::string& signature) const;

private:
    struct Key;
    StoreTransaction& NewTransaction(const std::string& productId, bool withId);
    std::string Sign(const std::string& receipt) const;

    std::unique_ptr<Key> _key;
    std::filesystem::path _keyFile;
    std::string _publicKeyPem;
    std::string _idPrefix;

    mutable std::mutex _lock;
    std::vector<StoreProductInfo> _products;
    std::map<std::string, bool> _nonConsumable;
    std::deque<StorePurchaseAnswer> _answers;
    std::vector<StoreTransaction> _transactions;
    std::vector<std::string> _log;
    bool _unavailable = false;
    bool _losesConfirms = false;
    std::function<void(const StoreTransaction&)> _confirmHandler;
    int _next = 1;
};

} // namespace Vellgate::Tools::TestBackend
