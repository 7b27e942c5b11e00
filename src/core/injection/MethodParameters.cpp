#include "core/injection/MethodParameters.h"

#include "core/injection/Resolver.h"

namespace Vellgate::Core::Injection {

std::vector<std::shared_ptr<void>> MethodParameters::Arguments(Resolver& resolver, const Engine::TypeInfo* context) {
    std::lock_guard lock(_mutex);
    if (!_filled) {
        const auto& parameters = _method.parameters();
        std::vector<std::shared_ptr<void>> arguments(parameters.size());
        for (std::size_t i = _firstTakesInstance ? 1 : 0; i < parameters.size(); ++i)
            arguments[i] = resolver.Get(parameters[i].type, context);
        _arguments = std::move(arguments);
        _filled = true;
    }
    return _arguments;
}

} // namespace Vellgate::Core::Injection
