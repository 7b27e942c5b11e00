#pragma once
// A named value that is always the same object. valueType is the static
// type the value was declared with, not its runtime type.

#include "core/injection/IValue.h"

#include <memory>

namespace Vellgate::Core::Injection {

class ConstantValue final : public IValue {
public:
    ConstantValue(std::shared_ptr<void> value, const Engine::TypeInfo& valueType)
        : _value(std::move(value)), _valueType(&valueType) {}

    const Engine::TypeInfo& valueType() const override { return *_valueType; }
    std::shared_ptr<void> GetValue(Resolver&, const Engine::TypeInfo*) override { return _value; }

private:
    std::shared_ptr<void> _value;
    const Engine::TypeInfo* _valueType;
};

} // namespace Vellgate::Core::Injection
