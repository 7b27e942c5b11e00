#include "core/injection/InjectedInto.h"

#include "core/injection/Resolution.h"

namespace Vellgate::Core::Injection {

Bound InjectedInto::ResolvesType(const Engine::TypeInfo& type) {
    _resolution->BindAs(type, _contexts);
    return Bound(*_resolution, *_registry, _contexts);
}

} // namespace Vellgate::Core::Injection
