#pragma once
// The constructor choice of a type resolution: the valid constructors, most
// parameters first (registration order among equal counts), narrowed by
// every named value, and the named values themselves.
//
// Failures (ArgumentError): a value without a name that fits no parameter:
// "<type> does not have any constructors with the specified combination of
// parameters."; a second value for a name: "Value for parameter already
// defined"; no constructor left: "<type> does not have a public constructor
// taking parameters with the specified names and types.".

#include "core/injection/IValue.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class ConstructorInfo;
}

namespace Vellgate::Core::Injection {

using NamedValues = std::vector<std::pair<std::string, std::shared_ptr<IValue>>>;

class ConstructorSelection {
public:
    explicit ConstructorSelection(const Engine::TypeInfo& implType);

    const std::vector<const Engine::ConstructorInfo*>& validConstructors() const;
    const NamedValues& namedValues() const noexcept { return _namedValues; }

    void AddConstructorParameter(std::optional<std::string> name, std::shared_ptr<IValue> value);
    // The object: the first valid constructor called with its parameters
    // filled by the container (named values, AlwaysUseDefault, implType as
    // context); a plain value type without constructors is made as zero.
    std::shared_ptr<void> Resolve(Resolver& resolver) const;

private:
    const Engine::TypeInfo* _implType;
    mutable bool _sorted = false;
    mutable std::vector<const Engine::ConstructorInfo*> _valid;
    NamedValues _namedValues;
};

} // namespace Vellgate::Core::Injection
