/*
 * Turns compile-time facts about a type into the function objects and adapters that a TypeInfo
 * holds at run time. Describe picks the kind and asks the registry for element, key and pointee
 * types, so describing one type also pulls in those it is built from. The adapters receive void
 * pointers and cast them back unchecked, so a caller must pair each address with the matching
 * TypeInfo. For calls, MakeParameters records how arguments are passed and which defaults they
 * have, Unbox turns a boxed argument into what the callee takes, and Box wraps the result.
 */
#pragma once
// Implementation detail of TypeBuilder.h: how a C++ type is described from
// its traits when the registry first sees it (kind, creation, copy, container
// adapters, provider relation), and how arguments and results cross the
// type-erased boundary of ConstructorInfo and MethodInfo. Include
// TypeBuilder.h, not this.

#include "engine/base/Errors.h"
#include "engine/base/Optional.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/reflect/Defaults.h"
#include "engine/reflect/MapAdapter.h"
#include "engine/reflect/OptionalAdapter.h"
#include "engine/reflect/PointerAdapter.h"
#include "engine/reflect/Provider.h"
#include "engine/reflect/SequenceAdapter.h"
#include "engine/reflect/SetAdapter.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class DateTime;
class TimeSpan;
class Guid;

namespace Detail {

// The C++ name of a type from its mangled name, with the standard library's
// long spellings shortened ("std::string").
std::string DemangleTypeName(const char* mangled);

template <class T>
std::string DefaultTypeName() {
    // std::string is named directly instead of through the demangler, whose spelling depends on
    // the standard library.
    if constexpr (std::is_same_v<T, std::string>) return "std::string";
    else return DemangleTypeName(typeid(T).name());
}

// The trait structs from here on share one pattern: the primary template answers false, and a
// partial specialization matches the wanted template and exposes its arguments. They match exact
// types, so const or reference qualifiers must be stripped first.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {
    using Key = K;
    using Value = V;
    // Describe passes this flag to the map adapter; it is the run-time mark that separates
    // std::map from OrderedMap, as the set traits do for sets.
    static constexpr bool ordered = false;
};
template <class K, class V, class C>
struct IsMap<OrderedMap<K, V, C>> : std::true_type {
    using Key = K;
    using Value = V;
    static constexpr bool ordered = true;
};

template <class T>
struct IsSet : std::false_type {};
template <class T, class C, class A>
struct IsSet<std::set<T, C, A>> : std::true_type {
    using Element = T;
    static constexpr bool ordered = false;
};
template <class T, class C>
struct IsSet<OrderedSet<T, C>> : std::true_type {
    using Element = T;
    static constexpr bool ordered = true;
};

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {
    using Value = T;
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Pointee = T;
};

template <class T>
struct IsStdFunction : std::false_type {};
template <class R, class... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

// Recognizes a std::function that takes nothing and returns a shared_ptr, and yields the pointee.
// For other types the result is void, which Describe reads as "not a provider".
template <class T>
struct ProvidedBy {
    using Type = void;
};
template <class U>
struct ProvidedBy<std::function<std::shared_ptr<U>()>> {
    using Type = U;
};

// Optional here is the engine's own parameter marker, not std::optional, which IsStdOptional
// handles. Type is the parameter type with the marker removed.
template <class T>
struct IsOptionalMarker : std::false_type {
    using Type = T;
};
template <class T>
struct IsOptionalMarker<Optional<T>> : std::true_type {
    using Type = T;
};

// The object type behind std::shared_ptr<U> and U*.
template <class B>
struct StripHandle {
    using Type = B;
};
template <class U>
struct StripHandle<std::shared_ptr<U>> {
    using Type = U;
};
template <class U>
struct StripHandle<U*> {
    using Type = U;
};

// Selects the classes that get a provider type and possibly an implicit constructor in Describe.
// Containers, handles, functions and strings are classes to the language too, so they have to be
// excluded by name.
template <class T>
constexpr bool IsPlainClass =
    std::is_class_v<T> && !IsVector<T>::value && !IsMap<T>::value && !IsSet<T>::value && !IsStdOptional<T>::value &&
    !IsSharedPtr<T>::value && !IsStdFunction<T>::value && !std::is_same_v<T, std::string>;

