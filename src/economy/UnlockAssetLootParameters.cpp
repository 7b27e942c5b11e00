/*
 * Supplies the asset to reward through the unlockable() override.
 */
#include "economy/UnlockAssetLootParameters.h"

#include "economy/UnlockAsset.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

// Converting to IUnlock needs the full UnlockAsset type, which the header only declares. An unset
// asset gives null.
IUnlock* UnlockAssetLootParameters::unlockable() const { return _unlockAsset; }

void UnlockAssetLootParameters::Reflect(Engine::TypeBuilder<UnlockAssetLootParameters>& t) {
    t.Name("UnlockAssetLootParameters")
        .Base<UnlockableLootParameters>()
        .Field("_unlockAsset", &UnlockAssetLootParameters::_unlockAsset);
}

} // namespace Vellgate::Economy
