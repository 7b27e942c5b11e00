#pragma once
// Everything the registry knows of one C++ type: identity (dense TypeId,
// std::type_index), names, kind, creation and copy, bases and interfaces
// with upcasts, fields, properties, constructors, methods, enum values,
// container adapters and the provider relation.
//
// A TypeInfo is made by TypeRegistry the first time a type is seen (from
// its C++ traits: kind, adapters, default construction) and filled by the
// type's Reflect function when it is registered. Its address is stable for
// the life of the registry. It is filled on one thread before use and read
// only afterwards.
//
// Names: fullName() is the C++ name with namespaces ("Vellgate::Core::Foo"),
// derived from the type unless Reflect names it; name() is the part after
// the last "::".
//
// Failures: Create on a type that cannot be default-constructed and Copy on
// one that cannot be copied throw NotSupportedError; GetField with an
// unknown name throws ArgumentError "<type> has no field named <name>.".

#include "engine/reflect/ConstructorInfo.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/MethodInfo.h"
#include "engine/reflect/PropertyInfo.h"
#include "engine/reflect/StableList.h"
#include "engine/reflect/TypeId.h"
#include "engine/reflect/TypeKind.h"
#include "engine/reflect/UpcastPath.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

class TypeRegistry;
class SequenceAdapter;
class MapAdapter;
class SetAdapter;
class OptionalAdapter;
class PointerAdapter;
template <class T>
class TypeBuilder;
namespace Detail {
template <class T>
struct TypeDescriber;
}

// A direct base class (Base<B>) or implemented interface (Implements<I>).
struct BaseInfo {
    const TypeInfo* type = nullptr;
    UpcastFn upcast = nullptr;
    bool isInterface = false;
};

class TypeInfo {
public:
    TypeInfo(TypeRegistry& registry, TypeId id, std::type_index typeIndex, std::string fullName);
    ~TypeInfo();
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    TypeRegistry& registry() const noexcept { return *_registry; }
    TypeId id() const noexcept { return _id; }
    std::type_index typeIndex() const noexcept { return _typeIndex; }
    const std::string& fullName() const noexcept { return _fullName; }
    const std::string& name() const noexcept { return _name; }
    TypeKind kind() const noexcept { return _kind; }
    // Its Reflect function has run.
    bool isRegistered() const noexcept { return _registered; }
    bool isAbstract() const noexcept { return _isAbstract; }
    bool isPolymorphic() const noexcept { return _isPolymorphic; }
    // Arithmetic and enum types: made as a zero value, no constructors.
    bool isPlainValue() const noexcept { return _isPlainValue; }
    // A raw pointer type (T*).
    bool isRawPointer() const noexcept { return _isRawPointer; }
    std::size_t size() const noexcept { return _size; }

    // Default construction.
    bool canCreate() const noexcept { return _create != nullptr; }
    std::shared_ptr<void> Create() const;
    // Copy assignment and copy construction of a value of this type.
    bool canCopy() const noexcept { return _copy != nullptr; }
    void Copy(void* destination, const void* source) const;
    std::shared_ptr<void> Clone(const void* source) const;

    // Bases and interfaces. bases() lists the direct ones in declaration
    // order; baseClass() is the first Base<> (the chain that fields and
    // components inherit along).
    const std::vector<BaseInfo>& bases() const noexcept { return _bases; }
    const TypeInfo* baseClass() const noexcept;
    // Same type, a base class or an implemented interface, at any depth.
    bool IsAssignableFrom(const TypeInfo& other) const;
    // Steps from this type to target; false when target is not a base.
    bool FindUpcast(const TypeInfo& target, UpcastPath& path) const;
    // The object (a pointer to this type) as a pointer to target; null when
    // the object is null or target is not a base or interface of this type.
    void* CastTo(void* object, const TypeInfo& target) const;
    std::shared_ptr<void> CastTo(const std::shared_ptr<void>& object, const TypeInfo& target) const;
    // Every interface implemented here or along the bases, depth first in
    // declaration order, each once.
    std::vector<const TypeInfo*> Interfaces() const;
    // For a polymorphic type: the registered type of the object's most
    // derived class and the object's address as that type; else (or when
    // that class is unknown to the registry) this type and the object.
    std::pair<const TypeInfo*, void*> DynamicType(void* object) const;

