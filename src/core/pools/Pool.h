#pragma once
// A pool of one component type T (an IPoolObject) over one template scene
// object. Get hands out the instance put back last, re-placed and
// re-activated, or instantiates a new copy when none is left: the pool
// grows without limit and never shrinks or destroys. Put takes an instance
// back (its Despawn deactivates it first) and moves it to the scene root.
//
// Calls on an instance: first spawn: instantiation, poolReference,
// OnCreated, OnSpawned. Later spawns: SetParent, SetPositionAndRotation,
// SetLocalScale (when given), active = true, OnSpawned. Put: OnDespawned,
// SetParent(none), pushed. A new copy keeps its template's scale; the
// scale argument applies to reused instances only.
//
// HandleOf gives a PoolHandle that goes stale when the spawn ends.
//
// Fails: a missing template is logged at construction ("Template for pool
// has not been set up in PoolDataCollection asset!") and Get throws
// InvalidOperationError once it must instantiate; a template without a T
// throws InvalidOperationError; IPool::Put of another type throws
// InvalidOperationError("Specified cast is not valid."). Putting an
// instance that is already in the pool is a programming error caught by an
// assertion (it would be handed out twice).
//
// Instances live in their scenes: one the engine destroyed (its scene
// unloaded) is skipped by Get rather than handed out.
//
// Main thread only. Reuse allocates nothing once the stack has its size.

#include "core/logging/Log.h"
#include "core/pools/IPool.h"
#include "core/pools/IPoolObject.h"
#include "core/pools/PoolData.h"
#include "core/pools/PoolHandle.h"
#include "core/pools/PoolNames.h"
#include "core/pools/PoolUtility.h"
#include "engine/base/Errors.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Vellgate::Core::Pools {

template <class T>
class Pool final : public IPool {
    static_assert(std::is_base_of_v<IPoolObject, T>, "Pool<T> needs an IPoolObject component");
    static_assert(std::is_base_of_v<Engine::Component, T>, "Pool<T> needs an IPoolObject component");

public:
    Pool(PoolData data, Engine::Transform* poolRoot);

    const PoolData& poolData() const { return _data; }
    int inactiveCount() const { return static_cast<int>(_inactiveEntries.size()); }
    // Visits each instance waiting in the pool, in the order they wait,
    // for work that belongs to making an instance rather than to a spawn.
    template <class F>
    void ForEachInactive(F&& visit) {
        for (const Entry& entry : _inactiveEntries)
            if (T* obj = entry.handle.get()) visit(*obj);
    }
    // Every instance the pool made that still lives, idle or handed out.
    int instanceCount() const { return static_cast<int>(_records.size()); }

    // Fills the pool up to overrideAllocCount inactive instances (the data's
    // allocCount when negative); each new one sees OnCreated and Despawn.
    void PreloadEntries(int overrideAllocCount = -1);

    T* Get(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation,
           std::optional<Engine::Vector3> localScale = std::nullopt) override;
    void Put(T* obj);
    void Put(IPoolObject* poolObject) override;

    PoolHandle<T> HandleOf(T* obj) const;
    bool IsCurrentSpawn(const T* obj, std::uint32_t spawn) const;

private:
    struct Record {
        std::uint32_t spawn = 0;
        bool inPool = false;
    };
    T* CreateNew(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation);
    Record& RecordOf(T* obj);

    static const std::shared_ptr<Logging::Log>& log();

    struct Entry {
        Engine::Handle<T> handle; // notices an instance the engine destroyed (its scene unloaded)
        T* object;
    };

    PoolData _data;
    std::vector<Entry> _inactiveEntries;
    Engine::Transform* _unusedPoolItemsContainer = nullptr;
    std::unordered_map<const T*, Record> _records; // lookup only, never iterated
};

// ---- template members ------------------------------------------------------

template <class T>
const std::shared_ptr<Logging::Log>& Pool<T>::log() {
    static const std::shared_ptr<Logging::Log> instance =
        Logging::Log::Create("Pool", PoolNames::ShortTypeName(typeid(T)));
    return instance;
}

