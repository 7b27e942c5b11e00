#pragma once
// Real-money purchases as the sellers see them (the shop's cells, the
// season pass premium button, the piggy bank popup): start one with
// ReinitializeOrStartPurchase and listen to the events, each with the
// product id.
//
// purchaseSucceeded: an active purchase was paid out; purchaseFailed: a
// purchase failed to start, was cancelled, failed or ended with an error;
// purchaseRestored: a purchase nobody started here (delivered again at
// start-up, restored) was paid out, or a duplicate-transaction failure ended
// paid out; productsUpdated: the store's details are in the catalogue.

#include "engine/base/Event.h"

#include <optional>
#include <string>

namespace Vellgate::Shop::Services {

enum class PurchaseServiceState { Initializing = 0, CanPurchase = 1, PurchasingUnavailable = 2, Error = 3 };

const char* NameOf(PurchaseServiceState state);

class IInAppPurchaseService {
public:
    virtual ~IInAppPurchaseService() = default;

    virtual Engine::EventView<const std::string&> purchaseSucceeded() = 0;
    virtual Engine::EventView<const std::string&> purchaseFailed() = 0;
    virtual Engine::EventView<const std::string&> purchaseRestored() = 0;
    virtual Engine::EventView<> productsUpdated() = 0;
    virtual PurchaseServiceState state() const = 0;
    // From Error: initialises again; otherwise logs and does nothing.
    virtual void Reinitialize() = 0;
    // In Error: Reinitialize() and false; otherwise starts the purchase and
    // true. A missing productId or source is ArgumentNullError
    // ("productId" first); the empty source is a valid one.
    virtual bool ReinitializeOrStartPurchase(const std::optional<std::string>& productId,
                                             const std::optional<std::string>& source) = 0;
    virtual void RestorePurchases() = 0;
    virtual void RefreshProducts() = 0;
};

} // namespace Vellgate::Shop::Services
