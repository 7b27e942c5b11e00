#pragma once
// Makes and keeps the pools. Pools are keyed either by template object
// (GetPoolForTemplate, made on demand, not preloaded) or by component type
// (CreateTypedPool / GetTypedPool); both maps live for the application's
// life. Create<T> is for pickup classes: the new pool becomes the class's
// static pool (T::setPool) before it is preloaded. poolRoot is a scene
// object "Pools", made on first use and again after the engine destroyed it.
//
// Fails: a second CreateTypedPool for one type throws ArgumentError("An item
// with the same key has already been added. Key: <type>"); GetTypedPool of
// an unknown type throws ArgumentError("The given key '<type>' was not
// present in the dictionary."); a template or type whose registered pool
// has another component type throws InvalidOperationError("Specified cast
// is not valid."); GetPoolForTemplate(null) throws
// ArgumentNullError("template").
//
// Main thread only.

#include "core/pools/Pool.h"
#include "core/pools/PoolData.h"
#include "core/pools/PoolNames.h"
#include "engine/base/Errors.h"

#include <map>
#include <memory>
#include <typeindex>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Vellgate::Core::Pools {

class PoolFactory {
public:
    template <class T>
    static std::shared_ptr<Pool<T>> Create(const PoolData& data);
    template <class T>
    static std::shared_ptr<Pool<T>> CreatePool(const PoolData& data);
    template <class T>
    static std::shared_ptr<Pool<T>> CreateTypedPool(const PoolData& data);
    template <class T>
    static std::shared_ptr<Pool<T>> GetPoolForTemplate(Engine::SceneObject* templateObject);
    template <class T>
    static std::shared_ptr<Pool<T>> GetTypedPool();

    static Engine::Transform* poolRoot();

    // Tests only: forgets every registered pool and the root.
    static void ResetForTests();

private:
    static std::map<const Engine::SceneObject*, std::shared_ptr<IPool>>& templatePools();
    static std::map<std::type_index, std::shared_ptr<IPool>>& typePools();

    template <class T>
    static std::shared_ptr<Pool<T>> Cast(const std::shared_ptr<IPool>& pool) {
        auto typed = std::dynamic_pointer_cast<Pool<T>>(pool);
        if (!typed) throw Engine::InvalidOperationError("Specified cast is not valid.");
        return typed;
    }
};

template <class T>
std::shared_ptr<Pool<T>> PoolFactory::Create(const PoolData& data) {
    auto pool = std::make_shared<Pool<T>>(data, poolRoot());
    T::setPool(pool);
    pool->PreloadEntries(-1);
    return pool;
}

template <class T>
std::shared_ptr<Pool<T>> PoolFactory::CreatePool(const PoolData& data) {
    auto pool = std::make_shared<Pool<T>>(data, poolRoot());
    pool->PreloadEntries(-1);
    return pool;
}

template <class T>
std::shared_ptr<Pool<T>> PoolFactory::CreateTypedPool(const PoolData& data) {
    auto& pools = typePools();
    if (pools.count(std::type_index(typeid(T))))
        throw Engine::ArgumentError("An item with the same key has already been added. Key: " +
                                    PoolNames::ShortTypeName(typeid(T)));
    auto pool = std::make_shared<Pool<T>>(data, poolRoot());
    pool->PreloadEntries(-1);
    pools.emplace(std::type_index(typeid(T)), pool);
    return pool;
}

template <class T>
std::shared_ptr<Pool<T>> PoolFactory::GetPoolForTemplate(Engine::SceneObject* templateObject) {
    if (!templateObject) throw Engine::ArgumentNullError("template");
    auto& pools = templatePools();
    auto it = pools.find(templateObject);
    if (it != pools.end()) return Cast<T>(it->second);
    PoolData data;
    data.template_ = templateObject;
    data.allocCount = 0;
    auto pool = std::make_shared<Pool<T>>(data, poolRoot());
    pools.emplace(templateObject, pool);
    return pool;
}

template <class T>
std::shared_ptr<Pool<T>> PoolFactory::GetTypedPool() {
    auto& pools = typePools();
    auto it = pools.find(std::type_index(typeid(T)));
    if (it == pools.end())
        throw Engine::ArgumentError("The given key '" + PoolNames::ShortTypeName(typeid(T)) +
                                    "' was not present in the dictionary.");
    return Cast<T>(it->second);
}

} // namespace Vellgate::Core::Pools
