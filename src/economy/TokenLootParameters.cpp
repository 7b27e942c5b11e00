/*
 * Registers the token reward with CurrencyLootParameters as its base and adds no fields.
 */
#include "economy/TokenLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void TokenLootParameters::Reflect(Engine::TypeBuilder<TokenLootParameters>& t) {
    t.Name("TokenLootParameters").Base<CurrencyLootParameters>();
}

} // namespace Vellgate::Economy
