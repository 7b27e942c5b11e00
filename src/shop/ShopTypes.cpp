/*
 * Enters the shop's types in two registries: the type registry, which gets the ad systems,
 * settings, screens, popups and data types, and the component factory, which gets just the
 * screens, popups, toggle and cell. A new component of this kind needs a line in both functions, a
 * plain data type only in the first.
 */
#include "shop/ShopTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "shop/ATTScreen.h"
#include "shop/AdBackgroundPopup.h"
#include "shop/AdNetworkAdSystem.h"
#include "shop/AdNetworkDevelopmentSettings.h"
#include "shop/AdsDisabledPopup.h"
#include "shop/AgeGateScreen.h"
#include "shop/ConsentDetailsPopup.h"
#include "shop/ConsentPopup.h"
#include "shop/ConsentScreen.h"
#include "shop/ConsentToggle.h"
#include "shop/CurrencyLocationTemplateMap.h"
#include "shop/LocationCell.h"
#include "shop/NoVideosPopup.h"
#include "shop/NotEnoughCurrencyPopup.h"
#include "shop/PartnerNetworkSettingsUnsupported.h"
#include "shop/SimulatedAdSystem.h"

namespace Vellgate::Shop {

void RegisterShopTypes(Engine::TypeRegistry& r) {
    // Both ad systems are registered side by side; nothing here chooses between them.
    r.Register<AdNetworkAdSystem>();
    r.Register<SimulatedAdSystem>();
    r.Register<AdNetworkDevelopmentSettings>();
    r.Register<PartnerNetworkSettingsUnsupported>();
    r.Register<AdBackgroundPopup>();
    r.Register<NoVideosPopup>();
    r.Register<AdsDisabledPopup>();
    r.Register<AgeGateScreen>();
    r.Register<ConsentScreen>();
    // Has no entry in RegisterShopComponents, unlike the ConsentToggle after it.
    r.Register<ToggleData>();
    r.Register<ConsentToggle>();
    r.Register<ConsentPopup>();
    r.Register<ConsentDetailsPopup>();
    r.Register<ATTScreen>();
    r.Register<NotEnoughCurrencyPopup>();
    // The values are listed in place through a builder function, where the other types are
    // registered without one. A new location must be added to this list by hand to be known by
    // name.
    r.Register<CurrencyLocation>([](Engine::TypeBuilder<CurrencyLocation>& t) {
        t.Name("Vellgate::Shop::CurrencyLocation")
            .Value("InRun", CurrencyLocation::InRun)
            .Value("DroneDelivery", CurrencyLocation::DroneDelivery)
            .Value("Vaults", CurrencyLocation::Vaults)
            .Value("SeasonPass", CurrencyLocation::SeasonPass)
            .Value("PlayersJourney", CurrencyLocation::PlayersJourney)
            .Value("Missions", CurrencyLocation::Missions)
            .Value("MicroMissions", CurrencyLocation::MicroMissions);
    });
    r.Register<CurrencyLocationTemplateMap>();
    r.Register<LocationCell>();
}

// Each type here is also in RegisterShopTypes. The ad systems, the settings, ToggleData,
// CurrencyLocation and its template map are left to that function alone.
void RegisterShopComponents(Engine::ComponentFactory& components) {
    components.Register<AgeGateScreen>();
    components.Register<ConsentScreen>();
    components.Register<ConsentToggle>();
    components.Register<ConsentPopup>();
    components.Register<ConsentDetailsPopup>();
    components.Register<ATTScreen>();
    components.Register<NotEnoughCurrencyPopup>();
    components.Register<LocationCell>();
    components.Register<AdBackgroundPopup>();
    components.Register<NoVideosPopup>();
    components.Register<AdsDisabledPopup>();
}

} // namespace Vellgate::Shop
