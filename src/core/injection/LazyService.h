#pragma once
// A class-wide service of a class the container does not make (a reward
// kind, a crew character): the provider the composition root hands over
// (InitializeType), resolved on first use and then kept.
//
// Fails: asked (Get) before a provider was given, InvalidOperationError
// naming what is missing; TryGet answers null instead.

#include "engine/base/Errors.h"
#include "engine/reflect/Provider.h"

#include <memory>
#include <string>

namespace Vellgate::Core::Injection {

template <class T>
struct LazyService {
    Engine::Provider<T> provider;
    std::shared_ptr<T> instance;

    // Throws as Get would, resolving nothing.
    void Check(const char* missing) const {
        if (!instance && !provider) throw Engine::InvalidOperationError(std::string(missing));
    }
    T& Get(const char* missing) {
        if (!instance) {
            if (!provider) throw Engine::InvalidOperationError(std::string(missing));
            instance = provider();
        }
        return *instance;
    }
    // Null without a provider.
    T* TryGet() {
        if (!instance && provider) instance = provider();
        return instance.get();
    }
};

} // namespace Vellgate::Core::Injection
