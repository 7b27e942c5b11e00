/*
 * Registers the blueprint base type under CurrencyParameters, with no fields of its own.
 */
#include "economy/BlueprintParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void BlueprintParameters::Reflect(Engine::TypeBuilder<BlueprintParameters>& t) {
    t.Name("BlueprintParameters").Base<CurrencyParameters>();
}

} // namespace Vellgate::Economy
