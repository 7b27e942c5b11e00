#pragma once
// The player's vaults as a finished run adds to them and daily goals
// listen to them, and the vault being hacked (none by default). Least
// form: the vaults issue adds hacking and opening.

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
};

} // namespace Vellgate::Hideout::Upgrades