template <class T>
Pool<T>::Pool(PoolData data, Engine::Transform* poolRoot) : _data(data) {
    (void)poolRoot; // the container goes under the root only in the development editor
    if (!_data.template_) log()->Error("Template for pool has not been set up in PoolDataCollection asset!");
    _inactiveEntries.reserve(_data.allocCount > 0 ? static_cast<std::size_t>(_data.allocCount) * 2 : 4);
    const std::string templateName = _data.template_ ? _data.template_->name() : std::string();
    auto* container =
        Engine::SceneObject::Create("Pool_" + PoolNames::ShortTypeName(typeid(T)) + "(" + templateName + ")");
    _unusedPoolItemsContainer = container->transform();
}

template <class T>
void Pool<T>::PreloadEntries(int overrideAllocCount) {
    const int target = overrideAllocCount < 0 ? _data.allocCount : overrideAllocCount;
    while (inactiveCount() < target) {
        T* obj = CreateNew(nullptr, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        RecordOf(obj).spawn++; // the preloaded spawn ends in Despawn right away
        obj->Despawn();
    }
}

template <class T>
T* Pool<T>::Get(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation,
                std::optional<Engine::Vector3> localScale) {
    T* obj = nullptr;
    while (!_inactiveEntries.empty() && !obj) {
        const Entry entry = _inactiveEntries.back();
        _inactiveEntries.pop_back();
        obj = entry.handle.get();
        if (!obj) _records.erase(entry.object); // destroyed with its scene: never hand it out
    }
    if (obj) {
        Record& record = RecordOf(obj);
        record.inPool = false;
        record.spawn++;
        PoolUtility::ReEnablePoolObject(*obj, parent, position, rotation, localScale);
    } else {
        obj = CreateNew(parent, position, rotation);
        RecordOf(obj).spawn++;
    }
    obj->OnSpawned();
    return obj;
}

template <class T>
void Pool<T>::Put(T* obj) {
    if (!obj) throw Engine::ArgumentNullError("obj");
    Record& record = RecordOf(obj);
    assert(!record.inPool && "Pool::Put: this instance is already in the pool");
    obj->OnDespawned();
    obj->SetParent(nullptr);
    record.inPool = true;
    _inactiveEntries.push_back(Entry{Engine::Handle<T>(obj), obj});
}

template <class T>
void Pool<T>::Put(IPoolObject* poolObject) {
    if (!poolObject) throw Engine::ArgumentNullError("poolObject");
    auto* obj = dynamic_cast<T*>(poolObject);
    if (!obj) throw Engine::InvalidOperationError("Specified cast is not valid.");
    Put(obj);
}

template <class T>
PoolHandle<T> Pool<T>::HandleOf(T* obj) const {
    auto it = _records.find(obj);
    if (!obj || it == _records.end() || it->second.inPool) return PoolHandle<T>();
    return PoolHandle<T>(this, obj, it->second.spawn);
}

template <class T>
bool Pool<T>::IsCurrentSpawn(const T* obj, std::uint32_t spawn) const {
    auto it = _records.find(obj);
    return it != _records.end() && !it->second.inPool && it->second.spawn == spawn;
}

template <class T>
T* Pool<T>::CreateNew(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation) {
    if (!_data.template_)
        throw Engine::InvalidOperationError("Template for pool has not been set up in PoolDataCollection asset!");
    auto* manager = Engine::SceneManager::active();
    if (!manager) throw Engine::InvalidOperationError("Pool needs a running SceneManager");
    Engine::SceneObject* copy = manager->Instantiate(*_data.template_, parent, position, rotation);
    T* obj = copy->GetComponent<T>();
    if (!obj) {
        manager->Destroy(copy);
        throw Engine::InvalidOperationError("The pool's template " + _data.template_->name() +
                                            " has no component of the pool's type");
    }
    obj->setPoolReference(this);
    _records.insert_or_assign(obj, Record{});
    obj->OnCreated();
    return obj;
}

template <class T>
typename Pool<T>::Record& Pool<T>::RecordOf(T* obj) {
    // Instances made elsewhere and put here are adopted on first sight.
    return _records[obj];
}

} // namespace Vellgate::Core::Pools
