#include "shop/views/ShopViewsTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "shop/views/GroupHeader.h"
#include "shop/views/InAppCell.h"
#include "shop/views/InAppCurrencyCell.h"
#include "shop/views/ShopContent.h"
#include "shop/views/ShopPage.h"
#include "shop/views/ShopPopup.h"

namespace Vellgate::Shop::Views {

void RegisterShopViewsTypes(Engine::TypeRegistry& registry) {
    registry.Register<InAppCell>();
    registry.Register<InAppCurrencyCell>();
    registry.Register<GroupHeader>();
    registry.Register<ShopContent>();
    registry.Register<ShopPopup>();
    registry.Register<ShopPage>();
}

void RegisterShopViewsComponents(Engine::ComponentFactory& components) {
    components.Register<InAppCurrencyCell>();
    components.Register<GroupHeader>();
    components.Register<ShopContent>();
    components.Register<ShopPopup>();
    components.Register<ShopPage>();
}

} // namespace Vellgate::Shop::Views
