/*
 * Hands the shop service types to the registry in one call and connects the celebration flow to
 * the shop's items through a callback, so that flow gets an item's model without reading the item
 * itself.
 */
#include "shop/services/ShopServicesTypes.h"

#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/vaults/VaultParameters.h"
#include "onboarding/celebrations/InAppCelebrationFlow.h"
#include "shop/services/AppStoreProvider.h"
#include "shop/services/InAppData.h"
#include "shop/services/InAppItem.h"
#include "shop/services/InAppPurchasePayoutService.h"
#include "shop/services/InAppPurchaseService.h"
#include "shop/services/ShopOfferData.h"
#include "shop/services/ShopOffersManager.h"

namespace Vellgate::Shop::Services {

// The callback installed at the end returns the address of a member inside the item it is given,
// so the pointer is good only as long as that item lives.
void RegisterShopServicesTypes(Engine::TypeRegistry& registry) {
    registry.Register<InAppItem>();
    registry.Register<InAppData>();
    registry.Register<AppStoreProvider>();
    registry.Register<InAppPurchasePayoutService>();
    registry.Register<InAppPurchaseService>();
    // The offer records only name the loot kinds; the economy is known here.
    registry.Register<AdRewardData>();
    registry.Register<KeyAdRewardData>();
    registry.Register<CoinAdRewardData>();
    registry.Register<CurrencyConversion>();
    registry.Register<FreeDeal>();
    registry.Register<AdFlashDeal>();
    registry.Register<VaultDeal>();
    registry.Register<ShopOfferData>();
    // The interface gets its name from a callback given here, while ShopOffersManager names itself
    // in its own Reflect and declares there that it implements this interface.
    registry.Register<IShopOffersManager>([](auto& t) { t.Name("IShopOffersManager"); });
    registry.Register<ShopOffersManager>();
    // The in-app celebration (below the catalogue) shows an item's model.
    Onboarding::InAppCelebrationFlow::SetItemCelebrationModelOf(
        [](const InAppItem& item) { return &item.itemCelebrationModel; });
}

} // namespace Vellgate::Shop::Services
