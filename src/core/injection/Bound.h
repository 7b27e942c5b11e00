#pragma once
// Chain record after a resolution has been bound: binds it under more
// types in the same contexts (none: globally). Every binding of one
// resolution shares one entry and therefore one object.

#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace Vellgate::Core::Injection {

class Resolution;

class Bound {
public:
    Bound(Resolution& resolution, Engine::TypeRegistry& registry, std::vector<const Engine::TypeInfo*> contexts)
        : _resolution(&resolution), _registry(&registry), _contexts(std::move(contexts)) {}

    template <class T>
    Bound& And() {
        return AndType(_registry->Get<T>());
    }
    Bound& AndOwnType();
    Bound& AndImplementedInterfaces();
    Bound& AndType(const Engine::TypeInfo& type);

    Resolution& resolution() const noexcept { return *_resolution; }
    const std::vector<const Engine::TypeInfo*>& contexts() const noexcept { return _contexts; }

private:
    Resolution* _resolution;
    Engine::TypeRegistry* _registry;
    std::vector<const Engine::TypeInfo*> _contexts;
};

} // namespace Vellgate::Core::Injection
