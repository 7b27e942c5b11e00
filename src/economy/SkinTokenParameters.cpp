/*
 * Ties the payout of a currency to a condition and registers that condition as a reflected field.
 */
#include "economy/SkinTokenParameters.h"

#include "economy/conditions/ICondition.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

// The condition is asked at each call and its answer is not kept.
bool SkinTokenParameters::allowedToPayout() const { return _payoutCondition && _payoutCondition->isFulfilled(); }

void SkinTokenParameters::Reflect(Engine::TypeBuilder<SkinTokenParameters>& t) {
    t.Name("SkinTokenParameters")
        .Base<CurrencyParameters>()
        .Implements<IConditionalLoot>()
        .Field("_payoutCondition", &SkinTokenParameters::_payoutCondition);
}

} // namespace Vellgate::Economy
