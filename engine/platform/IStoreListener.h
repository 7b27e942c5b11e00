#pragma once
// The game's side of the store stand-in's callbacks, all on the main
// thread. ProcessPurchase gets the product with the purchase's transaction,
// receipt and signature; a listener that keeps it (to confirm it later) keeps
// a copy, since the next purchase of that product overwrites the store's.

#include "engine/platform/StoreProduct.h"

namespace Engine {

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitializationFailureReason reason) = 0;
    virtual StoreProcessingResult ProcessPurchase(const StoreProduct& purchased) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailureReason reason) = 0;
};

} // namespace Engine
