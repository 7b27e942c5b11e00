/*
 * Applies a new spawn's placement to a reused instance, activating it last so that it becomes
 * active already in place.
 */
#include "core/pools/PoolUtility.h"

#include "core/pools/IPoolObject.h"

namespace Vellgate::Core::Pools {

void PoolUtility::ReEnablePoolObject(IPoolObject& poolObject, Engine::Transform* parent, Engine::Vector3 position,
                                     Engine::Quaternion rotation, std::optional<Engine::Vector3> localScale) {
    poolObject.SetParent(parent);
    poolObject.SetPositionAndRotation(position, rotation);
    // Without a scale, the one left from earlier use stays.
    if (localScale) poolObject.SetLocalScale(*localScale);
    poolObject.setActive(true);
}

} // namespace Vellgate::Core::Pools
