/*
 * Checks a call's instance and arguments, then hands them to the stored thunk and returns its
 * boxed result.
 */
#include "engine/reflect/MethodInfo.h"

#include "engine/base/Errors.h"

namespace Engine {

MethodInfo::MethodInfo(std::string name, const TypeInfo* declaringType, bool isStatic,
                       std::vector<ParameterInfo> parameters, const TypeInfo* returnType, Thunk thunk)
    : _name(std::move(name)), _declaringType(declaringType), _isStatic(isStatic), _parameters(std::move(parameters)),
      _returnType(returnType), _thunk(std::move(thunk)) {}

std::shared_ptr<void> MethodInfo::Invoke(void* instance, std::span<const std::shared_ptr<void>> args) const {
    // Tested before the arguments, so a call that is wrong in both ways reports the instance.
    if (!_isStatic && !instance) throw ArgumentNullError("instance");
    Detail::CheckArguments(_parameters, args);
    return _thunk(instance, args);
}

} // namespace Engine
