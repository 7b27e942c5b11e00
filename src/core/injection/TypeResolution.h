/*
 * Builds the call chain that supplies constructor values to a resolution. WithParameter yields a
 * record holding just the optional name; Valued or From wraps the value, hands it to
 * AddConstructorParameter and returns a second record, from which the chain adds more values or
 * goes on to initialisation and binding. Both records are thin handles on one resolution, so the
 * values gather there.
 */
#pragma once
// The resolution InstanceOf<TImpl>() makes, with the entry points for
// constructor values:
//   InstanceOf<Impl>().WithParameter("x").Valued(5).WithParameter().From(f)
//       .Initialized(false).ByInvoking("Initialize").ResolvesOwnType();
// WithParameter() without a name gives the value to the first parameter,
// in the constructor with the most parameters, whose type accepts the
// value's declared type. Valued(std::shared_ptr<U>) declares a U;
// Valued(v) declares v's own type. Errors: ConstructorSelection's, and
// InvalidOperationError "Modification of resolution is not allowed after
// binding." once bound.

#include "core/injection/TypeResolutionBase.h"

#include <memory>
#include <optional>
#include <string>

namespace Vellgate::Core::Injection {

template <class TImpl>
class TypeResolution final : public TypeResolutionBase<TImpl> {
public:
    using TypeResolutionBase<TImpl>::TypeResolutionBase;

    // Declared ahead because Valued and From name it as their return type. Their bodies may still
    // construct one, since member bodies are compiled as if after the whole outer class.
    class UsingConstructorContext;

    class WithParameterContext {
    public:
        WithParameterContext(TypeResolution& resolution, std::optional<std::string> name)
            : _resolution(&resolution), _name(std::move(name)) {}

        // TValue is deduced by value: Valued(5) stores an int, while a string literal stores a
        // const char* pointer and not its characters. A shared_ptr is not cloned, so the built
        // object and the caller share the pointee.
        template <class TValue>
        UsingConstructorContext Valued(TValue value) {
            auto& registry = _resolution->registry();
            std::shared_ptr<IValue> constant;
            if constexpr (Engine::Detail::IsSharedPtr<TValue>::value) {
                using U = typename Engine::Detail::IsSharedPtr<TValue>::Pointee;
                constant = std::make_shared<ConstantValue>(std::const_pointer_cast<std::remove_const_t<U>>(value),
                                                           registry.template Get<U>());
            } else {
                constant = std::make_shared<ConstantValue>(std::make_shared<TValue>(std::move(value)),
                                                           registry.template Get<TValue>());
            }
            // The name is copied, not moved, so this record stays usable. The call throws once the
            // resolution is bound; WithParameter alone neither checks that nor adds anything.
            _resolution->AddConstructorParameter(_name, std::move(constant));
            return UsingConstructorContext(*_resolution);
        }
        template <class F>
        UsingConstructorContext From(F function) {
            auto info = Engine::MakeFunctionInfo(_resolution->registry(), "From", std::move(function));
            _resolution->AddConstructorParameter(
                _name, std::make_shared<MethodValue>(std::move(info), ParameterBehaviour::AlwaysUseDefault));
            return UsingConstructorContext(*_resolution);
        }

    private:
        // Not owned: the resolution must outlive the record.
        TypeResolution* _resolution;
        std::optional<std::string> _name;
    };

    class UsingConstructorContext {
    public:
        explicit UsingConstructorContext(TypeResolution& resolution) : _resolution(&resolution) {}

        WithParameterContext WithParameter(std::string name) const { return {*_resolution, std::move(name)}; }
        WithParameterContext WithParameter() const { return {*_resolution, std::nullopt}; }
        // The returned initializer is typed on TypeResolutionBase, not on this class, so give
        // constructor values before this step.
        ResolutionInitializer<TImpl, TypeResolutionBase<TImpl>>& Initialized(bool allowSelfResolve) const {
            return _resolution->Initialized(allowSelfResolve);
        }
        template <class T>
        Bound Resolves() const {
            // The template keyword is required because the member comes from a base that depends
            // on TImpl.
            return _resolution->template Resolves<T>();
        }
        Bound ResolvesOwnType() const { return _resolution->ResolvesOwnType(); }
        Bound ResolvesImplementedInterfaces() const { return _resolution->ResolvesImplementedInterfaces(); }
        template <class T>
        InjectedInto WhenInjectedInto() const {
            return _resolution->template WhenInjectedInto<T>();
        }
        std::shared_ptr<TImpl> Create() const { return _resolution->Create(); }

    private:
        TypeResolution* _resolution;
    };

    WithParameterContext WithParameter(std::string name) { return {*this, std::move(name)}; }
    WithParameterContext WithParameter() { return {*this, std::nullopt}; }
    // Adds no constructor value; it only enters the chain.
    UsingConstructorContext UsingAnyConstructor() { return UsingConstructorContext(*this); }
};

} // namespace Vellgate::Core::Injection
