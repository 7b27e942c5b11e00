/*
 * Binds one resolution under further types, passing the stored contexts each time and returning
 * the same record so that calls can be chained.
 */
#include "core/injection/Bound.h"

#include "core/injection/Resolution.h"

namespace Vellgate::Core::Injection {

Bound& Bound::AndType(const Engine::TypeInfo& type) {
    _resolution->BindAs(type, _contexts);
    return *this;
}

Bound& Bound::AndOwnType() { return AndType(_resolution->implType()); }

Bound& Bound::AndImplementedInterfaces() {
    _resolution->BindImplementedInterfaces(_contexts);
    return *this;
}

} // namespace Vellgate::Core::Injection
