#include "core/injection/MethodValue.h"

#include "core/injection/Resolver.h"

namespace Vellgate::Core::Injection {

MethodValue::MethodValue(Engine::MethodInfo function, ParameterBehaviour behaviour)
    : _function(std::move(function)), _behaviour(behaviour) {
    if (!_function.returnType()) throw Engine::ArgumentError("The function of a value must return it.", "function");
}

std::shared_ptr<void> MethodValue::GetValue(Resolver& resolver, const Engine::TypeInfo* context) {
    std::vector<std::shared_ptr<void>> arguments;
    {
        std::lock_guard lock(_mutex);
        if (!_filled) {
            _arguments = resolver.ResolveMethodParameterValues(_function.parameters(), nullptr, _behaviour, context);
            _filled = true;
        }
        arguments = _arguments;
    }
    return _function.Invoke(nullptr, arguments);
}

} // namespace Vellgate::Core::Injection