template <class T>
constexpr TypeKind ScalarKind() {
    // bool must be tested first because it also counts as an integral type and would otherwise
    // become an 8-bit integer.
    if constexpr (std::is_same_v<T, bool>) return TypeKind::Bool;
    else if constexpr (std::is_integral_v<T>) {
        // Integers are classified by size and signedness, not by spelling, so long and long long
        // give the same kind wherever both have 8 bytes. Plain char follows the platform's
        // signedness, and long double falls through to Other.
        constexpr bool s = std::is_signed_v<T>;
        if constexpr (sizeof(T) == 1) return s ? TypeKind::Int8 : TypeKind::UInt8;
        else if constexpr (sizeof(T) == 2) return s ? TypeKind::Int16 : TypeKind::UInt16;
        else if constexpr (sizeof(T) == 4) return s ? TypeKind::Int32 : TypeKind::UInt32;
        else return s ? TypeKind::Int64 : TypeKind::UInt64;
    } else if constexpr (std::is_same_v<T, float>) return TypeKind::Float;
    else if constexpr (std::is_same_v<T, double>) return TypeKind::Double;
    else return TypeKind::Other;
}

// ---- container adapters -------------------------------------------------

template <class C>
class SequenceAdapterOf final : public SequenceAdapter {
public:
    using SequenceAdapter::SequenceAdapter;
    std::size_t Size(const void* c) const override { return static_cast<const C*>(c)->size(); }
    void* At(void* c, std::size_t i) const override {
        auto& v = *static_cast<C*>(c);
        // operator[] on a vector does no bounds check, so it is done here: with three elements,
        // index 2 is the last valid one and 3 throws.
        if (i >= v.size()) throw ArgumentOutOfRangeError("index");
        return &v[i];
    }
    void Clear(void* c) const override { static_cast<C*>(c)->clear(); }
    void Reserve(void* c, std::size_t n) const override { static_cast<C*>(c)->reserve(n); }
    // Adds a default-constructed element and returns its address for the caller to fill. A later
    // Append may reallocate the vector and leave that address dangling, unless Reserve made enough
    // room beforehand.
    void* Append(void* c) const override { return &static_cast<C*>(c)->emplace_back(); }
};

template <class C, class K, class V>
class MapAdapterOf final : public MapAdapter {
public:
    using MapAdapter::MapAdapter;
    std::size_t Size(const void* m) const override { return static_cast<const C*>(m)->size(); }
    void Clear(void* m) const override { static_cast<C*>(m)->clear(); }
    // Keys are handed out as const in both overloads, because changing one in place would break
    // the container's lookup. The visitor gets addresses inside the container and must not add or
    // erase entries during the walk.
    void ForEach(const void* m, const std::function<void(const void*, const void*)>& visit) const override {
        for (const auto& [k, v] : *static_cast<const C*>(m))
            visit(&k, &v);
    }
    void ForEach(void* m, const std::function<void(const void*, void*)>& visit) const override {
        for (auto& [k, v] : *static_cast<C*>(m))
            visit(&k, &v);
    }
    std::pair<void*, bool> Insert(void* m, const void* key) const override {
        // try_emplace default-constructs a value for a new key and leaves an existing one
        // untouched. Inserting the same key twice thus gives {address, true} and then {the same
        // entry's address, false}, so the caller can tell a duplicate before writing to it.
        auto [it, inserted] = static_cast<C*>(m)->try_emplace(*static_cast<const K*>(key));
        return {&it->second, inserted};
    }
    void* Find(void* m, const void* key) const override {
        auto& map = *static_cast<C*>(m);
        // Uses find because indexing with operator[] would add an entry for a missing key; here a
        // missing key gives null.
        auto it = map.find(*static_cast<const K*>(key));
        return it == map.end() ? nullptr : &it->second;
    }
    bool Erase(void* m, const void* key) const override {
        return static_cast<C*>(m)->erase(*static_cast<const K*>(key)) != 0;
    }
};

template <class C, class T>
class SetAdapterOf final : public SetAdapter {
public:
    using SetAdapter::SetAdapter;
    std::size_t Size(const void* s) const override { return static_cast<const C*>(s)->size(); }
    void Clear(void* s) const override { static_cast<C*>(s)->clear(); }
    void ForEach(const void* s, const std::function<void(const void*)>& visit) const override {
        for (const auto& e : *static_cast<const C*>(s))
            visit(&e);
    }
    bool Insert(void* s, const void* e) const override {
        // The result is false when an equal element is already present, in which case the set
        // stays as it was.
        return static_cast<C*>(s)->insert(*static_cast<const T*>(e)).second;
    }
    bool Contains(const void* s, const void* e) const override {
        return static_cast<const C*>(s)->contains(*static_cast<const T*>(e));
    }
};

