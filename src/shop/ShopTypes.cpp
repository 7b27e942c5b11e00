#include "shop/ShopTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "shop/ScriptedAdSystem.h"

namespace Vellgate::Shop {

void RegisterShopTypes(Engine::TypeRegistry& r) {
    r.Register<ScriptedAdSystem>();
}

} // namespace Vellgate::Shop
