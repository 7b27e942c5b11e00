#include "shop/ShopTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "shop/ATTScreen.h"
#include "shop/AgeGateScreen.h"
#include "shop/ConsentScreen.h"
#include "shop/NotEnoughCurrencyPopup.h"
#include "shop/ScriptedAdSystem.h"
#include "shop/ShopPopup.h"

namespace Vellgate::Shop {

void RegisterShopTypes(Engine::TypeRegistry& r) {
    r.Register<ScriptedAdSystem>();
    r.Register<AgeGateScreen>();
    r.Register<ConsentScreen>();
    r.Register<ATTScreen>();
    r.Register<NotEnoughCurrencyPopup>();
    r.Register<ShopPopup>();
}

void RegisterShopComponents(Engine::ComponentFactory& components) {
    components.Register<AgeGateScreen>();
    components.Register<ConsentScreen>();
    components.Register<ATTScreen>();
    components.Register<NotEnoughCurrencyPopup>();
    components.Register<ShopPopup>();
}

} // namespace Vellgate::Shop
