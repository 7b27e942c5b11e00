#pragma once
// Hands out a given object. implType is the runtime type of the constant
// when that is a registered type derived from T, else T (also for null).

#include "core/injection/ConfigurableResolution.h"

#include <memory>

namespace Vellgate::Core::Injection {

template <class T>
class ConstantResolution final : public ConfigurableResolution<T, ConstantResolution<T>> {
public:
    // value points at an object of implType.
    ConstantResolution(Resolver* resolver, const Engine::TypeInfo* implType, std::shared_ptr<void> value)
        : ConfigurableResolution<T, ConstantResolution<T>>(resolver, implType), _value(std::move(value)) {}

    std::shared_ptr<void> Resolve() override { return _value; }

private:
    std::shared_ptr<void> _value;
};

} // namespace Vellgate::Core::Injection
