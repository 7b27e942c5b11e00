/*
 * Joins conditions with a logical and, asking them afresh on every call and caching nothing.
 * Conditions after the first failing one are not asked.
 */
#include "economy/conditions/AllCondition.h"

#include "economy/conditions/ConditionText.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

bool AllCondition::isFulfilled() const {
    if (!_conditions) return true;
    // The null test comes first, so a missing element is never dereferenced.
    for (const auto& condition : *_conditions)
        if (!condition || !condition->isFulfilled()) return false;
    return true;
}

std::string AllCondition::ToString() const { return ConditionText::Joined(_conditions, "and"); }

void AllCondition::Reflect(Engine::TypeBuilder<AllCondition>& t) {
    t.Name("AllCondition").Implements<ICondition>().Field("_conditions", &AllCondition::_conditions);
}

} // namespace Vellgate::Economy::Conditions
