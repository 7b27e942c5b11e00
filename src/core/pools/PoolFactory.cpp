/*
 * Keeps the factory's shared state in function-local statics, each built on first call. The maps
 * share ownership of their pools, while the root object is only watched through a handle.
 */
#include "core/pools/PoolFactory.h"

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Core::Pools {

namespace {
Engine::Handle<Engine::SceneObject>& Root() {
    static Engine::Handle<Engine::SceneObject> root;
    return root;
}
} // namespace

std::map<const Engine::SceneObject*, std::shared_ptr<IPool>>& PoolFactory::templatePools() {
    static std::map<const Engine::SceneObject*, std::shared_ptr<IPool>> pools;
    return pools;
}

std::map<std::type_index, std::shared_ptr<IPool>>& PoolFactory::typePools() {
    static std::map<std::type_index, std::shared_ptr<IPool>> pools;
    return pools;
}

Engine::Transform* PoolFactory::poolRoot() {
    // The handle gives null once the engine has destroyed the object, so a stale transform is
    // never returned.
    if (auto* root = Root().get()) return root->transform();
    auto* root = Engine::SceneObject::Create("Pools");
    Root() = Engine::Handle<Engine::SceneObject>(root);
    return root->transform();
}

void PoolFactory::ResetForTests() {
    // Drops only the maps' references: a pool still held elsewhere lives on.
    templatePools().clear();
    typePools().clear();
    Root() = Engine::Handle<Engine::SceneObject>();
}

} // namespace Vellgate::Core::Pools
