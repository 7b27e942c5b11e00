/*
 * Finds the InitializeType function of each listed type by name and lets the resolver call it with
 * the providers it asks for.
 */
#include "app/root/TypeInitializer.h"

#include "app/root/InitializedTypeList.h"
#include "core/injection/Resolver.h"

#include <string>

namespace Vellgate::App::Root {

void TypeInitializer::InitializeAllTypesInAssembly(Core::Injection::Resolver& resolver,
                                                   const InitializedTypeList& types,
                                                   const std::function<void(std::string_view)>& checkpoint) {
    // The result is ignored, so types without a usable function are passed over silently.
    for (const Engine::TypeInfo* type : types.types())
        Initialize(resolver, *type);
    if (checkpoint) checkpoint("InitializeAllTypesInAssembly_" + types.moduleName());
}

bool TypeInitializer::Initialize(Core::Injection::Resolver& resolver, const Engine::TypeInfo& type) {
    const std::vector<const Engine::MethodInfo*> found = type.FindMethods("InitializeType", true);
    if (found.empty()) return false;
    // Only the first match is considered; further overloads are not tried.
    const Engine::MethodInfo* method = found.front();
    if (method->parameters().empty()) return false;
    // The parameters are all checked before the call, so one that is no provider rules the
    // function out.
    for (const Engine::ParameterInfo& parameter : method->parameters())
        if (!parameter.type || !parameter.type->providedType()) return false;
    resolver.Invoke(nullptr, method, Core::Injection::ParameterBehaviour::AlwaysResolve);
    return true;
}

} // namespace Vellgate::App::Root
