/*
 * Registers the constant condition with reflection; its whole behaviour is inline in the header.
 */
#include "economy/conditions/FalseCondition.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

void FalseCondition::Reflect(Engine::TypeBuilder<FalseCondition>& t) {
    t.Name("FalseCondition").Implements<ICondition>();
}

} // namespace Vellgate::Economy::Conditions
