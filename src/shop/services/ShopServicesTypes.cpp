#include "shop/services/ShopServicesTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "shop/services/AppStoreProvider.h"
#include "shop/services/InAppData.h"
#include "shop/services/InAppItem.h"
#include "shop/services/InAppPurchasePayoutService.h"
#include "shop/services/InAppPurchaseService.h"

namespace Vellgate::Shop::Services {

void RegisterShopServicesTypes(Engine::TypeRegistry& registry) {
    registry.Register<InAppItem>();
    registry.Register<InAppData>();
    registry.Register<AppStoreProvider>();
    registry.Register<InAppPurchasePayoutService>();
    registry.Register<InAppPurchaseService>();
}

} // namespace Vellgate::Shop::Services
