#pragma once
// The registration surface a type's static Reflect function writes to:
//
//   void CoinPickup::Reflect(Engine::TypeBuilder<CoinPickup>& t) {
//       t.Name("CoinPickup").Base<Pickup>()
//        .Field("_value", &CoinPickup::_value);
//   }
//
// Every call returns the builder. Fields are listed in stored order. Names
// of constructor and method parameters are given in order (none: "arg0",
// "arg1", ...); a parameter has a default when its type is listed as
// Engine::Optional<X> or Engine::Defaults names it.
//
// Failures (ArgumentError): a second field or property of one name, a
// wrong number of parameter names, a default that names no parameter or
// does not fit its parameter's type, a second enum value of one name.
//
// Also here: the definitions of TypeRegistry::Register and ::Get, and
// MakeFunctionInfo, which describes any callable the way a registered
// method is described.

#include "engine/reflect/TypeDescriber.h"

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : _registry(registry), _info(info) {}

    TypeRegistry& registry() const noexcept { return _registry; }
    const TypeInfo& info() const noexcept { return _info; }

    // A short name ("GameData") keeps the namespace the type has in C++; a
    // qualified one ("Vellgate::Economy::GameData") replaces the full name.
    TypeBuilder& Name(std::string_view name) {
        _registry.Rename(_info, name);
        return *this;
    }

    // A base class: its fields are inherited and it is the next step of the
    // component chain.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>: B must be a base class of T");
        AddBase<B>(false);
        return *this;
    }
    // An implemented interface (the container binds it with
    // ResolvesImplementedInterfaces).
    template <class I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>, "Implements<I>: T must derive from I");
        AddBase<I>(true);
        return *this;
    }

    template <class C, class M>
    requires(!std::is_function_v<M>) TypeBuilder& Field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "Field: the member must belong to T or a base of T");
        using Plain = std::remove_cv_t<M>;
        FieldInfo::Key key{};
        std::memcpy(key.data(), &member, sizeof member);
        CheckNewMember(name);
        _info._fields.emplace_back(std::string(name), _registry.Get<Plain>(), _info, std::is_const_v<M>, false,
                                   &FieldAddress<C, M>, key, sizeof member);
        return *this;
    }

    template <class M>
    TypeBuilder& StaticField(std::string_view name, M* variable) {
        using Plain = std::remove_cv_t<M>;
        FieldInfo::Key key{};
        std::memcpy(key.data(), &variable, sizeof variable);
        CheckNewMember(name);
        _info._fields.emplace_back(std::string(name), _registry.Get<Plain>(), _info, std::is_const_v<M>, true,
                                   &StaticAddress<M>, key, sizeof variable);
        return *this;
    }

    // A property with a getter (R (C::*)() const) and optionally a setter
    // (void (C::*)(V)).
    template <class G>
    TypeBuilder& Property(std::string_view name, G getter) {
        return AddProperty(name, getter, nullptr);
    }
    template <class G, class S>
    TypeBuilder& Property(std::string_view name, G getter, S setter) {
        return AddProperty(name, getter, setter);
    }

    // A public constructor T(A...); Optional<X> in A marks a parameter
    // with a default.
    template <class... A>
    TypeBuilder& Constructor(std::vector<std::string> names = {}, const Defaults& defaults = {}) {
        static_assert(!std::is_abstract_v<T>, "Constructor: T is abstract");
        auto checked = Detail::CheckParameterNames(std::move(names), sizeof...(A), defaults);
        auto parameters = Detail::MakeParameters<A...>(_registry, checked, defaults);
        _info._constructors.emplace_back(_info, std::move(parameters), [](std::span<const std::shared_ptr<void>> args) {
            return Construct<A...>(args, std::index_sequence_for<A...>{});
        });
        return *this;
    }

    // An instance method (a member function pointer of T or a base) or a
    // static one (a plain function pointer).
    template <class F>
    TypeBuilder& Method(std::string_view name, F method, std::vector<std::string> names = {},
                        const Defaults& defaults = {}) {
        using Tr = Detail::FunctionTraits<F>;
        constexpr bool isStatic = std::is_void_v<typename Tr::Class>;
        if constexpr (!isStatic)
            static_assert(std::is_base_of_v<typename Tr::Class, T>, "Method: not a member of T or a base of T");
        _info._methods.push_back(
            MakeMethod<isStatic>(std::string(name), method, std::move(names), defaults, typename Tr::Args{}));
        return *this;
    }

    // A named value of an enumeration, in declaration order.
    TypeBuilder& Value(std::string_view name, T value) requires std::is_enum_v<T> {
        using U = std::underlying_type_t<T>;
        _info._enum->Add(std::string(name), static_cast<std::int64_t>(static_cast<U>(value)));
        return *this;
    }

    // Marks an enumeration whose values are bit flags meant to combine, so a
    // combination is stored as its names ("Zone1, Zone2") and not a number.
    TypeBuilder& Flags() requires std::is_enum_v<T> {
        _info._enum->setFlags(true);
        return *this;
    }

    // A check run on each data asset of exactly this type once the load
    // that read it has finished (so assets referring to each other are all
    // in place). It throws InvalidDataError to refuse the asset; the asset
    // database then names the file and drops everything that load added.
    template <class F>
    TypeBuilder& LoadCheck(F check) {
        _info._loadCheck = [check = std::move(check)](const void* object) { check(*static_cast<const T*>(object)); };
        return *this;
    }