template <class T>
class OptionalAdapterOf final : public OptionalAdapter {
public:
    using OptionalAdapter::OptionalAdapter;
    bool HasValue(const void* o) const override { return static_cast<const std::optional<T>*>(o)->has_value(); }
    void* Value(void* o) const override {
        auto& opt = *static_cast<std::optional<T>*>(o);
        // Dereferencing an empty optional is undefined, so emptiness is reported as null.
        return opt ? &*opt : nullptr;
    }
    void Reset(void* o) const override { static_cast<std::optional<T>*>(o)->reset(); }
    // Any value already held is destroyed and replaced by a default-constructed one, so addresses
    // taken from Value before this call no longer refer to a live object.
    void* Emplace(void* o) const override { return &static_cast<std::optional<T>*>(o)->emplace(); }
};

// Throws unless `type` is a T; returns the upcast of object to T.
void* CastForPointer(const TypeInfo& pointee, const TypeInfo& type, void* object);

// Works on the address of a std::shared_ptr<T>. New targets go through Store, which converts the
// object to T before assigning, so a type that does not fit throws and leaves the old target in
// place.
template <class T>
class SharedPointerAdapter final : public PointerAdapter {
public:
    explicit SharedPointerAdapter(const TypeInfo& pointee) : PointerAdapter(pointee, true) {}
    void* Get(const void* p) const override {
        // Constness is dropped because the erased interface returns a plain void pointer. For a
        // shared_ptr<const T> the caller must still not write through the result.
        return const_cast<std::remove_const_t<T>*>(static_cast<const std::shared_ptr<T>*>(p)->get());
    }
    void Reset(void* p) const override { static_cast<std::shared_ptr<T>*>(p)->reset(); }
    void* Emplace(void* p, const TypeInfo& type) const override {
        // Checked before creating so that the caller gets an ArgumentError about its type argument
        // instead of the NotSupportedError that Create throws.
        if (!type.canCreate()) throw ArgumentError("Cannot create an instance of " + type.fullName() + ".", "type");
        auto object = type.Create();
        Store(p, object, type);
        // The address is that of the created object as its own type, not as T; with several base
        // classes it can differ from what Get returns. The object outlives the local handle
        // because p now shares its ownership.
        return object.get();
    }
    void Assign(void* p, const std::shared_ptr<void>& target, const TypeInfo& targetType) const override {
        // A null target clears the pointer without looking at targetType.
        if (!target) {
            Reset(p);
            return;
        }
        Store(p, target, targetType);
    }

private:
    void Store(void* p, const std::shared_ptr<void>& object, const TypeInfo& type) const {
        // A base may lie at an offset inside the object, so the address is converted first and
        // then combined with the original ownership through shared_ptr's aliasing constructor. If
        // T sits 16 bytes into an object at address 1000, the stored pointer is 1016, while the
        // last release still destroys the whole object.
        void* asT = CastForPointer(pointeeType(), type, object.get());
        *static_cast<std::shared_ptr<T>*>(p) = std::shared_ptr<T>(object, static_cast<T*>(asT));
    }
};

// Works on the address of a T*. It stores addresses without taking ownership, so whatever Assign
// points it at must be kept alive by someone else.
template <class T>
class RawPointerAdapter final : public PointerAdapter {
public:
    explicit RawPointerAdapter(const TypeInfo& pointee) : PointerAdapter(pointee, false) {}
    void* Get(const void* p) const override { return const_cast<std::remove_const_t<T>*>(*static_cast<T* const*>(p)); }
    void Reset(void* p) const override { *static_cast<T**>(p) = nullptr; }
    void* Emplace(void*, const TypeInfo&) const override {
        // A created object would have no owner once this call returned, so creation through a raw
        // pointer is refused for every type.
        throw NotSupportedError("A raw pointer cannot own a new object.");
    }
    void Assign(void* p, const std::shared_ptr<void>& target, const TypeInfo& targetType) const override {
        *static_cast<T**>(p) =
            target ? static_cast<T*>(CastForPointer(pointeeType(), targetType, target.get())) : nullptr;
    }
};

// ---- description from traits -------------------------------------------

