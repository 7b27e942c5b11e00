#include "engine/reflect/ParameterInfo.h"

#include "engine/base/Errors.h"

#include <string>

namespace Engine {

// Shared with MethodInfo: the thunks unbox without checks, so every
// argument is checked here once.
void Detail::CheckArguments(const std::vector<ParameterInfo>& parameters, std::span<const std::shared_ptr<void>> args) {
    if (args.size() != parameters.size())
        throw ArgumentError("Expected " + std::to_string(parameters.size()) + " arguments, got " +
                                std::to_string(args.size()) + ".",
                            "args");
    for (std::size_t i = 0; i < args.size(); ++i) {
        const ParameterInfo& p = parameters[i];
        if (!args[i] && (p.passing == ParameterPassing::Value || p.passing == ParameterPassing::Reference))
            throw ArgumentNullError(p.name);
    }
}

} // namespace Engine
