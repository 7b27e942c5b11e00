/*
 * Registers keys directly under CurrencyParameters, with no fields of their own.
 */
#include "economy/KeyParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void KeyParameters::Reflect(Engine::TypeBuilder<KeyParameters>& t) {
    t.Name("KeyParameters").Base<CurrencyParameters>();
}

} // namespace Vellgate::Economy
