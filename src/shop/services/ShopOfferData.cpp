/*
 * Registers the designer-set offer lists and ad rewards for reflection, each under its member's
 * own name. Renaming a string here changes the name the field is known by; progressionPacks is
 * left out and so stays unregistered.
 */
#include "shop/services/ShopOfferData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Shop::Services {

void ShopOfferData::Reflect(Engine::TypeBuilder<ShopOfferData>& t) {
    t.Name("ShopOfferData")
        .Field("keysToCoinConversions", &ShopOfferData::keysToCoinConversions)
        .Field("adForKeysData", &ShopOfferData::adForKeysData)
        .Field("adForCoinsData", &ShopOfferData::adForCoinsData)
        .Field("freeDeals", &ShopOfferData::freeDeals)
        .Field("adFlashDeals", &ShopOfferData::adFlashDeals)
        .Field("flashDeals", &ShopOfferData::flashDeals)
        .Field("vaultDeals", &ShopOfferData::vaultDeals);
}

} // namespace Vellgate::Shop::Services
