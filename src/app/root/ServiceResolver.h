#pragma once
// The locator's backend over the composition root's container: Get is the
// container's Get without injection context.

#include "app/root/IServiceResolver.h"

namespace Vellgate::Core::Injection {
class Resolver;
}

namespace Vellgate::App::Root {

class ServiceResolver final : public IServiceResolver {
public:
    explicit ServiceResolver(Core::Injection::Resolver& resolver) : _resolver(&resolver) {}
    std::shared_ptr<void> Get(const Engine::TypeInfo& type) override;

private:
    Core::Injection::Resolver* _resolver;
};

} // namespace Vellgate::App::Root
