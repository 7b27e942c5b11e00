#pragma once
// How the object of a binding is made: the base of type, method and
// constant resolutions. It carries the binding chain (Resolves,
// ResolvesOwnType, ResolvesImplementedInterfaces, WhenInjectedInto), which
// binds it through the container's AddResolution, and the initializer that
// works on each new object.
//
// Failures: a null container or implementation type is ArgumentNullError
// ("resolver" / "implType"); binding errors are the container's; a second
// initializer is InvalidOperationError "Initializer already set"; a
// constructor value after binding is InvalidOperationError "Modification
// of resolution is not allowed after binding.".

#include "core/injection/Bound.h"
#include "core/injection/InjectedInto.h"

#include <memory>
#include <vector>

namespace Vellgate::Core::Injection {

class Resolver;
class Initializer;

class Resolution {
public:
    Resolution(Resolver* resolver, const Engine::TypeInfo* implType);
    virtual ~Resolution();
    Resolution(const Resolution&) = delete;
    Resolution& operator=(const Resolution&) = delete;

    Resolver& resolver() const noexcept { return *_resolver; }
    Engine::TypeRegistry& registry() const noexcept;
    const Engine::TypeInfo& implType() const noexcept { return *_implType; }
    bool isBound() const noexcept { return _isBound; }
    // Set by the container when it binds the resolution.
    void MarkBound() noexcept { _isBound = true; }

    // Whether the object may be handed out before its initialisation ran:
    // true without initializer, else the initializer's allowSelfResolve.
    virtual bool selfResolving() const;
    // Makes the object (a pointer to implType, or null).
    virtual std::shared_ptr<void> Resolve() = 0;
    // Runs the initializer, if any, on a new object.
    virtual void Initialize(const std::shared_ptr<void>& instance);

    template <class T>
    Bound Resolves() {
        return ResolvesType(registry().Get<T>());
    }
    Bound ResolvesType(const Engine::TypeInfo& type);
    Bound ResolvesOwnType();
    Bound ResolvesImplementedInterfaces();
    template <class T>
    InjectedInto WhenInjectedInto() {
        InjectedInto into(*this, registry());
        into.Or<T>();
        return into;
    }

    void SetInitializer(Initializer& initializer);
    Initializer* initializer() const noexcept { return _initializer; }

    // Used by the binding chain records.
    void BindAs(const Engine::TypeInfo& type, const std::vector<const Engine::TypeInfo*>& contexts);
    void BindImplementedInterfaces(const std::vector<const Engine::TypeInfo*>& contexts);

protected:
    void CheckNotBound() const;
    // Resolve, then Initialize, as a pointer to target; nothing is entered
    // in the container's tables.
    std::shared_ptr<void> CreateAs(const Engine::TypeInfo& target);
    // Keeps an initializer made by Initialized for the life of the resolution.
    template <class I>
    I& Keep(std::unique_ptr<I> initializer) {
        I& kept = *initializer;
        _initializers.push_back(std::move(initializer));
        return kept;
    }

private:
    Resolver* _resolver;
    const Engine::TypeInfo* _implType;
    bool _isBound = false;
    Initializer* _initializer = nullptr;
    std::vector<std::unique_ptr<Initializer>> _initializers;
};

} // namespace Vellgate::Core::Injection
