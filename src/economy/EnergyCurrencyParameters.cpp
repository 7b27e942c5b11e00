/*
 * Describes the energy currency to the registry as a CurrencyParameters without fields of its own.
 */
#include "economy/EnergyCurrencyParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void EnergyCurrencyParameters::Reflect(Engine::TypeBuilder<EnergyCurrencyParameters>& t) {
    t.Name("EnergyCurrencyParameters").Base<CurrencyParameters>();
}

} // namespace Vellgate::Economy
