#pragma once
// The player's vaults as a finished run adds to them. Least form: the
// vaults issue adds hacking and opening.

#include "hideout/upgrades/VaultType.h"

#include <string_view>

namespace Vellgate::Hideout::Upgrades {

class IVaultService {
public:
    virtual ~IVaultService() = default;
    virtual void AddVault(VaultType type, std::string_view source) = 0;
};

} // namespace Vellgate::Hideout::Upgrades
