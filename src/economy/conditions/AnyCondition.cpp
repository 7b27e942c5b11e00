/*
 * Joins conditions with a logical or, asking them afresh on every call and caching nothing.
 */
#include "economy/conditions/AnyCondition.h"

#include "economy/conditions/ConditionText.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

bool AnyCondition::isFulfilled() const {
    if (!_conditions) return false;
    // A missing element is passed over, not treated as the answer: [missing, fulfilled] is true
    // here but false in AllCondition.
    for (const auto& condition : *_conditions)
        if (condition && condition->isFulfilled()) return true;
    return false;
}

std::string AnyCondition::ToString() const { return ConditionText::Joined(_conditions, "or"); }

void AnyCondition::Reflect(Engine::TypeBuilder<AnyCondition>& t) {
    t.Name("AnyCondition").Implements<ICondition>().Field("_conditions", &AnyCondition::_conditions);
}

} // namespace Vellgate::Economy::Conditions
