/*
 * Passes the locator's requests to the container, held unowned: it must outlive this object.
 */
#include "app/root/ServiceResolver.h"

#include "core/injection/Resolver.h"

namespace Vellgate::App::Root {

std::shared_ptr<void> ServiceResolver::Get(const Engine::TypeInfo& type) { return _resolver->Get(&type, nullptr); }

} // namespace Vellgate::App::Root
