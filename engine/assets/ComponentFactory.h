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
//
// Registering a component type T also lets content hold TemplateRef<T>
// (engine/assets/TemplateRef.h), a template reference built on first use:
// FindTemplateReference answers for the field's type.
//
// Transform kinds: a node may ask for another Transform than the plain one
// ("transform": {"$type": name, ...}); RegisterTransform<T, TLayout>(name)
// records how to make a T and the reflected layout record content fills
// for it (its fields beside position, rotation and scale). TLayout::ApplyTo
// places the new T and throws ArgumentError naming the field for a layout
// it refuses.

#include "engine/assets/TemplateRef.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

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

    TypeRegistry& registry() const { return _registry; }

    template <class T>
    const TypeInfo& Register() {
        static_assert(std::is_base_of_v<Component, T>, "ComponentFactory::Register needs a Component type");
        const TypeInfo* info = nullptr;
        if constexpr (requires(TypeBuilder<T> & t) { T::Reflect(t); }) {
            info = &_registry.Register<T>();
        } else {
            info = &_registry.Get<T>();
        }
        Add(*info, [](SceneObject& object) -> Added {
            T* component = object.AddComponent<T>();
            return {component, component};
        });
        _templateReferences[std::type_index(typeid(TemplateRef<T>))] = [](void* address) -> TemplateReference& {
            return *static_cast<TemplateRef<T>*>(address);
        };
        return *info;
    }

    // How to reach the TemplateReference inside a TemplateRef<T> value.
    using ReferenceFn = TemplateReference& (*)(void* address);
    // Null unless the type is TemplateRef<T> of a registered component T.
    ReferenceFn FindTemplateReference(const TypeInfo& type) const;

    struct TransformKind {
        const TypeInfo* layout = nullptr;
        std::unique_ptr<Transform> (*make)() = nullptr;
        void (*apply)(Transform& transform, const void* layout) = nullptr;
    };

    template <class T, class TLayout>
    void RegisterTransform(std::string name) {
        static_assert(std::is_base_of_v<Transform, T>, "ComponentFactory::RegisterTransform needs a Transform type");
        TransformKind kind;
        kind.layout = &_registry.Register<TLayout>();
        kind.make = []() -> std::unique_ptr<Transform> { return std::make_unique<T>(); };
        kind.apply = [](Transform& transform, const void* layout) {
            static_cast<const TLayout*>(layout)->ApplyTo(static_cast<T&>(transform));
        };
        _transforms[std::move(name)] = kind;
    }
    // Null for a name nobody registered.
    const TransformKind* FindTransform(std::string_view name) const;

    void Add(const TypeInfo& type, AddFn add);
    // Null when the type cannot be added from content.
    AddFn Find(const TypeInfo& type) const;
    bool Contains(const TypeInfo& type) const { return Find(type) != nullptr; }

private:
    TypeRegistry& _registry;
    std::map<const TypeInfo*, AddFn> _add;
    std::map<std::string, TransformKind, std::less<>> _transforms;
    std::map<std::type_index, ReferenceFn> _templateReferences;
};

} // namespace Engine