template <class T>
struct TypeDescriber {
    // Fills info for T. Operations that T does not support are left unset, and pointers to other
    // TypeInfo objects are stored, so those objects must keep their addresses for as long as info
    // is used.
    static void Describe(TypeRegistry& registry, TypeInfo& info) {
        static_assert(!std::is_same_v<T, std::vector<bool>>,
                      "std::vector<bool> has no addressable elements; use std::vector<std::uint8_t>");
        info._size = sizeof(T);
        info._isAbstract = std::is_abstract_v<T>;
        info._isPolymorphic = std::is_polymorphic_v<T>;
        info._isPlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T>;
        // An unset _create, _copy or _clone is what TypeInfo turns into NotSupportedError. The
        // cast to shared_ptr<void> keeps the deleter chosen by make_shared<T>, so the erased
        // handle still runs T's destructor.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info._create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        if constexpr (std::is_copy_assignable_v<T>)
            info._copy = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
        if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
            info._clone = [](const void* s) {
                // Copies the object as a T. For an object of a derived class only its T part is
                // copied, so a caller who wants a full copy must first find the actual type with
                // DynamicType.
                return std::static_pointer_cast<void>(std::make_shared<T>(*static_cast<const T*>(s)));
            };
        if constexpr (std::is_polymorphic_v<T>) {
            // typeid applied to an object looks up its run-time type only when the static type is
            // polymorphic. It throws for a null pointer, which TypeInfo::DynamicType rules out
            // beforehand.
            info._dynamicTypeIndex = [](const void* p) { return std::type_index(typeid(*static_cast<const T*>(p))); };
            // dynamic_cast to void* gives the start of the complete object, which may differ from
            // p when T is one of several bases.
            info._mostDerived = [](void* p) { return dynamic_cast<void*>(static_cast<T*>(p)); };
        }

        // The branches are tried in order and the first match decides the kind. The named classes
        // and containers must come before the final class test, which would accept them all as
        // records.
        if constexpr (std::is_arithmetic_v<T>) {
            info._kind = ScalarKind<T>();
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            info._kind = TypeKind::Enum;
            // Enum values travel as 64-bit integers by way of the underlying type. With an 8-bit
            // unsigned underlying type, 200 reads back as 200, while writing 300 stores 44 because
            // the value is reduced modulo 256.
            info._enum = std::make_unique<EnumInfo>(
                ScalarKind<U>(),
                [](const void* p) { return static_cast<std::int64_t>(static_cast<U>(*static_cast<const T*>(p))); },
                [](void* p, std::int64_t v) { *static_cast<T*>(p) = static_cast<T>(static_cast<U>(v)); });
        } else if constexpr (std::is_same_v<T, std::string>) {
            info._kind = TypeKind::String;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            info._kind = TypeKind::DateTime;
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
            info._kind = TypeKind::TimeSpan;
        } else if constexpr (std::is_same_v<T, Guid>) {
            info._kind = TypeKind::Guid;
        } else if constexpr (IsStdOptional<T>::value) {
            using V = typename IsStdOptional<T>::Value;
            info._kind = TypeKind::Optional;
            info._optional = std::make_unique<OptionalAdapterOf<V>>(registry.Get<V>());
        } else if constexpr (IsSharedPtr<T>::value) {
            using P = typename IsSharedPtr<T>::Pointee;
            info._kind = TypeKind::Pointer;
            // The registry is asked for the pointee without const, so pointers to const and
            // non-const objects share one TypeInfo. The adapter keeps P as declared, since it must
            // cast to the exact shared_ptr type.
            info._pointer = std::make_unique<SharedPointerAdapter<P>>(registry.Get<std::remove_const_t<P>>());
        } else if constexpr (std::is_pointer_v<T> && !std::is_function_v<std::remove_pointer_t<T>>) {
            using P = std::remove_pointer_t<T>;
            info._kind = TypeKind::Pointer;
            info._isRawPointer = true;
            info._pointer = std::make_unique<RawPointerAdapter<P>>(registry.Get<std::remove_const_t<P>>());
        } else if constexpr (IsVector<T>::value) {
            info._kind = TypeKind::Sequence;
            info._sequence = std::make_unique<SequenceAdapterOf<T>>(registry.Get<typename IsVector<T>::Element>());
        } else if constexpr (IsMap<T>::value) {
            using M = IsMap<T>;
            info._kind = TypeKind::Map;
            info._map = std::make_unique<MapAdapterOf<T, typename M::Key, typename M::Value>>(
                registry.Get<typename M::Key>(), registry.Get<typename M::Value>(), M::ordered);
        } else if constexpr (IsSet<T>::value) {
            using S = IsSet<T>;
            info._kind = TypeKind::Set;
            info._set =
                std::make_unique<SetAdapterOf<T, typename S::Element>>(registry.Get<typename S::Element>(), S::ordered);
        } else if constexpr (IsStdFunction<T>::value) {
            // Every std::function gets this kind; those that ProvidedBy recognizes also get a
            // provided type and a way to build such a function from an erased factory.
            info._kind = TypeKind::Function;
            using U = typename ProvidedBy<T>::Type;
            if constexpr (!std::is_void_v<U>) {
                info._providedType = &registry.Get<U>();
                info._makeProvider = [](std::function<std::shared_ptr<void>()> get) {
                    // The erased factory is moved into the typed function and lives as long as it
                    // does. The cast back to U is unchecked, so the factory must return handles
                    // whose address is that of a U, not of a derived class at another offset.
                    return std::static_pointer_cast<void>(std::make_shared<Provider<U>>(
                        [get = std::move(get)] { return std::static_pointer_cast<U>(get()); }));
                };
            }
        } else if constexpr (std::is_class_v<T>) {
            // Abstract classes are reported as Other, so Record implies a class that is not
            // abstract.
            info._kind = std::is_abstract_v<T> ? TypeKind::Other : TypeKind::Record;
        }

        // Only plain classes get these. The implicit constructor takes no parameters, ignores its
        // argument span and does the same as _create, which gives default-constructible classes a
        // constructor entry without registration.
        if constexpr (IsPlainClass<T>) {
            info._providerType = &registry.Get<Provider<T>>();
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                info._implicitConstructors.emplace_back(
                    info, std::vector<ParameterInfo>{}, [](std::span<const std::shared_ptr<void>>) {
                        return std::static_pointer_cast<void>(std::make_shared<T>());
                    });
        }
    }
};

