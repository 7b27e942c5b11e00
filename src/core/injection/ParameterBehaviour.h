#pragma once
// How the container fills a parameter that declares a default value; a
// parameter without one is always resolved.

namespace Vellgate::Core::Injection {

enum class ParameterBehaviour {
    AlwaysUseDefault = 0, // takes its default value
    AlwaysResolve = 1,    // is resolved like any other parameter
    ResolveIfBound = 2,   // resolved when its type has a binding in the context or globally, else the default
};

} // namespace Vellgate::Core::Injection
