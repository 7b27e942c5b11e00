#pragma once
// The dependency-injection container through which every service is made.
// Bindings map a type (usually an interface), globally or only for consumers
// of given exact types (contexts), to a resolution; each binding yields at
// most one object, created on its first request and kept for the life of the
// container. The first Get or Invoke freezes the set of bindings; after that
// only providers are added (Provider<T> requested without a binding: made
// on demand, one per context, calling Get<T>(context) when called).
//
// Type metadata comes from the Engine::TypeRegistry given at construction:
// implementations must register their interfaces (Implements<I>) and
// constructors (Constructor<...>) there.
//
// Threads: one re-entrant container lock serialises creation and
// initialisation, with all nested requests; a ready binding is served
// without it (a table read and a flag). Two threads requesting one unmade
// binding get one object; a request made while another thread initialises
// an object waits for it. Bindings are declared on one thread before the
// first request.
//
// Failures: ArgumentNullError ("type", "method", "resolvesType",
// "resolution"); InvalidOperationError "Bindings cannot be added after
// resolving." / "Bindings cannot be removed after resolving."; ArgumentError
// "Resolution type <impl> not compatible with <type>.", "Binding for <type>
// already exists.", "Binding for <type> when injected into <context> already
// exists."; ResolveException "No binding for <type> in <context | the global
// context>, and auto bind is disabled.", "Cyclic dependency detected while
// resolving <impl> <- ... . Cyclic dependencies are discouraged, ...",
// "Cyclic dependency detected while initializing <impl> <- ...",
// "Error resolving <impl>" and "Error initializing <impl>" (inner error
// attached). A ResolveException raised in a nested request reaches the
// outermost caller unchanged. After a failed initialisation of an object
// that is not self-resolving, later requests of it fail with "Error
// initializing <impl>" carrying the first failure.

#include "core/injection/ConstantResolution.h"
#include "core/injection/MethodResolution.h"
#include "core/injection/ParameterBehaviour.h"
#include "core/injection/ResolutionData.h"
#include "core/injection/ResolveException.h"
#include "core/injection/TypeResolution.h"
#include "core/injection/TypeTable.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace Vellgate::Core::Injection {

class Resolver {
public:
    explicit Resolver(Engine::TypeRegistry& registry = Engine::TypeRegistry::Default());
    ~Resolver();
    Resolver(const Resolver&) = delete;
    Resolver& operator=(const Resolver&) = delete;

    Engine::TypeRegistry& registry() const noexcept { return *_registry; }
    // A type without a binding is never bound on demand (providers aside).
    bool autoBind() const noexcept { return false; }
    bool isFrozen() const noexcept { return _frozen.load(std::memory_order_acquire); }

    // Resolutions; they take effect once bound through their chain.
    template <class TImpl>
    TypeResolution<TImpl>& InstanceOf() {
        return Keep(std::make_unique<TypeResolution<TImpl>>(this, &_registry->Get<TImpl>()));
    }
    // factory: any callable returning std::shared_ptr<R> or an R; its
    // parameters are described like a registered method's.
    template <class F>
    auto& ResultOf(F factory, std::vector<std::string> names = {}, const Engine::Defaults& defaults = {}) {
        using Tr = Engine::Detail::FunctionTraits<std::decay_t<F>>;
        using R = typename Engine::Detail::ReturnTraits<typename Tr::Result>::Plain;
        static_assert(!std::is_void_v<R>, "ResultOf: the factory must return the object");
        if constexpr (std::is_pointer_v<F> || Engine::Detail::IsStdFunction<F>::value)
            if (!factory) throw Engine::ArgumentNullError("method");
        auto info = Engine::MakeFunctionInfo(*_registry, "factory", std::move(factory), std::move(names), defaults);
        return Keep(std::make_unique<MethodResolution<R>>(this, &_registry->Get<R>(), std::move(info)));
    }
    template <class T>
    ConstantResolution<T>& Constant(std::shared_ptr<T> value) {
        const Engine::TypeInfo& declared = _registry->Get<T>();
        std::shared_ptr<void> erased = std::const_pointer_cast<std::remove_const_t<T>>(value);
        auto [implType, object] = ConstantImplementation(declared, erased);
        return Keep(std::make_unique<ConstantResolution<T>>(this, implType, std::move(object)));
    }
    template <class T>
    requires(!Engine::Detail::IsSharedPtr<std::decay_t<T>>::value) ConstantResolution<std::decay_t<T>>
    &Constant(T&& value) {
        using V = std::decay_t<T>;
        return Constant<V>(std::make_shared<V>(std::forward<T>(value)));
    }

    // Binds resolvesType to the resolution, globally when contexts is empty,
    // else once in each context. Called by the binding chain.
    void AddResolution(Resolution* resolution, const Engine::TypeInfo* resolvesType,
                       const std::vector<const Engine::TypeInfo*>& contexts);

