#pragma once
// A pooled spawner whose template is a CustomizablePooledSceneObject T: each
// instance it spawns gets the spawner's _customization; an instance not
// spawned gets none. T names itself with a static TypeName.
//
// Fails: setPooledObjectTemplate with an object that is not a T throws
// ArgumentError("Value must be a " + T::TypeName, "value"); null is
// accepted and makes the spawner spawn nothing.

#include "core/pools/IPoolObject.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"
#include "level/art/PooledSceneObjectSpawnerBase.h"

#include <string>

namespace Vellgate::Level::Art {

template <class T, class TCustomization>
class CustomizedPooledSceneObjectSpawner : public PooledSceneObjectSpawnerBase {
public:
    Core::Pools::PooledSceneObject* pooledObjectTemplate() const override { return _template; }
    void setPooledObjectTemplate(Core::Pools::PooledSceneObject* value) override {
        T* typed = dynamic_cast<T*>(value);
        if (value && !typed) throw Engine::ArgumentError("Value must be a " + std::string(T::TypeName), "value");
        _template = typed;
    }

    void SpawnInternal(int nestedLevel, int maxNestedLevel) override {
        // Despawn clears the instance, so a changed one is a fresh spawn; an
        // unchanged one means nothing was spawned this time.
        Core::Pools::IPoolObject* before = poolObjectInstance();
        PooledSceneObjectSpawnerBase::SpawnInternal(nestedLevel, maxNestedLevel);
        Core::Pools::IPoolObject* spawned = poolObjectInstance();
        if (spawned == before) return;
        if (auto* instance = dynamic_cast<T*>(spawned)) ApplyCustomization(*instance);
    }

    void OnPreview(Engine::SceneObject* previewInstance) override {
        if (!previewInstance) return;
        if (auto* instance = previewInstance->GetComponent<T>()) ApplyCustomization(*instance);
    }

    void ApplyCustomization(T& instance) const { instance.ApplyCustomization(_customization); }

    T* _template = nullptr;
    TCustomization _customization;

protected:
    CustomizedPooledSceneObjectSpawner() = default;
    CustomizedPooledSceneObjectSpawner(const CustomizedPooledSceneObjectSpawner&) = default;
};

} // namespace Vellgate::Level::Art
