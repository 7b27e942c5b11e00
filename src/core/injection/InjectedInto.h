#pragma once
// Chain record of WhenInjectedInto: collects the consumer types (contexts)
// for which the next Resolves binds. Contexts match exact types only: a
// subclass of a context is not served by its bindings.

#include "core/injection/Bound.h"

#include <vector>

namespace Vellgate::Core::Injection {

class InjectedInto {
public:
    InjectedInto(Resolution& resolution, Engine::TypeRegistry& registry)
        : _resolution(&resolution), _registry(&registry) {}

    template <class T>
    InjectedInto& Or() {
        _contexts.push_back(&_registry->Get<T>());
        return *this;
    }
    template <class T>
    Bound Resolves() {
        return ResolvesType(_registry->Get<T>());
    }
    Bound ResolvesType(const Engine::TypeInfo& type);

private:
    Resolution* _resolution;
    Engine::TypeRegistry* _registry;
    std::vector<const Engine::TypeInfo*> _contexts;
};

} // namespace Vellgate::Core::Injection
