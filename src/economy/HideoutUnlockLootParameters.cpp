/*
 * Supplies the hideout's unlock asset as what this room reward unlocks, and registers it for
 * reflection.
 */
#include "economy/HideoutUnlockLootParameters.h"

#include "economy/UnlockAsset.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

// Null while no asset is set; the conversion to IUnlock needs UnlockAsset's full definition.
IUnlock* HideoutUnlockLootParameters::unlockable() const { return _hideoutUnlock; }

void HideoutUnlockLootParameters::Reflect(Engine::TypeBuilder<HideoutUnlockLootParameters>& t) {
    t.Name("HideoutUnlockLootParameters")
        .Base<RoomUnlockLootParameters>()
        .Field("_hideoutUnlock", &HideoutUnlockLootParameters::_hideoutUnlock);
}

} // namespace Vellgate::Economy
