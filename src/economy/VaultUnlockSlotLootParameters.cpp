/*
 * Pays out the slot by setting a flag in the save's vault section, reached through one holder
 * shared by the whole class. InitializeType has to supply the save game's provider before the
 * first Payout, and ResetTypeForTests empties the holder again.
 */
#include "economy/VaultUnlockSlotLootParameters.h"

#include "core/injection/LazyService.h"
#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ChangeableVaultsSaveData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::Economy {

namespace {
// A function-local static, built on first use, so it does not depend on the initialization order
// of other source files.
Core::Injection::LazyService<Persistence::Save::ISaveGame>& Save() {
    static Core::Injection::LazyService<Persistence::Save::ISaveGame> save;
    return save;
}
} // namespace

std::optional<Loot> VaultUnlockSlotLootParameters::Payout(const Loot& loot, std::string_view) {
    Save().Get("VaultUnlockSlotLootParameters has no save game yet.").vaults().setHasBoughtAdditionalSlot(true);
    return loot;
}

void VaultUnlockSlotLootParameters::InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame) {
    // Assigns a whole new holder, so nothing of an earlier provider stays behind.
    Save() = {std::move(saveGame), nullptr};
}

void VaultUnlockSlotLootParameters::ResetTypeForTests() { Save() = {}; }

void VaultUnlockSlotLootParameters::Reflect(Engine::TypeBuilder<VaultUnlockSlotLootParameters>& t) {
    t.Name("VaultUnlockSlotLootParameters")
        .Base<LootParameters>()
        .Method("InitializeType", &VaultUnlockSlotLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
