#include "economy/PurchaseData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void PurchaseData::Reflect(Engine::TypeBuilder<PurchaseData>& t) {
    t.Name("PurchaseData")
        .Field("_shieldForCoins", &PurchaseData::_shieldForCoins)
        .Field("_upgrades", &PurchaseData::_upgrades)
        .Field("_workshopUnlock", &PurchaseData::_workshopUnlock)
        .Field("_vaultHackingSlot", &PurchaseData::_vaultHackingSlot);
}

} // namespace Vellgate::Economy