    // Own fields in registration (stored) order.
    const StableList<FieldInfo>& fields() const noexcept { return _fields; }
    // Own and inherited fields, base class fields first, each with its
    // address inside the object (a pointer to this type).
    void ForEachField(void* object, const std::function<void(const FieldInfo&, void* address)>& visit) const;
    // By stored name, here or along the base classes; null when unknown.
    const FieldInfo* FindField(std::string_view name) const;
    const FieldInfo& GetField(std::string_view name) const;
    // The address of a field found by FindField inside the object.
    void* FieldAddress(void* object, const FieldInfo& field) const;
    // Copies a value of the field's type into the named field (own or
    // inherited): ArgumentError naming the field when unknown,
    // InvalidOperationError when read-only.
    void SetField(void* object, std::string_view name, const void* value) const;
    // The own field registered from this member pointer, or null.
    template <class P>
    const FieldInfo* FindFieldByMember(P member) const {
        for (const FieldInfo& f : _fields)
            if (f.Is(member)) return &f;
        return nullptr;
    }

    const StableList<PropertyInfo>& properties() const noexcept { return _properties; }
    const PropertyInfo* FindProperty(std::string_view name) const;

    // Public constructors in registration order; when Reflect registered
    // none, the default constructor if the type has one.
    const StableList<ConstructorInfo>& constructors() const noexcept {
        return _constructors.empty() ? _implicitConstructors : _constructors;
    }
    // Instance and static methods in registration order.
    const StableList<MethodInfo>& methods() const noexcept { return _methods; }
    std::vector<const MethodInfo*> FindMethods(std::string_view name, bool isStatic) const;

    // Set by kind; null otherwise.
    const EnumInfo* enumInfo() const noexcept { return _enum.get(); }
    const SequenceAdapter* sequence() const noexcept { return _sequence.get(); }
    const MapAdapter* map() const noexcept { return _map.get(); }
    const SetAdapter* set() const noexcept { return _set.get(); }
    const OptionalAdapter* optional() const noexcept { return _optional.get(); }
    const PointerAdapter* pointer() const noexcept { return _pointer.get(); }

    // Provider<T>: providedType() of Provider<T> is T; providerType() of a
    // class type T is Provider<T>.
    const TypeInfo* providedType() const noexcept { return _providedType; }
    const TypeInfo* providerType() const noexcept { return _providerType; }
    // A new Provider<T> (this being Provider<T>) over a function returning
    // a pointer to a T; InvalidOperationError on any other type.
    std::shared_ptr<void> MakeProvider(std::function<std::shared_ptr<void>()> get) const;

    // The check its TypeBuilder::LoadCheck set; none passes everything.
    bool hasLoadCheck() const noexcept { return static_cast<bool>(_loadCheck); }
    void RunLoadCheck(const void* object) const {
        if (_loadCheck) _loadCheck(object);
    }

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;
    template <class T>
    friend struct Detail::TypeDescriber;

    void SetName(std::string_view name);

    TypeRegistry* _registry;
    TypeId _id;
    std::type_index _typeIndex;
    std::string _fullName;
    std::string _name;
    TypeKind _kind = TypeKind::Other;
    bool _registered = false;
    bool _isAbstract = false;
    bool _isPolymorphic = false;
    bool _isPlainValue = false;
    bool _isRawPointer = false;
    std::size_t _size = 0;

    std::shared_ptr<void> (*_create)() = nullptr;
    void (*_copy)(void*, const void*) = nullptr;
    std::shared_ptr<void> (*_clone)(const void*) = nullptr;
    std::type_index (*_dynamicTypeIndex)(const void*) = nullptr;
    void* (*_mostDerived)(void*) = nullptr;
    std::shared_ptr<void> (*_makeProvider)(std::function<std::shared_ptr<void>()>) = nullptr;
    std::function<void(const void*)> _loadCheck;

    std::vector<BaseInfo> _bases;
    StableList<FieldInfo> _fields;
    StableList<PropertyInfo> _properties;
    StableList<ConstructorInfo> _constructors;
    StableList<ConstructorInfo> _implicitConstructors;
    StableList<MethodInfo> _methods;
    std::unique_ptr<EnumInfo> _enum;
    std::unique_ptr<SequenceAdapter> _sequence;
    std::unique_ptr<MapAdapter> _map;
    std::unique_ptr<SetAdapter> _set;
    std::unique_ptr<OptionalAdapter> _optional;
    std::unique_ptr<PointerAdapter> _pointer;
    const TypeInfo* _providedType = nullptr;
    const TypeInfo* _providerType = nullptr;
};

} // namespace Engine
