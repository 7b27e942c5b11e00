#pragma once
// The backend of the service locator: returns the single instance bound for
// a type (as a pointer to that type). Get<T> is the typed form.

#include "engine/reflect/TypeBuilder.h"

#include <memory>

namespace Vellgate::App::Root {

class IServiceResolver {
public:
    virtual ~IServiceResolver() = default;
    virtual std::shared_ptr<void> Get(const Engine::TypeInfo& type) = 0;

    template <class T>
    std::shared_ptr<T> Get() {
        return std::static_pointer_cast<T>(Get(Engine::TypeRegistry::Default().Get<T>()));
    }
};

} // namespace Vellgate::App::Root
