/*
 * Decides whether research tokens may be paid by asking the room unlock reward they refer to, and
 * registers that reference as a field.
 */
#include "economy/ResearchTokenParameters.h"

#include "economy/RoomUnlockLootParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

// The null test comes first, so a missing reward answers false instead of being dereferenced.
bool ResearchTokenParameters::allowedToPayout() const {
    return _researchRoomUnlockLootParameters && _researchRoomUnlockLootParameters->IsUnlocked();
}

void ResearchTokenParameters::Reflect(Engine::TypeBuilder<ResearchTokenParameters>& t) {
    t.Name("ResearchTokenParameters")
        .Base<CurrencyParameters>()
        .Implements<IConditionalLoot>()
        .Field("_researchRoomUnlockLootParameters", &ResearchTokenParameters::_researchRoomUnlockLootParameters);
}

} // namespace Vellgate::Economy
