#pragma once
// One parameter of a registered constructor or method: its name, the type a
// caller supplies (references, std::shared_ptr and raw pointers stripped:
// a parameter ISaveGame& has type ISaveGame), how the argument is passed on,
// and the declared default value, if any.

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class TypeInfo;

enum class ParameterPassing {
    Value,     // T or const T&: copied from the argument; a null argument is an error
    Reference, // T&: bound to the argument; a null argument is an error
    Shared,    // std::shared_ptr<T>: shares the argument; null passes as null
    Pointer,   // T*: the argument's address; null passes as null
};

struct ParameterInfo {
    std::string name;
    const TypeInfo* type = nullptr;
    ParameterPassing passing = ParameterPassing::Value;
    bool hasDefault = false;
    // A T holding the default; set exactly when hasDefault.
    std::shared_ptr<void> defaultValue;
};

namespace Detail {
// Checks an argument list against the parameters before a thunk unboxes it
// unchecked: ArgumentError for a wrong count, ArgumentNullError naming the
// parameter for a null argument that a value or reference cannot take.
void CheckArguments(const std::vector<ParameterInfo>& parameters, std::span<const std::shared_ptr<void>> args);
} // namespace Detail

} // namespace Engine
