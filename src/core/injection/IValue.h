#pragma once
// A value supplied for a named constructor parameter or an initialised
// member: GetValue returns a pointer to an object of valueType() (null for
// a null value), computed in the context of the consumer it fills.

#include <memory>

namespace Engine {
class TypeInfo;
}

namespace Vellgate::Core::Injection {

class Resolver;

class IValue {
public:
    virtual ~IValue() = default;
    virtual const Engine::TypeInfo& valueType() const = 0;
    virtual std::shared_ptr<void> GetValue(Resolver& resolver, const Engine::TypeInfo* context) = 0;
};

} // namespace Vellgate::Core::Injection