// ---- parameters and results --------------------------------------------

// How a declared parameter type A (possibly Optional<X>) is supplied and
// unboxed.
template <class A>
struct ParameterTraits {
    using Declared = typename IsOptionalMarker<A>::Type;
    static constexpr bool isOptional = IsOptionalMarker<A>::value;
    using Bare = std::remove_cvref_t<Declared>;
    // Only an lvalue reference to non-const counts. A const reference cannot be used to change the
    // caller's object and is treated like a value.
    static constexpr bool isMutableRef =
        std::is_lvalue_reference_v<Declared> && !std::is_const_v<std::remove_reference_t<Declared>>;

    // For a class Foo, Foo and const Foo& give Value, Foo& gives Reference, std::shared_ptr<Foo>
    // gives Shared and Foo* gives Pointer, all with Type Foo. The reference test comes first, so
    // std::shared_ptr<Foo>& is a Reference whose Type is the shared_ptr itself: the callee may
    // replace the handle, so it must not be stripped.
    static constexpr ParameterPassing passing = [] {
        if constexpr (isMutableRef) return ParameterPassing::Reference;
        else if constexpr (IsSharedPtr<Bare>::value) return ParameterPassing::Shared;
        else if constexpr (std::is_pointer_v<Bare>) return ParameterPassing::Pointer;
        else return ParameterPassing::Value;
    }();

    using Type = std::remove_cv_t<std::conditional_t<isMutableRef, Bare, typename StripHandle<Bare>::Type>>;

    // What the callee receives for an argument (a pointer to a Type, never
    // null for Value and Reference; the caller checked).
    static decltype(auto) Unbox(const std::shared_ptr<void>& arg) {
        // Reference hands out the boxed object itself, so the callee's changes reach the caller.
        // For an rvalue reference a fresh copy is returned, because the callee may move from it
        // and the box must stay intact. Other values come back as a const reference and are copied
        // only if the callee takes them by value.
        if constexpr (passing == ParameterPassing::Reference) return *static_cast<Type*>(arg.get());
        else if constexpr (passing == ParameterPassing::Shared) return std::static_pointer_cast<Type>(arg);
        else if constexpr (passing == ParameterPassing::Pointer) return static_cast<Type*>(arg.get());
        else if constexpr (std::is_rvalue_reference_v<Declared>) return Type(*static_cast<const Type*>(arg.get()));
        else return static_cast<const Type&>(*static_cast<const Type*>(arg.get()));
    }
};

