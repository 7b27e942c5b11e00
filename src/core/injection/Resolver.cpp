#include "core/injection/Resolver.h"

namespace Vellgate::Core::Injection {

namespace {

const char* const CycleAdvice =
    ". Cyclic dependencies are discouraged, but can be made possible, if they happen during initialization, by using "
    "the allowSelfResolve parameter of the Initialized method.";

ResolveException NoBinding(const Engine::TypeInfo& type, const Engine::TypeInfo* context) {
    return ResolveException("No binding for " + type.fullName() + " in " +
                            (context ? context->fullName() : std::string("the global context")) + ", and " +
                            "auto bind is disabled.");
}

} // namespace

Resolver::Resolver(Engine::TypeRegistry& registry) : _registry(&registry) {
    auto& self = Constant<Resolver>(std::shared_ptr<Resolver>(std::shared_ptr<Resolver>{}, this));
    AddResolution(&self, &registry.Get<Resolver>(), {});
}

Resolver::~Resolver() = default;

std::pair<const Engine::TypeInfo*, std::shared_ptr<void>>
Resolver::ConstantImplementation(const Engine::TypeInfo& declared, std::shared_ptr<void> value) {
    // The runtime type, when the registry knows it as one of the declared
    // type's derivations; anything else keeps the declared type so that
    // binding the constant under that type always works.
    auto [dynamic, object] = declared.DynamicType(value.get());
    if (dynamic != &declared && declared.IsAssignableFrom(*dynamic))
        return {dynamic, std::shared_ptr<void>(value, object)};
    return {&declared, std::move(value)};
}

void Resolver::AddResolution(Resolution* resolution, const Engine::TypeInfo* resolvesType,
                             const std::vector<const Engine::TypeInfo*>& contexts) {
    if (!resolvesType) throw Engine::ArgumentNullError("resolvesType");
    if (!resolution) throw Engine::ArgumentNullError("resolution");
    if (isFrozen()) throw Engine::InvalidOperationError("Bindings cannot be added after resolving.");
    const Engine::TypeInfo& impl = resolution->implType();
    Engine::UpcastPath path;
    if (!impl.FindUpcast(*resolvesType, path))
        throw Engine::ArgumentError("Resolution type " + impl.fullName() + " not compatible with " +
                                    resolvesType->fullName() + ".");

    ResolutionData* entry;
    if (auto it = _resolutionMap.find(resolution); it != _resolutionMap.end()) {
        entry = it->second;
    } else {
        entry = &_entries.emplace_back();
        entry->resolution = resolution;
        entry->implType = &impl;
        _resolutionMap.emplace(resolution, entry);
    }

    if (!contexts.empty()) {
        for (const Engine::TypeInfo* context : contexts) {
            Table& table = ContextTable(*context);
            if (table.Find(resolvesType->id()))
                throw Engine::ArgumentError("Binding for " + resolvesType->fullName() + " when injected into " +
                                            context->fullName() + " already exists.");
            table.Set(resolvesType->id(), &_slots.emplace_back(Slot{entry, path}));
        }
    } else {
        if (_global.Find(resolvesType->id()))
            throw Engine::ArgumentError("Binding for " + resolvesType->fullName() + " already exists.");
        _global.Set(resolvesType->id(), &_slots.emplace_back(Slot{entry, path}));
    }
    resolution->MarkBound();
}

Resolver::Table& Resolver::ContextTable(const Engine::TypeInfo& context) {
    if (const Table* existing = _contexts.Find(context.id())) return const_cast<Table&>(*existing);
    Table& table = *_ownedTables.emplace_back(std::make_unique<Table>());
    _contexts.Set(context.id(), &table);
    return table;
}

void Resolver::Freeze() {
    if (_frozen.load(std::memory_order_acquire)) return;
    std::lock_guard lock(_lock);
    if (_frozen.exchange(true, std::memory_order_acq_rel)) return;
    _resolutionMap.clear();
}

bool Resolver::HasBinding(const Engine::TypeInfo* type, const Engine::TypeInfo* context) const {
    if (!type) throw Engine::ArgumentNullError("type");
    return Lookup(type->id(), context) != nullptr;
}

void Resolver::Unbind(const Engine::TypeInfo* type, const Engine::TypeInfo* context) {
    if (!type) throw Engine::ArgumentNullError("type");
    if (isFrozen()) throw Engine::InvalidOperationError("Bindings cannot be removed after resolving.");
    if (!context) {
        _global.Set(type->id(), nullptr);
    } else if (const Table* table = _contexts.Find(context->id())) {
        const_cast<Table*>(table)->Set(type->id(), nullptr);
    }
}

std::shared_ptr<void> Resolver::Cast(const ResolutionData& entry, const Slot& slot) {
    if (!entry.instance) return nullptr;
    return std::shared_ptr<void>(entry.instance, slot.path.Apply(entry.instance.get()));
}

std::string Resolver::StackText() const {
    std::string text;
    for (auto it = _resolveStack.rbegin(); it != _resolveStack.rend(); ++it)
        text += " <- " + (*it)->implType->fullName();
    return text;
}

const Resolver::Slot& Resolver::MakeProvider(const Engine::TypeInfo& providerType, const Engine::TypeInfo* context) {
    std::lock_guard lock(_lock);
    if (const Slot* made = Lookup(providerType.id(), context)) return *made;
    const Engine::TypeInfo& provided = *providerType.providedType();
    if (!Lookup(provided.id(), context)) throw NoBinding(provided, context);

    // The provider is a ready constant from the start; it goes straight
    // into the request's table, which the freeze does not cover.
    ResolutionData& entry = _entries.emplace_back();
    entry.implType = &providerType;
    entry.instance = providerType.MakeProvider([this, &provided, context] { return Get(&provided, context); });
    entry.resolved = true;
    entry.ready = true;
    entry.complete.store(true, std::memory_order_release);
    const Slot& slot = _slots.emplace_back(Slot{&entry, {}});
    (context ? ContextTable(*context) : _global).Set(providerType.id(), &slot);
    return slot;
}

std::shared_ptr<void> Resolver::Get(const Engine::TypeInfo* type, const Engine::TypeInfo* context) {
    if (!type) throw Engine::ArgumentNullError("type");
    Freeze();
    const Slot* slot = Lookup(type->id(), context);
    if (!slot) {
        if (!type->providedType()) throw NoBinding(*type, context);
        slot = &MakeProvider(*type, context);
    }
    if (slot->entry->complete.load(std::memory_order_acquire)) return Cast(*slot->entry, *slot);
    return Request(*slot);
}

std::shared_ptr<void> Resolver::Request(const Slot& slot) {
    ResolutionData& entry = *slot.entry;
    std::lock_guard lock(_lock);
    if (entry.ready) return Cast(entry, slot);
    const std::string& impl = entry.implType->fullName();
    if (entry.resolved) {
        if (entry.initializeError) throw ResolveException("Error initializing " + impl, entry.initializeError);
        throw ResolveException("Cyclic dependency detected while initializing " + impl + StackText());
    }
    for (const ResolutionData* onStack : _resolveStack)
        if (onStack == &entry)
            throw ResolveException("Cyclic dependency detected while resolving " + impl + StackText() + CycleAdvice);

    Resolution& resolution = *entry.resolution;
    _resolveStack.push_back(&entry);
    std::shared_ptr<void> object;
    try {
        object = resolution.Resolve();
    } catch (const ResolveException&) {
        _resolveStack.pop_back();
        throw;
    } catch (...) {
        _resolveStack.pop_back();
        throw ResolveException("Error resolving " + impl, std::current_exception());
    }
    _resolveStack.pop_back();

    entry.instance = std::move(object);
    entry.resolved = true;
    const bool selfResolving = resolution.selfResolving();
    entry.ready = !entry.instance || selfResolving;
    if (entry.instance) {
        try {
            resolution.Initialize(entry.instance);
        } catch (...) {
            std::exception_ptr failure = std::current_exception();
            bool passesThrough = false;
            try {
                throw;
            } catch (const ResolveException&) {
                passesThrough = true;
            } catch (...) {
            }
            if (selfResolving) {
                // Handed out half-initialised from now on, as it already was
                // to the requests its own initialisation made.
                entry.complete.store(true, std::memory_order_release);
            } else {
                entry.initializeError = failure;
            }
            if (passesThrough) throw;
            throw ResolveException("Error initializing " + impl, failure);
        }
    }
    entry.ready = true;
    entry.resolution = nullptr;
    entry.complete.store(true, std::memory_order_release);
    return Cast(entry, slot);
}

std::shared_ptr<void> Resolver::Invoke(void* instance, const Engine::MethodInfo* method, ParameterBehaviour behaviour) {
    if (!method) throw Engine::ArgumentNullError("method");
    Freeze();
    auto arguments = ResolveMethodParameterValues(method->parameters(), nullptr, behaviour, method->declaringType());
    return method->Invoke(instance, arguments);
}

std::shared_ptr<void> Resolver::Invoke(const Engine::MethodInfo* function, const Engine::TypeInfo* context,
                                       ParameterBehaviour behaviour) {
    if (!function) throw Engine::ArgumentNullError("method");
    Freeze();
    auto arguments = ResolveMethodParameterValues(function->parameters(), nullptr, behaviour, context);
    return function->Invoke(nullptr, arguments);
}

std::vector<std::shared_ptr<void>>
Resolver::ResolveMethodParameterValues(const std::vector<Engine::ParameterInfo>& parameters,
                                       const NamedValues* namedValues, ParameterBehaviour behaviour,
                                       const Engine::TypeInfo* context) {
    std::vector<std::shared_ptr<void>> values;
    values.reserve(parameters.size());
    for (const Engine::ParameterInfo& p : parameters)
        values.push_back(ResolveParameterValue(p, namedValues, behaviour, context));
    return values;
}

std::shared_ptr<void> Resolver::ResolveParameterValue(const Engine::ParameterInfo& parameter,
                                                      const NamedValues* namedValues, ParameterBehaviour behaviour,
                                                      const Engine::TypeInfo* context) {
    if (namedValues)
        for (const auto& [name, value] : *namedValues)
            if (name == parameter.name) {
                auto v = value->GetValue(*this, context);
                const Engine::TypeInfo& valueType = value->valueType();
                return &valueType == parameter.type ? v : valueType.CastTo(v, *parameter.type);
            }
    if (parameter.hasDefault) {
        if (behaviour == ParameterBehaviour::AlwaysUseDefault) return parameter.defaultValue;
        if (behaviour == ParameterBehaviour::ResolveIfBound && !Lookup(parameter.type->id(), context))
            return parameter.defaultValue;
    }
    return Get(parameter.type, context);
}

} // namespace Vellgate::Core::Injection
