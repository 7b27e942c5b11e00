#pragma once
// Designer data of one pool: the template to copy and how many instances to
// make in advance (0 for pools filled on demand). The stored key of the
// template is "template" (a C++ keyword, hence the trailing underscore).

#include "engine/reflect/TypeBuilder.h"

namespace Engine {
class SceneObject;
}

namespace Vellgate::Core::Pools {

struct PoolData {
    int allocCount = 0;
    Engine::SceneObject* template_ = nullptr;

    static void Reflect(Engine::TypeBuilder<PoolData>& t);
};

} // namespace Vellgate::Core::Pools