// Lets a numeric default be written with a different arithmetic type than the parameter's, such as
// the int 5 for a float. std::any reveals its content only to the exact type, so the candidates
// are tried one by one. Types outside the list, such as short, are not converted and give false.
template <class P>
bool TryArithmeticDefault(const std::any& v, std::shared_ptr<void>& out) {
    auto tryOne = [&]<class S>(std::type_identity<S>) {
        // Once out is set the remaining candidates do nothing.
        if (out || v.type() != typeid(S)) return;
        // The conversion is a plain static_cast without a range check: 2.9 becomes 2 for an int,
        // and 300 becomes 44 for an 8-bit unsigned integer.
        out = std::make_shared<P>(static_cast<P>(std::any_cast<S>(v)));
    };
    tryOne(std::type_identity<int>{});
    tryOne(std::type_identity<unsigned>{});
    tryOne(std::type_identity<long>{});
    tryOne(std::type_identity<unsigned long>{});
    tryOne(std::type_identity<long long>{});
    tryOne(std::type_identity<unsigned long long>{});
    tryOne(std::type_identity<double>{});
    tryOne(std::type_identity<float>{});
    tryOne(std::type_identity<bool>{});
    tryOne(std::type_identity<char>{});
    return static_cast<bool>(out);
}

[[noreturn]] void ThrowDefaultMismatch(const std::string& parameter, const TypeInfo& type);

// The default value of a parameter as a boxed Type; null stands for a
// null pointer default.
template <class A>
std::shared_ptr<void> MakeDefault(const std::any* declared, const std::string& name, const TypeInfo& type) {
    using Tr = ParameterTraits<A>;
    using P = typename Tr::Type;
    // A mutable reference needs an object of the caller's to bind to, so no default is accepted.
    // ThrowDefaultMismatch does not return, which is why this branch has no return value.
    if constexpr (Tr::passing == ParameterPassing::Reference) {
        ThrowDefaultMismatch(name, type);
    } else if constexpr (Tr::passing == ParameterPassing::Shared || Tr::passing == ParameterPassing::Pointer) {
        // A missing default, an empty one and nullptr all lead to null. Anything else must hold
        // exactly std::shared_ptr<P>; a shared_ptr to a class derived from P is a different type
        // to std::any and throws.
        if (declared && declared->has_value() && declared->type() != typeid(std::nullptr_t)) {
            if (declared->type() == typeid(std::shared_ptr<P>))
                return std::static_pointer_cast<void>(std::any_cast<std::shared_ptr<P>>(*declared));
            ThrowDefaultMismatch(name, type);
        }
        return nullptr;
    } else {
        // Reached for an Optional parameter with no declared default, which then gets a
        // default-constructed value: Optional<int> yields 0. Both branches leave the function, so
        // declared is not null below.
        if (!declared) {
            if constexpr (std::is_default_constructible_v<P>) return std::make_shared<P>();
            else ThrowDefaultMismatch(name, type);
        }
        // An exact type match is taken first, so a default that already has type P is copied
        // without conversion.
        if (declared->type() == typeid(P)) return std::make_shared<P>(std::any_cast<P>(*declared));
        std::shared_ptr<void> out;
        // Enums are included so that a default may be given as a number, which is cast to the
        // enumerator with that value.
        if constexpr (std::is_arithmetic_v<P> || std::is_enum_v<P>) {
            if (TryArithmeticDefault<P>(*declared, out)) return out;
        }
        if constexpr (std::is_same_v<P, std::string>) {
            // A string literal stored in a std::any decays to const char*, so it would fail the
            // exact comparison with std::string above. The text is copied into the new string.
            if (declared->type() == typeid(const char*))
                return std::make_shared<std::string>(std::any_cast<const char*>(*declared));
            if (declared->type() == typeid(std::string_view))
                return std::make_shared<std::string>(std::any_cast<std::string_view>(*declared));
        }
        // Nothing fitted, for example a string given as the default of an int parameter.
        ThrowDefaultMismatch(name, type);
    }
}

// Checks the names and defaults given at registration against the
// parameter count; fills in "arg0"... when no names are given.
std::vector<std::string> CheckParameterNames(std::vector<std::string> names, std::size_t count,
                                             const Defaults& defaults);

