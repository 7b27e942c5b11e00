/*
 * Registers the condition asset and its single field, the root of the tree, under fixed reflection
 * names.
 */
#include "economy/conditions/ConditionDataAsset.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

void ConditionDataAsset::Reflect(Engine::TypeBuilder<ConditionDataAsset>& t) {
    t.Name("ConditionDataAsset").Field("_condition", &ConditionDataAsset::_condition);
}

} // namespace Vellgate::Economy::Conditions
