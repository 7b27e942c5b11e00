/*
 * Registers the type and its three reward fields with the reflection builder, under strings
 * spelled like the members, leading underscore included.
 */
#ifdef VG_DEVELOPMENT_BUILD
#include "debug/tools/CardsDebugResources.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Debug {

void CardsDebugResources::Reflect(Engine::TypeBuilder<CardsDebugResources>& t) {
    t.Name("CardsDebugResources")
        .Field("_tokenCard", &CardsDebugResources::_tokenCard)
        .Field("_currencyCard", &CardsDebugResources::_currencyCard)
        .Field("_testRewards", &CardsDebugResources::_testRewards);
}

} // namespace Vellgate::Debug

#endif
