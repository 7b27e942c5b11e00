#pragma once
// A public constructor of a registered type, as the container sees it.
// Invoke takes one argument per parameter, each a pointer to a value of the
// parameter's type (see ParameterInfo) type-erased as std::shared_ptr<void>,
// and returns the new object as std::shared_ptr<void> pointing at the
// declaring type. Fails with ArgumentError when the argument count is wrong,
// ArgumentNullError (naming the parameter) for a null argument to a value or
// reference parameter; whatever the constructor throws passes through.

#include "engine/reflect/ParameterInfo.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class ConstructorInfo {
public:
    using Thunk = std::function<std::shared_ptr<void>(std::span<const std::shared_ptr<void>>)>;

    ConstructorInfo(const TypeInfo& declaringType, std::vector<ParameterInfo> parameters, Thunk thunk);

    const TypeInfo& declaringType() const noexcept { return *_declaringType; }
    const std::vector<ParameterInfo>& parameters() const noexcept { return _parameters; }

    std::shared_ptr<void> Invoke(std::span<const std::shared_ptr<void>> args) const;

private:
    const TypeInfo* _declaringType;
    std::vector<ParameterInfo> _parameters;
    Thunk _thunk;
};

} // namespace Engine
