#pragma once
// The vault room's extra hacking slot: paying it out marks the slot as
// bought in the save's vault section (once bought it stays bought; a second
// payout changes nothing) and returns the loot. Like every payout it is in
// memory until the save game's next save.

#include "economy/LootParameters.h"

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Economy {

class VaultUnlockSlotLootParameters final : public LootParameters {
public:
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<VaultUnlockSlotLootParameters>& t);
};

} // namespace Vellgate::Economy
