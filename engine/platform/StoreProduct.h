#pragma once
// What the store stand-in knows of one product and of its last purchase,
// and the answers it gives its listener.

#include <string>

namespace Engine {

enum class StoreProductType { Consumable, NonConsumable };

struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

struct StoreProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string isoCurrencyCode;
    // The exact decimal price as the store writes it ("0.99").
    std::string localizedPrice;
};

struct StoreProduct {
    StoreProductDefinition definition;
    StoreProductMetadata metadata;
    bool availableToPurchase = false;
    // The last purchase reported for the product; empty before one.
    std::string transactionID;
    std::string receipt;
    std::string signature;
    bool hasReceipt() const { return !receipt.empty(); }
};

// NoProductsAvailable also stands for a store that did not answer.
enum class StoreInitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };

enum class StorePurchaseFailureReason {
    PurchasingUnavailable,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class StoreProcessingResult { Complete, Pending };

const char* NameOf(StoreInitializationFailureReason reason);
const char* NameOf(StorePurchaseFailureReason reason);
// Unknown for a name the store does not use.
StorePurchaseFailureReason PurchaseFailureReasonNamed(const std::string& name);
StoreInitializationFailureReason InitializationFailureReasonNamed(const std::string& name);

} // namespace Engine
