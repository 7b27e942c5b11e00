#include "core/injection/MethodResolution.h"

#include "core/injection/Resolver.h"

namespace Vellgate::Core::Injection {

std::shared_ptr<void> InvokeFactory(Resolver& resolver, const Engine::MethodInfo& factory,
                                    const Engine::TypeInfo& implType) {
    return resolver.Invoke(&factory, &implType, ParameterBehaviour::AlwaysUseDefault);
}

} // namespace Vellgate::Core::Injection
