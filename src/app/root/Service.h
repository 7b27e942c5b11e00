#pragma once
// The static service locator: any code can ask for the bound instance of a
// service type without being made by the container. It forwards to the
// installed IServiceResolver (the composition root installs one over its
// container at the end of start-up) and caches nothing; ServiceHandle<T>
// is the caching handle.
//
// Get may be called from any thread. A request before a backend is
// installed is a programming error and throws InvalidOperationError "No
// service resolver is installed."; what the backend throws (the container's
// ResolveException) reaches the caller.

#include "app/root/IServiceResolver.h"

#include <memory>

namespace Vellgate::App::Root {

class Service {
public:
    Service() = delete;

    // Installs the backend, replacing any earlier one (which stays alive
    // for the life of the process: another thread may be using it).
    static void SetServiceResolver(std::shared_ptr<IServiceResolver> resolver);
    static std::shared_ptr<void> Get(const Engine::TypeInfo& type);
    template <class T>
    static std::shared_ptr<T> Get() {
        return std::static_pointer_cast<T>(Get(Engine::TypeRegistry::Default().Get<T>()));
    }

    // Tests only: uninstalls the backend.
    static void ResetForTests();
};

} // namespace Vellgate::App::Root
