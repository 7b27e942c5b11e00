/*
 * Picks one of two nested conditions by a third and returns the picked one's value; the text form
 * shows all three.
 */
#include "economy/conditions/IfElseCondition.h"

#include "economy/conditions/ConditionText.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

bool IfElseCondition::isFulfilled() const {
    // A missing _if picks _else, as an unfulfilled one does. Only the picked branch is evaluated,
    // so a fault in the other is not reported.
    const auto& chosen = _if && _if->isFulfilled() ? _then : _else;
    return chosen && chosen->isFulfilled();
}

std::string IfElseCondition::ToString() const {
    return "if (" + ConditionText::Of(_if) + ") then (" + ConditionText::Of(_then) + ") else (" +
           ConditionText::Of(_else) + ")";
}

void IfElseCondition::Reflect(Engine::TypeBuilder<IfElseCondition>& t) {
    t.Name("IfElseCondition")
        .Implements<ICondition>()
        .Field("_if", &IfElseCondition::_if)
        .Field("_then", &IfElseCondition::_then)
        .Field("_else", &IfElseCondition::_else);
}

} // namespace Vellgate::Economy::Conditions
