#include "test-backend/StoreResponder.h"

#include "engine/platform/StoreWire.h"
#include "test-backend/TestBackend.h"

#include <fstream>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <random>
#include <stdexcept>

namespace Vellgate::Tools::TestBackend {

using Engine::StoreRecord;
using Engine::StoreWire;

struct StoreResponder::Key {
    EVP_PKEY* key = nullptr;
    ~Key() { EVP_PKEY_free(key); }
};

namespace {

std::string Error(const char* reason) { return StoreWire::Write({StoreRecord{"error", {{"reason", reason}}}}); }

StoreRecord TransactionRecord(const StoreTransaction& t) {
    return StoreRecord{"transaction",
                       {{"id", t.id}, {"productId", t.productId}, {"receipt", t.receipt}, {"signature", t.signature}}};
}

std::string Base64(const unsigned char* bytes, std::size_t length) {
    std::string out(4 * ((length + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(length));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

} // namespace

StoreResponder::StoreResponder() : _key(std::make_unique<Key>()), _products(SampleProducts()) {
    _key->key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (_key->key == nullptr) throw std::runtime_error("store responder: key generation failed");
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, _key->key);
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    _publicKeyPem.assign(data, static_cast<std::size_t>(length));
    BIO_free(bio);
    unsigned char random[4];
    RAND_bytes(random, sizeof random);
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "vg-%02x%02x%02x%02x-", random[0], random[1], random[2], random[3]);
    _idPrefix = prefix;
    std::random_device device;
    _keyFile = std::filesystem::temp_directory_path() / ("vellgate-store-key-" + std::to_string(device()) + ".pem");
    std::ofstream out(_keyFile, std::ios::binary | std::ios::trunc);
    out << _publicKeyPem;
    if (!out) throw std::runtime_error("store responder: cannot write " + _keyFile.string());
}

StoreResponder::~StoreResponder() {
    std::error_code ignored;
    std::filesystem::remove(_keyFile, ignored);
}

std::vector<StoreProductInfo> StoreResponder::SampleProducts() {
    return {
        {"vellgate.keys.small", "0,99\u00a0\u20ac", "0.99", "EUR", "Small key pack"},
        {"vellgate.keys.medium", "4,99\u00a0\u20ac", "4.99", "EUR", "Medium key pack"},
        {"vellgate.keys.large", "9,99\u00a0\u20ac", "9.99", "EUR", "Large key pack"},
        {"vellgate.coins.small", "1,99\u00a0\u20ac", "1.99", "EUR", "Small coin pack"},
        {"vellgate.welcomepack", "2,99\u00a0\u20ac", "2.99", "EUR", "Welcome pack"},
        {"vellgate.seasonpass.gold", "7,99\u00a0\u20ac", "7.99", "EUR", "Gold pass"},
        {"vellgate.piggybank", "3,99\u00a0\u20ac", "3.99", "EUR", "Piggy bank"},
    };
}

void StoreResponder::SetProduct(StoreProductInfo product) {
    std::lock_guard lock(_lock);
    for (StoreProductInfo& p : _products)
        if (p.id == product.id) {
            p = std::move(product);
            return;
        }
    _products.push_back(std::move(product));
}

void StoreResponder::ScriptPurchase(StorePurchaseAnswer answer) {
    std::lock_guard lock(_lock);
    _answers.push_back(answer);
}

void StoreResponder::SetUnavailable(bool unavailable) {
    std::lock_guard lock(_lock);
    _unavailable = unavailable;
}

std::string StoreResponder::Sign(const std::string& receipt) const {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    unsigned char signature[64];
    std::size_t length = sizeof signature;
    const bool ok = EVP_DigestSignInit(context, nullptr, nullptr, nullptr, _key->key) == 1 &&
                    EVP_DigestSign(context, signature, &length, reinterpret_cast<const unsigned char*>(receipt.data()),
                                   receipt.size()) == 1;
    EVP_MD_CTX_free(context);
    if (!ok) throw std::runtime_error("store responder: signing failed");
    return Base64(signature, length);
}

bool StoreResponder::Verify(const std::string& receipt, const std::string& signature) const {
    std::string bytes(signature.size(), '\0');
    const int decoded =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(signature.data()), static_cast<int>(signature.size()));
    if (decoded < 64) return false;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool ok = EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, _key->key) == 1 &&
                    EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(bytes.data()), 64,
                                     reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size()) == 1;
    EVP_MD_CTX_free(context);
    return ok;
}

StoreTransaction& StoreResponder::NewTransaction(const std::string& productId, bool withId) {
    StoreTransaction t;
    t.productId = productId;
    const std::string id = _idPrefix + std::to_string(_next++);
    if (withId) t.id = id;
    t.receipt = StoreWire::Write({StoreRecord{"receipt", {{"productId", productId}, {"transactionId", t.id}}}});
    t.receipt.pop_back();
    t.signature = Sign(t.receipt);
    _transactions.push_back(std::move(t));
    return _transactions.back();
}

