/*
 * Registers one adjustment's type and value; a new record starts as Keep with value 0.
 */
#include "online/WeightAdjustment.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void WeightAdjustment::Reflect(Engine::TypeBuilder<WeightAdjustment>& t) {
    t.Name("WeightAdjustment").Field("type", &WeightAdjustment::type).Field("value", &WeightAdjustment::value);
}

} // namespace Vellgate::Online
