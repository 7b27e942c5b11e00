/*
 * Describes pool data for reflection; the keys are string literals, so renaming a member leaves
 * them unchanged.
 */
#include "core/pools/PoolData.h"

#include "engine/scene/SceneObject.h"

namespace Vellgate::Core::Pools {

void PoolData::Reflect(Engine::TypeBuilder<PoolData>& t) {
    t.Name("PoolData").Field("allocCount", &PoolData::allocCount).Field("template", &PoolData::template_);
}

} // namespace Vellgate::Core::Pools
