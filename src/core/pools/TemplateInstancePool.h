#pragma once
// A bounded pool: at most one instance of each of a fixed set of templates.
// Get hands out an instance put back (re-placed as asked), else copies the
// next template not yet used (the last given first; OnCreated runs before
// poolReference is set), else returns null: the pool is exhausted.
//
// Fails: putting an instance that is already available throws
// ArgumentError("<name> already exists in _availableInstances");
// IPool::Put of another type throws InvalidOperationError("Specified cast
// is not valid."). Main thread only.

#include "core/pools/IPool.h"
#include "core/pools/PoolUtility.h"
#include "core/pools/PooledSceneObject.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Vellgate::Core::Pools {

template <class T>
class TemplateInstancePool final : public IPool {
    static_assert(std::is_base_of_v<PooledSceneObject, T>, "TemplateInstancePool needs a PooledSceneObject type");

public:
    explicit TemplateInstancePool(const std::vector<Engine::SceneObject*>& sourceTemplates)
        : _sourceTemplates(sourceTemplates) {}

    T* Get(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation,
           std::optional<Engine::Vector3> localScale = std::nullopt) override {
        T* obj = nullptr;
        if (!_availableInstances.empty()) {
            obj = _availableInstances.back();
            _availableInstances.pop_back();
            PoolUtility::ReEnablePoolObject(*obj, parent, position, rotation, localScale);
        } else if (!_sourceTemplates.empty()) {
            Engine::SceneObject* source = _sourceTemplates.back();
            _sourceTemplates.pop_back();
            auto* manager = Engine::SceneManager::active();
            if (!manager) throw Engine::InvalidOperationError("TemplateInstancePool needs a running SceneManager");
            obj = manager->Instantiate(*source, parent, position, rotation)->template GetComponent<T>();
            if (!obj) throw Engine::InvalidOperationError("Specified cast is not valid.");
            obj->OnCreated();
        }
        if (obj) {
            obj->setPoolReference(this);
            obj->OnSpawned();
        }
        return obj;
    }

    void Put(T* obj) {
        if (!obj) throw Engine::ArgumentNullError("poolObject");
        if (std::find(_availableInstances.begin(), _availableInstances.end(), obj) != _availableInstances.end())
            throw Engine::ArgumentError(obj->name() + " already exists in _availableInstances");
        _availableInstances.push_back(obj);
    }
    void Put(IPoolObject* poolObject) override {
        auto* obj = dynamic_cast<T*>(poolObject);
        if (!obj) throw Engine::InvalidOperationError("Specified cast is not valid.");
        Put(obj);
    }

private:
    std::vector<T*> _availableInstances;
    std::vector<Engine::SceneObject*> _sourceTemplates; // back = next to copy
};

} // namespace Vellgate::Core::Pools
