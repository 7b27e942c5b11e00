#pragma once
// The service that one class's InitializeType gave (a static per TOwner, as
// the classes the container does not make keep theirs): Set stores the
// provider, Current asks it each time (null without one), Get resolves it
// once and keeps the instance. Set with an empty provider is the reset the
// tests use.

#include "core/injection/LazyService.h"
#include "engine/reflect/Provider.h"

#include <memory>
#include <utility>

namespace Vellgate::Crew {

template <class TOwner, class TService>
class TypeServiceOf {
public:
    static void Set(Engine::Provider<TService> provider) { State() = {std::move(provider), nullptr}; }
    static std::shared_ptr<TService> Current() {
        const auto& provider = State().provider;
        return provider ? provider() : nullptr;
    }
    // Null without a provider.
    static TService* Get() { return State().TryGet(); }

private:
    static Core::Injection::LazyService<TService>& State() {
        static Core::Injection::LazyService<TService> stored;
        return stored;
    }
};

} // namespace Vellgate::Crew