std::string StoreResponder::AddPendingTransaction(const std::string& productId) {
    std::lock_guard lock(_lock);
    const std::string id = NewTransaction(productId, true).id;
    _log.push_back("pending " + productId + " " + id);
    return id;
}

std::vector<StoreTransaction> StoreResponder::transactions() const {
    std::lock_guard lock(_lock);
    std::vector<StoreTransaction> kept;
    for (const StoreTransaction& t : _transactions)
        if (!t.id.empty()) kept.push_back(t);
    return kept;
}

std::vector<std::string> StoreResponder::log() const {
    std::lock_guard lock(_lock);
    return _log;
}

void StoreResponder::SetLosesConfirms(bool loses) {
    std::lock_guard lock(_lock);
    _losesConfirms = loses;
}

void StoreResponder::SetConfirmHandler(std::function<void(const StoreTransaction&)> handler) {
    std::lock_guard lock(_lock);
    _confirmHandler = std::move(handler);
}

std::string StoreResponder::Answer(const std::string& operation, const std::string& body) {
    const auto request = StoreWire::Read(body);
    if (!request) return Error("Unknown");
    std::lock_guard lock(_lock);
    if (operation == "initialize" || operation == "products") {
        _log.push_back(operation);
        if (_unavailable) return Error("PurchasingUnavailable");
        std::vector<StoreRecord> answer;
        for (const StoreRecord& asked : *request) {
            if (asked.kind != "product") continue;
            const std::string id = asked.Get("id");
            _nonConsumable[id] = asked.Get("type") == "NonConsumable";
            for (const StoreProductInfo& p : _products)
                if (p.id == id)
                    answer.push_back(StoreRecord{"product",
                                                 {{"id", p.id},
                                                  {"priceText", p.priceText},
                                                  {"price", p.price},
                                                  {"currency", p.currency},
                                                  {"title", p.title}}});
        }
        if (operation == "initialize")
            for (const StoreTransaction& t : _transactions)
                if (!t.id.empty() && !t.confirmed) answer.push_back(TransactionRecord(t));
        return StoreWire::Write(answer);
    }
    if (operation == "purchase") {
        const std::string productId = request->empty() ? std::string() : request->front().Get("productId");
        bool sold = false;
        for (const StoreProductInfo& p : _products)
            sold = sold || p.id == productId;
        if (!sold) {
            _log.push_back("purchase " + productId + " ProductUnavailable");
            return Error("ProductUnavailable");
        }
        StorePurchaseAnswer scripted = StorePurchaseAnswer::Success;
        if (!_answers.empty()) {
            scripted = _answers.front();
            _answers.pop_front();
        }
        switch (scripted) {
        case StorePurchaseAnswer::Cancelled:
            _log.push_back("purchase " + productId + " UserCancelled");
            return Error("UserCancelled");
        case StorePurchaseAnswer::Duplicate:
            _log.push_back("purchase " + productId + " DuplicateTransaction");
            return Error("DuplicateTransaction");
        case StorePurchaseAnswer::Failure:
            _log.push_back("purchase " + productId + " PaymentDeclined");
            return Error("PaymentDeclined");
        case StorePurchaseAnswer::Success:
        case StorePurchaseAnswer::SuccessWithoutId: {
            const StoreTransaction& t = NewTransaction(productId, scripted == StorePurchaseAnswer::Success);
            _log.push_back("purchase " + productId + " " + (t.id.empty() ? std::string("(no id)") : t.id));
            return StoreWire::Write({TransactionRecord(t)});
        }
        }
    }
    if (operation == "confirm") {
        const std::string id = request->empty() ? std::string() : request->front().Get("transactionId");
        if (_losesConfirms) {
            _log.push_back("confirm " + id + " lost");
            return Error("Unknown");
        }
        for (StoreTransaction& t : _transactions)
            if (!id.empty() && t.id == id) {
                if (_confirmHandler) _confirmHandler(t);
                t.confirmed = true;
                ++t.confirmCount;
                _log.push_back("confirm " + id);
                return StoreWire::Write({StoreRecord{"ok", {}}});
            }
        _log.push_back("confirm " + id + " unknown");
        return Error("Unknown");
    }
    if (operation == "restore") {
        std::vector<std::string> products;
        for (StoreTransaction& t : _transactions)
            if (t.confirmed && !t.restored && _nonConsumable[t.productId]) products.push_back(t.productId);
        std::vector<StoreRecord> answer;
        for (const std::string& productId : products) {
            StoreTransaction& copy = NewTransaction(productId, true);
            copy.restored = true;
            answer.push_back(TransactionRecord(copy));
        }
        _log.push_back("restore " + std::to_string(answer.size()));
        return StoreWire::Write(answer);
    }
    return Error("Unknown");
}

void StoreResponder::Install(TestBackend& backend) {
    for (const char* operation : {"initialize", "products", "purchase", "confirm", "restore"}) {
        backend.Handle(
            "POST", std::string("/store/v1/") + operation,
            [this, op = std::string(operation)](const httplib::Request& request, httplib::Response& response) {
                response.set_content(Answer(op, request.body), "text/plain");
            });
    }
}

} // namespace Vellgate::Tools::TestBackend
