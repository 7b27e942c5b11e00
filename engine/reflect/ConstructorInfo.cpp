/*
 * Checks the arguments against the declared parameters before the thunk runs, so the thunk sees
 * only lists that passed. The declaring type is kept by address and must outlive this object.
 */
#include "engine/reflect/ConstructorInfo.h"

namespace Engine {

ConstructorInfo::ConstructorInfo(const TypeInfo& declaringType, std::vector<ParameterInfo> parameters, Thunk thunk)
    : _declaringType(&declaringType), _parameters(std::move(parameters)), _thunk(std::move(thunk)) {}

std::shared_ptr<void> ConstructorInfo::Invoke(std::span<const std::shared_ptr<void>> args) const {
    Detail::CheckArguments(_parameters, args);
    return _thunk(args);
}

} // namespace Engine
