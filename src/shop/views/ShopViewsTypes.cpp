/*
 * Enters the shop's cells, popup and page into two engine lists, the reflected types and the
 * components, through two separate functions. Neither function calls the other or keeps state, so
 * both must run for both lists to be filled.
 */
#include "shop/views/ShopViewsTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "shop/views/ConversionCell.h"
#include "shop/views/CurrencyConversionCell.h"
#include "shop/views/GroupHeader.h"
#include "shop/views/InAppAdCell.h"
#include "shop/views/InAppCell.h"
#include "shop/views/InAppCurrencyCell.h"
#include "shop/views/PricedOfferCell.h"
#include "shop/views/ShopAdFlashCell.h"
#include "shop/views/ShopContent.h"
#include "shop/views/ShopFlashPayCell.h"
#include "shop/views/ShopFreeCell.h"
#include "shop/views/ShopOfferCell.h"
#include "shop/views/ShopPage.h"
#include "shop/views/ShopPopup.h"
#include "shop/views/VaultDealCell.h"
#include "shop/views/WelcomeBundleCell.h"

namespace Vellgate::Shop::Views {

void RegisterShopViewsTypes(Engine::TypeRegistry& registry) {
    registry.Register<InAppCell>();
    registry.Register<InAppCurrencyCell>();
    registry.Register<GroupHeader>();
    registry.Register<ShopContent>();
    // ShopPopup lives one namespace out, in Vellgate::Shop, and is found from Views without a
    // prefix.
    registry.Register<ShopPopup>();
    registry.Register<ShopPage>();
    registry.Register<ShopOfferCell>();
    registry.Register<ConversionCell>();
    registry.Register<CurrencyConversionCell>();
    registry.Register<ShopFlashPayCell>();
    registry.Register<ShopFreeCell>();
    registry.Register<ShopAdFlashCell>();
    registry.Register<InAppAdCell>();
    // Goes in ahead of VaultDealCell, whose Reflect names it as the base.
    registry.Register<PricedOfferCell>();
    registry.Register<VaultDealCell>();
    registry.Register<WelcomeBundleCell>();
}

// Holds twelve of the sixteen types above. InAppCell, ShopOfferCell, ConversionCell and
// PricedOfferCell are types only, so a new cell that content places directly needs a line in both
// functions.
void RegisterShopViewsComponents(Engine::ComponentFactory& components) {
    components.Register<InAppCurrencyCell>();
    components.Register<GroupHeader>();
    components.Register<ShopContent>();
    components.Register<ShopPopup>();
    components.Register<ShopPage>();
    components.Register<CurrencyConversionCell>();
    components.Register<ShopFlashPayCell>();
    components.Register<ShopFreeCell>();
    components.Register<ShopAdFlashCell>();
    components.Register<InAppAdCell>();
    components.Register<VaultDealCell>();
    components.Register<WelcomeBundleCell>();
}

} // namespace Vellgate::Shop::Views
