/*
 * Binds both halves of the pair as plain fields, so no constructor has to be registered for
 * reading one back.
 */
#include "persistence/save/CurrencyPickup.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void CurrencyPickup::Reflect(Engine::TypeBuilder<CurrencyPickup>& t) {
    t.Name("CurrencyPickup").Field("Item1", &CurrencyPickup::Item1).Field("Item2", &CurrencyPickup::Item2);
}

} // namespace Vellgate::Persistence::Save