    // The object bound to the type as seen by a consumer of type context
    // (null: the global context), as a pointer to the type; null for a null
    // object.
    std::shared_ptr<void> Get(const Engine::TypeInfo* type, const Engine::TypeInfo* context);
    template <class T>
    std::shared_ptr<T> Get(const Engine::TypeInfo* context = nullptr) {
        using U = std::remove_cvref_t<T>;
        if (const Slot* slot = Lookup(Engine::TypeIdOf<U>(), context)) {
            ResolutionData* entry = slot->entry;
            if (entry->complete.load(std::memory_order_acquire))
                return std::shared_ptr<U>(entry->instance, static_cast<U*>(slot->path.Apply(entry->instance.get())));
        }
        return std::static_pointer_cast<U>(Get(&_registry->Get<U>(), context));
    }
    template <class T, class TContext>
    std::shared_ptr<T> GetFor() {
        return Get<T>(&_registry->Get<TContext>());
    }

    // A binding in the context or globally; binds nothing, freezes nothing.
    bool HasBinding(const Engine::TypeInfo* type, const Engine::TypeInfo* context) const;
    template <class T>
    bool HasBinding(const Engine::TypeInfo* context = nullptr) const {
        return HasBinding(&_registry->Get<T>(), context);
    }

    // Removes the type's binding from the context's table (none: the global
    // one) while the container is open; a missing binding is no error.
    void Unbind(const Engine::TypeInfo* type, const Engine::TypeInfo* context);
    template <class T>
    void Unbind(const Engine::TypeInfo* context = nullptr) {
        Unbind(&_registry->Get<T>(), context);
    }

    // Calls a registered method (instance ignored when static) with every
    // parameter filled by the parameter rule, in the context of its
    // declaring type; freezes the container.
    std::shared_ptr<void> Invoke(void* instance, const Engine::MethodInfo* method, ParameterBehaviour behaviour);
    // The same for a described function object, with the given context.
    std::shared_ptr<void> Invoke(const Engine::MethodInfo* function, const Engine::TypeInfo* context,
                                 ParameterBehaviour behaviour);
    template <class F>
    requires(!std::is_convertible_v<F, const Engine::MethodInfo*>) std::shared_ptr<void> Invoke(
        F function, const Engine::TypeInfo* context, ParameterBehaviour behaviour, std::vector<std::string> names = {},
        const Engine::Defaults& defaults = {}) {
        auto info = Engine::MakeFunctionInfo(*_registry, "function", std::move(function), std::move(names), defaults);
        return Invoke(&info, context, behaviour);
    }

    // One value per parameter, in order, each by the parameter rule: a named
    // value, else the default as the behaviour says, else Get(type, context).
    std::vector<std::shared_ptr<void>>
    ResolveMethodParameterValues(const std::vector<Engine::ParameterInfo>& parameters, const NamedValues* namedValues,
                                 ParameterBehaviour behaviour, const Engine::TypeInfo* context);
    std::shared_ptr<void> ResolveParameterValue(const Engine::ParameterInfo& parameter, const NamedValues* namedValues,
                                                ParameterBehaviour behaviour, const Engine::TypeInfo* context);

private:
    // One binding of an entry under one type: the entry and the upcast from
    // its implType to that type.
    struct Slot {
        ResolutionData* entry;
        Engine::UpcastPath path;
    };
    using Table = TypeTable<const Slot>;

    template <class R>
    R& Keep(std::unique_ptr<R> resolution) {
        R& kept = *resolution;
        std::lock_guard lock(_lock);
        _resolutions.push_back(std::move(resolution));
        return kept;
    }
    std::pair<const Engine::TypeInfo*, std::shared_ptr<void>> ConstantImplementation(const Engine::TypeInfo& declared,
                                                                                     std::shared_ptr<void> value);

    const Slot* Lookup(Engine::TypeId type, const Engine::TypeInfo* context) const noexcept {
        if (context)
            if (const Table* table = _contexts.Find(context->id()))
                if (const Slot* slot = table->Find(type)) return slot;
        return _global.Find(type);
    }
    Table& ContextTable(const Engine::TypeInfo& context);
    void Freeze();
    const Slot& MakeProvider(const Engine::TypeInfo& providerType, const Engine::TypeInfo* context);
    std::shared_ptr<void> Request(const Slot& slot);
    std::string StackText() const;
    static std::shared_ptr<void> Cast(const ResolutionData& entry, const Slot& slot);

    Engine::TypeRegistry* _registry;
    std::atomic<bool> _frozen{false};
    std::recursive_mutex _lock;
    std::vector<ResolutionData*> _resolveStack;
    Table _global;
    TypeTable<Table> _contexts;
    std::vector<std::unique_ptr<Table>> _ownedTables;
    std::deque<ResolutionData> _entries;
    std::deque<Slot> _slots;
    std::map<const Resolution*, ResolutionData*> _resolutionMap;
    std::vector<std::unique_ptr<Resolution>> _resolutions;
};

} // namespace Vellgate::Core::Injection
