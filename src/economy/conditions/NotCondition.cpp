/*
 * Builds the text form of a negation and registers its one operand as a field; the evaluation
 * itself is inline in the header.
 */
#include "economy/conditions/NotCondition.h"

#include "economy/conditions/ConditionText.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

std::string NotCondition::ToString() const { return "!(" + ConditionText::Of(_condition) + ")"; }

void NotCondition::Reflect(Engine::TypeBuilder<NotCondition>& t) {
    t.Name("NotCondition").Implements<ICondition>().Field("_condition", &NotCondition::_condition);
}

} // namespace Vellgate::Economy::Conditions
