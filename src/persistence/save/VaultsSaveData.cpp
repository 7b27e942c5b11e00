/*
 * Registers the vault state field by field, pairing a literal name with a member pointer, so that
 * generic engine code can reach the members without knowing the struct.
 */
#include "persistence/save/VaultsSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

// A member added to the struct has to be added here as well, or the type builder never learns of
// it. The names are plain strings that the compiler does not check against the members, unlike the
// pointers beside them.
void VaultsSaveData::Reflect(Engine::TypeBuilder<VaultsSaveData>& t) {
    t.Name("VaultsSaveData")
        .Field("additionalSlotPurchased", &VaultsSaveData::additionalSlotPurchased)
        .Field("firstRobotUnlockUnseen", &VaultsSaveData::firstRobotUnlockUnseen)
        .Field("roomHackingBoostStartTime", &VaultsSaveData::roomHackingBoostStartTime)
        .Field("roomHackingBoostDuration", &VaultsSaveData::roomHackingBoostDuration)
        .Field("clickHackingBoostStartTime", &VaultsSaveData::clickHackingBoostStartTime)
        .Field("clickHackingBoostDuration", &VaultsSaveData::clickHackingBoostDuration)
        .Field("ownedVaults", &VaultsSaveData::ownedVaults)
        .Field("previouslyOwnedVaults", &VaultsSaveData::previouslyOwnedVaults)
        .Field("hasBoughtAdditionalSlot", &VaultsSaveData::hasBoughtAdditionalSlot)
        .Field("assigneeSlotIndeces", &VaultsSaveData::assigneeSlotIndeces)
        .Field("activeVault", &VaultsSaveData::activeVault)
        .Field("activeVaultStateLastChanged", &VaultsSaveData::activeVaultStateLastChanged)
        .Field("hasPickedUpFirstVault", &VaultsSaveData::hasPickedUpFirstVault);
}

} // namespace Vellgate::Persistence::Save
