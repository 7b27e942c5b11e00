#pragma once
// Brings a pooled instance back into play, in this order: parent,
// world position and rotation, local scale (only when given), active.

#include "engine/base/Math.h"

#include <optional>

namespace Engine {
class Transform;
}

namespace Vellgate::Core::Pools {

class IPoolObject;

class PoolUtility {
public:
    static void ReEnablePoolObject(IPoolObject& poolObject, Engine::Transform* parent, Engine::Vector3 position,
                                   Engine::Quaternion rotation, std::optional<Engine::Vector3> localScale);
};

} // namespace Vellgate::Core::Pools
