#pragma once
// The check of a purchase's receipt before the game records or pays
// anything: the signature must be the store's Ed25519 signature of the
// receipt's bytes under the store's public key (PEM text), and the receipt
// must name the same product and transaction the purchase reports. A
// receipt or signature that is missing, malformed, too long or signed by
// another key fails; nothing of either is ever written to a log.

#include <string_view>

namespace Engine {

struct StoreProduct;

class StoreReceipt {
public:
    // Receipts and signatures longer than this are refused unread.
    static constexpr std::size_t MaxBytes = 16 * 1024;

    static bool IsValid(const StoreProduct& purchased, std::string_view publicKeyPem);
};

} // namespace Engine
