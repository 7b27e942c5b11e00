#pragma once
// Hands the classes that the container does not make (scene components,
// data assets, records) their service providers: for each type, the public
// static function InitializeType that the type itself registered is called
// once, every parameter being the container's provider of one service for
// that type as context. A function without parameters, or with any
// parameter that is not a provider, is not called; an inherited one does
// not count (registration is per type). Runs after all bindings and
// before the service locator is installed, once per process.
//
// Fails: a provider whose service cannot be resolved for its class ends
// the pass with the container's ResolveException; the types before it keep
// their providers.

#include <functional>
#include <string_view>

namespace Engine {
class TypeInfo;
}

namespace Vellgate::Core::Injection {
class Resolver;
}

namespace Vellgate::App::Root {

class InitializedTypeList;

class TypeInitializer {
public:
    TypeInitializer() = delete;

    // Calls Initialize for every type of the list in order, then reports
    // the checkpoint "InitializeAllTypesInAssembly_" + the list's module
    // name through `checkpoint` (may be empty).
    static void InitializeAllTypesInAssembly(Core::Injection::Resolver& resolver, const InitializedTypeList& types,
                                             const std::function<void(std::string_view)>& checkpoint = {});
    // True when the type's InitializeType was called.
    static bool Initialize(Core::Injection::Resolver& resolver, const Engine::TypeInfo& type);
};

} // namespace Vellgate::App::Root
