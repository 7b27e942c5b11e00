#pragma once
// The player's vaults as the rest of the game reaches them: a finished run
// and vault rewards add to them, daily goals listen to activation and
// opening, the reminders and the vault room read the vault being hacked.
// Vaults::VaultService is the one implementation (its own type carries
// the rest: counts, activation, opening, slots).

#include "engine/base/Event.h"
#include "hideout/upgrades/VaultType.h"

#include <string_view>

namespace Vellgate::Hideout::Upgrades {

class IVault;

class IVaultService {
public:
    virtual ~IVaultService() = default;
    virtual void AddVault(VaultType type, std::string_view source) = 0;
    // Raised when hacking of a vault is started.
    virtual Engine::EventView<> onActivatedVault() = 0;
    // Raised when the active vault is opened (after its loot is paid).
    virtual Engine::EventView<> onOpenedVault() = 0;
    // The vault being hacked, or null.
    virtual IVault* CurrentActiveVault() const { return nullptr; }
    // Brings the vault being hacked up to now; null when there is none.
    virtual IVault* ProcessActiveVault() { return CurrentActiveVault(); }
    // A vault is being hacked and its estimated time to unlock is 0 s or less.
    virtual bool IsVaultReadyToOpen() const { return false; }
    // How many vaults of the type the player owns (none without a save).
    virtual int GetVaultCount(VaultType type) const {
        (void)type;
        return 0;
    }
};

} // namespace Vellgate::Hideout::Upgrades