private:
    template <class B>
    void AddBase(bool isInterface) {
        const TypeInfo& base = _registry.Get<B>();
        _info._bases.push_back(
            BaseInfo{&base, [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); }, isInterface});
    }

    void CheckNewMember(std::string_view name) const {
        for (const FieldInfo& f : _info._fields)
            if (f.name() == name) throw ArgumentError("Field " + std::string(name) + " already registered.", "name");
        for (const PropertyInfo& p : _info._properties)
            if (p.name() == name) throw ArgumentError("Property " + std::string(name) + " already registered.", "name");
    }

    template <class C, class M>
    static void* FieldAddress(const FieldInfo& field, void* object) {
        M C::*member;
        std::memcpy(&member, field.key().data(), sizeof member);
        C* asC = static_cast<T*>(object);
        return const_cast<std::remove_cv_t<M>*>(&(asC->*member));
    }
    template <class M>
    static void* StaticAddress(const FieldInfo& field, void*) {
        M* variable;
        std::memcpy(&variable, field.key().data(), sizeof variable);
        return const_cast<std::remove_cv_t<M>*>(variable);
    }

    template <class G, class S>
    TypeBuilder& AddProperty(std::string_view name, G getter, S setter) {
        using GT = Detail::FunctionTraits<G>;
        using V = std::remove_cvref_t<typename GT::Result>;
        using GC = typename GT::Class;
        static_assert(std::is_base_of_v<GC, T>, "Property: the getter must belong to T or a base of T");
        CheckNewMember(name);
        PropertyInfo::Getter get = [getter](const void* object) -> std::shared_ptr<void> {
            const GC* asC = static_cast<const T*>(object);
            return std::make_shared<V>((asC->*getter)());
        };
        PropertyInfo::Setter set;
        if constexpr (!std::is_null_pointer_v<S>) {
            using SC = typename Detail::FunctionTraits<S>::Class;
            set = [setter](void* object, const void* value) {
                SC* asC = static_cast<T*>(object);
                (asC->*setter)(*static_cast<const V*>(value));
            };
        }
        FieldInfo::Key key{};
        std::memcpy(key.data(), &getter, sizeof getter);
        _info._properties.emplace_back(std::string(name), _registry.Get<V>(), _info, std::move(get), std::move(set),
                                       key, sizeof getter);
        return *this;
    }

    template <class... A, std::size_t... I>
    static std::shared_ptr<void> Construct(std::span<const std::shared_ptr<void>> args, std::index_sequence<I...>) {
        (void)args;
        return std::static_pointer_cast<void>(std::make_shared<T>(Detail::ParameterTraits<A>::Unbox(args[I])...));
    }

    template <bool isStatic, class F, class... A>
    MethodInfo MakeMethod(std::string name, F method, std::vector<std::string> names, const Defaults& defaults,
                          Detail::TypeList<A...>) {
        using Tr = Detail::FunctionTraits<F>;
        using R = typename Tr::Result;
        auto checked = Detail::CheckParameterNames(std::move(names), sizeof...(A), defaults);
        auto parameters = Detail::MakeParameters<A...>(_registry, checked, defaults);
        MethodInfo::Thunk thunk = [method](void* instance, std::span<const std::shared_ptr<void>> args) {
            return Call<isStatic, R, A...>(method, instance, args, std::index_sequence_for<A...>{});
        };
        return MethodInfo(std::move(name), &_info, isStatic, std::move(parameters),
                          Detail::ReturnTraits<R>::Info(_registry), std::move(thunk));
    }

    template <bool isStatic, class R, class... A, class F, std::size_t... I>
    static std::shared_ptr<void> Call(const F& method, void* instance, std::span<const std::shared_ptr<void>> args,
                                      std::index_sequence<I...>) {
        (void)args;
        return Detail::ReturnTraits<R>::Box([&]() -> R {
            if constexpr (isStatic) {
                (void)instance;
                return method(Detail::ParameterTraits<A>::Unbox(args[I])...);
            } else {
                using C = typename Detail::FunctionTraits<F>::Class;
                C* self = static_cast<T*>(instance);
                return (self->*method)(Detail::ParameterTraits<A>::Unbox(args[I])...);
            }
        });
    }

    TypeRegistry& _registry;
    TypeInfo& _info;
};

