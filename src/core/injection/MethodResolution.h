#pragma once
// Makes the object by calling a factory; implType is the factory's declared
// result type (the TResult of std::shared_ptr<TResult>, or the returned
// value's type). The factory's parameters are filled by the container's
// parameter rule with AlwaysUseDefault and TResult as context, on every
// call.

#include "core/injection/ConfigurableResolution.h"

#include <memory>

namespace Vellgate::Core::Injection {

// The non-template part: calls the factory through the container.
std::shared_ptr<void> InvokeFactory(Resolver& resolver, const Engine::MethodInfo& factory,
                                    const Engine::TypeInfo& implType);

template <class TResult>
class MethodResolution final : public ConfigurableResolution<TResult, MethodResolution<TResult>> {
public:
    MethodResolution(Resolver* resolver, const Engine::TypeInfo* implType, Engine::MethodInfo factory)
        : ConfigurableResolution<TResult, MethodResolution<TResult>>(resolver, implType), _factory(std::move(factory)) {
    }

    const Engine::MethodInfo& factory() const noexcept { return _factory; }
    std::shared_ptr<void> Resolve() override { return InvokeFactory(this->resolver(), _factory, this->implType()); }

private:
    Engine::MethodInfo _factory;
};

} // namespace Vellgate::Core::Injection
