#pragma once
// Adds components to scene objects by registered type, for templates and
// scenes read from content. The type registry can make a plain object of a
// type, but a component must be made by the scene object that owns it (so
// that Instantiate can copy it), hence this table: Register<T>() records how
// to add a T, and runs T::Reflect through the registry when T has one.
// Component types must name their base chain in Reflect (.Base<Behaviour>())
// so that references to a base type find them.
//
// Add returns null for a type nobody registered here.

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <type_traits>

namespace Engine {

class TypeInfo;
class TypeRegistry;

class ComponentFactory {
public:
    struct Added {
        Component* component = nullptr;
        // The same object as a pointer to its registered type.
        void* object = nullptr;
    };
    using AddFn = Added (*)(SceneObject&);

    explicit ComponentFactory(TypeRegistry& registry) : _registry(registry) {}

    template <class T>
    const TypeInfo& Register() {
        static_assert(std::is_base_of_v<Component, T>, "ComponentFactory::Register needs a Component type");
        const TypeInfo* info = nullptr;
        if constexpr (requires(TypeBuilder<T>& t) { T::Reflect(t); }) {
            info = &_registry.Register<T>();
        } else {
            info = &_registry.Get<T>();
        }
        Add(*info, [](SceneObject& object) -> Added {
            T* component = object.AddComponent<T>();
            return {component, component};
        });
        return *info;
    }

    void Add(const TypeInfo& type, AddFn add);
    // Null when the type cannot be added from content.
    AddFn Find(const TypeInfo& type) const;
    bool Contains(const TypeInfo& type) const { return Find(type) != nullptr; }

private:
    TypeRegistry& _registry;
    std::map<const TypeInfo*, AddFn> _add;
};

} // namespace Engine
