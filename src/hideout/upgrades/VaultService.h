#pragma once
// The player's vaults. Least form: no vault is ever hacked and added
// vaults are only counted; the vaults issue adds hacking, opening and the
// save record, and binds it for IVaultService.

#include "hideout/upgrades/IVaultService.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout::Upgrades {

class VaultService final : public IVaultService {
public:
    void AddVault(VaultType, std::string_view) override { ++_vaultsAdded; }
    Engine::EventView<> onActivatedVault() override { return _activated.view(); }
    Engine::EventView<> onOpenedVault() override { return _opened.view(); }
    int vaultsAdded() const { return _vaultsAdded; }

    static void Reflect(Engine::TypeBuilder<VaultService>& t);

private:
    int _vaultsAdded = 0;
    Engine::Event<> _activated;
    Engine::Event<> _opened;
};

} // namespace Vellgate::Hideout::Upgrades