// Describes a callable (function pointer, lambda, std::function) as a
// static MethodInfo without declaring type, so the container can fill and
// call it like a registered method.
template <class F>
MethodInfo MakeFunctionInfo(TypeRegistry& registry, std::string name, F function, std::vector<std::string> names = {},
                            const Defaults& defaults = {}) {
    using Tr = Detail::FunctionTraits<std::decay_t<F>>;
    using R = typename Tr::Result;
    return [&]<class... A>(Detail::TypeList<A...>) {
        auto checked = Detail::CheckParameterNames(std::move(names), sizeof...(A), defaults);
        auto parameters = Detail::MakeParameters<A...>(registry, checked, defaults);
        MethodInfo::Thunk thunk = [function = std::move(function)](void*, std::span<const std::shared_ptr<void>> args) {
            return [&]<std::size_t... I>(std::index_sequence<I...>) {
                return Detail::ReturnTraits<R>::Box(
                    [&]() -> R { return function(Detail::ParameterTraits<A>::Unbox(args[I])...); });
            }
            (std::index_sequence_for<A...>{});
        };
        return MethodInfo(std::move(name), nullptr, true, std::move(parameters),
                          Detail::ReturnTraits<R>::Info(registry), std::move(thunk));
    }(typename Tr::Args{});
}

template <class T>
const TypeInfo& TypeRegistry::Get() {
    using U = std::remove_cvref_t<T>;
    if (const TypeInfo* found = Find(TypeIdOf<U>())) return *found;
    return Ensure(TypeIdOf<U>(), std::type_index(typeid(U)), &Detail::DefaultTypeName<U>,
                  &Detail::TypeDescriber<U>::Describe);
}

template <class T, class F>
const TypeInfo& TypeRegistry::Register(F&& reflect) {
    using U = std::remove_cvref_t<T>;
    Get<U>();
    TypeInfo& info = Ensure(TypeIdOf<U>(), std::type_index(typeid(U)), &Detail::DefaultTypeName<U>,
                            &Detail::TypeDescriber<U>::Describe);
    if (BeginRegistration(info)) {
        TypeBuilder<U> builder(*this, info);
        reflect(builder);
    }
    return info;
}

template <class T>
const TypeInfo& TypeRegistry::Register() {
    return Register<T>([](TypeBuilder<T>& builder) { T::Reflect(builder); });
}

} // namespace Engine
