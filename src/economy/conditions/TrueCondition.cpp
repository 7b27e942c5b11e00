/*
 * Registers the constant condition under its name as an implementation of ICondition.
 */
#include "economy/conditions/TrueCondition.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

void TrueCondition::Reflect(Engine::TypeBuilder<TrueCondition>& t) { t.Name("TrueCondition").Implements<ICondition>(); }

} // namespace Vellgate::Economy::Conditions
