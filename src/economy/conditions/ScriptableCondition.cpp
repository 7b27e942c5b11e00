/*
 * Passes evaluation and text through to the condition held by a shared asset, so the answer is
 * that inner condition's own. A missing link ends in Fault when evaluated, but only in "?" when
 * printed.
 */
#include "economy/conditions/ScriptableCondition.h"

#include "economy/conditions/ConditionDataAsset.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

bool ScriptableCondition::isFulfilled() const {
    // The asset pointer is tested first because the next check dereferences it.
    if (!_condition) return Fault("ScriptableCondition has no condition asset");
    if (!_condition->condition()) return Fault("ScriptableCondition's condition asset has no condition");
    return _condition->condition()->isFulfilled();
}

std::string ScriptableCondition::ToString() const {
    return _condition && _condition->condition() ? _condition->condition()->ToString() : std::string("?");
}

void ScriptableCondition::Reflect(Engine::TypeBuilder<ScriptableCondition>& t) {
    t.Name("ScriptableCondition").Base<FaultReportingCondition>().Field("_condition", &ScriptableCondition::_condition);
}

} // namespace Vellgate::Economy::Conditions