template <class... A>
std::vector<ParameterInfo> MakeParameters(TypeRegistry& registry, const std::vector<std::string>& names,
                                          const Defaults& defaults) {
    std::vector<ParameterInfo> parameters;
    parameters.reserve(sizeof...(A));
    std::size_t i = 0;
    // Called once per type in A, from left to right, as the comma fold guarantees; that order
    // pairs each type with its name through i. The names must have passed CheckParameterNames,
    // which ensures one for each type. The void cast after the fold keeps add from being reported
    // as unused when A is empty.
    auto add = [&]<class X>(std::type_identity<X>) {
        using Tr = ParameterTraits<X>;
        ParameterInfo p;
        p.name = names[i++];
        p.type = &registry.Get<typename Tr::Type>();
        p.passing = Tr::passing;
        const std::any* declared = defaults.Find(p.name);
        // Either reason is enough: an Optional parameter can be left out even without a declared
        // default, and a declared default makes an ordinary parameter optional. The value is built
        // now, so a default of the wrong type fails while the parameters are being described and
        // not at the first call.
        if (Tr::isOptional || declared) {
            p.hasDefault = true;
            p.defaultValue = MakeDefault<X>(declared, p.name, *p.type);
        }
        parameters.push_back(std::move(p));
    };
    (add(std::type_identity<A>{}), ...);
    (void)add;
    return parameters;
}

// Describes and boxes what a callable returns. Box takes the call itself rather than its result,
// so that void and reference results fit the same interface.
template <class R>
struct ReturnTraits {
    using Bare = std::remove_cvref_t<R>;
    using Type = typename StripHandle<Bare>::Type;
    using Plain = std::remove_cv_t<Type>;

    static const TypeInfo* Info(TypeRegistry& registry) {
        // A void result has no TypeInfo and is reported as null.
        if constexpr (std::is_void_v<R>) return nullptr;
        else return &registry.Get<Plain>();
    }
    template <class F>
    static std::shared_ptr<void> Box(F&& call) {
        if constexpr (std::is_void_v<R>) {
            call();
            return nullptr;
        } else if constexpr (IsSharedPtr<Bare>::value) {
            // The box shares ownership with the returned handle. Constness is removed because
            // boxes are typed by the unqualified class.
            return std::const_pointer_cast<Plain>(std::shared_ptr<Type>(call()));
        } else if constexpr (std::is_pointer_v<Bare>) {
            // Aliasing an empty shared_ptr gives a handle that carries the address but owns
            // nothing, so releasing the box never deletes the object. The object must outlive the
            // box.
            return std::shared_ptr<void>(std::shared_ptr<void>{}, const_cast<Plain*>(call()));
        } else if constexpr (std::is_lvalue_reference_v<R>) {
            // The box refers to the original object and not to a copy, so writes through it reach
            // that object, and it must not be used after the object is gone.
            return std::shared_ptr<void>(std::shared_ptr<void>{}, const_cast<Plain*>(&call()));
        } else {
            // A result returned by value would vanish after the call, so it is moved or copied
            // into a new box that owns it.
            return std::make_shared<Plain>(call());
        }
    }
};

// Carries a parameter list as a single type, from which a function template can deduce the pack
// again.
template <class... A>
struct TypeList {};

// A callable's result, parameters and class. A type that is not callable
// has no members, so a signature naming them drops out of overload
// resolution rather than failing to compile.
template <class F, class = void>
struct FunctionTraits {};
// Lambdas and function objects are described through their call operator. If it is a template or
// overloaded, its address is ambiguous and the empty primary template is chosen.
template <class F>
struct FunctionTraits<F, std::void_t<decltype(&F::operator())>> : FunctionTraits<decltype(&F::operator())> {};
template <class R, class... A>
struct FunctionTraits<R (*)(A...)> {
    using Result = R;
    using Args = TypeList<A...>;
    using Class = void;
};
// noexcept is part of a function's type, so each form needs its own specialization; they all
// forward to the plain one.
template <class R, class... A>
struct FunctionTraits<R (*)(A...) noexcept> : FunctionTraits<R (*)(A...)> {};
template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...)> {
    using Result = R;
    using Args = TypeList<A...>;
    using Class = C;
};
// Constness of the member function is dropped here, so Class is C without const for both forms.
template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...) const> : FunctionTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...) noexcept> : FunctionTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...) const noexcept> : FunctionTraits<R (C::*)(A...)> {};

} // namespace Detail
} // namespace Engine
