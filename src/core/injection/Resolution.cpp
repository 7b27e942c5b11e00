#include "core/injection/Resolution.h"

#include "core/injection/Initializer.h"
#include "core/injection/Resolver.h"

namespace Vellgate::Core::Injection {

Resolution::Resolution(Resolver* resolver, const Engine::TypeInfo* implType)
    : _resolver(resolver), _implType(implType) {
    if (!implType) throw Engine::ArgumentNullError("implType");
    if (!resolver) throw Engine::ArgumentNullError("resolver");
}

Resolution::~Resolution() = default;

Engine::TypeRegistry& Resolution::registry() const noexcept { return _resolver->registry(); }

bool Resolution::selfResolving() const { return !_initializer || _initializer->allowSelfResolve(); }

void Resolution::Initialize(const std::shared_ptr<void>& instance) {
    if (_initializer) _initializer->Run(instance, *_implType);
}

Bound Resolution::ResolvesType(const Engine::TypeInfo& type) {
    BindAs(type, {});
    return Bound(*this, registry(), {});
}

Bound Resolution::ResolvesOwnType() { return ResolvesType(*_implType); }

Bound Resolution::ResolvesImplementedInterfaces() {
    BindImplementedInterfaces({});
    return Bound(*this, registry(), {});
}

void Resolution::BindAs(const Engine::TypeInfo& type, const std::vector<const Engine::TypeInfo*>& contexts) {
    _resolver->AddResolution(this, &type, contexts);
}

void Resolution::BindImplementedInterfaces(const std::vector<const Engine::TypeInfo*>& contexts) {
    for (const Engine::TypeInfo* i : _implType->Interfaces())
        BindAs(*i, contexts);
}

void Resolution::SetInitializer(Initializer& initializer) {
    if (_initializer && _initializer != &initializer) throw Engine::InvalidOperationError("Initializer already set");
    _initializer = &initializer;
}

void Resolution::CheckNotBound() const {
    if (_isBound) throw Engine::InvalidOperationError("Modification of resolution is not allowed after binding.");
}

std::shared_ptr<void> Resolution::CreateAs(const Engine::TypeInfo& target) {
    std::shared_ptr<void> object = Resolve();
    if (object) Initialize(object);
    return _implType->CastTo(object, target);
}

} // namespace Vellgate::Core::Injection
