#pragma once
// A pool of reusable scene objects: Get hands out an active instance placed
// as asked, Put takes one back.

#include "engine/base/Math.h"

#include <optional>

namespace Engine {
class Transform;
}

namespace Vellgate::Core::Pools {

class IPoolObject;

class IPool {
public:
    virtual ~IPool() = default;
    virtual IPoolObject* Get(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation,
                             std::optional<Engine::Vector3> localScale = std::nullopt) = 0;
    virtual void Put(IPoolObject* poolObject) = 0;
};

} // namespace Vellgate::Core::Pools
