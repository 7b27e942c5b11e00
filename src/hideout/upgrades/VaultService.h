#pragma once
// The player's vaults, and the one vault-hacking assignment ("VaultService")
// the assignment service registers at start-up. Least form: no vault is
// ever hacked, so it takes no hacker (CanAssign is false), keeps the
// hackers the save links to it, and added vaults are only counted; the
// vaults issue adds hacking, opening and the save record.

#include "hideout/IVaultOpeningAssignee.h"
#include "hideout/assignments/IAssignmentOf.h"
#include "hideout/upgrades/IVaultService.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout::Upgrades {

class VaultService final : public IVaultService, public Assignments::IAssignmentOf<IVaultOpeningAssignee> {
public:
    void AddVault(VaultType, std::string_view) override { ++_vaultsAdded; }
    Engine::EventView<> onActivatedVault() override { return _activated.view(); }
    Engine::EventView<> onOpenedVault() override { return _opened.view(); }
    int vaultsAdded() const { return _vaultsAdded; }

    const std::string& assignmentId() const override { return _assignmentId; }
    bool Loaded(std::span<IVaultOpeningAssignee* const>) override { return true; }
    bool CanAssign(IVaultOpeningAssignee&) override { return false; }
    bool CanUnassign(IVaultOpeningAssignee&) override { return true; }
    void Assigned(IVaultOpeningAssignee&) override {}
    void Unassigned(IVaultOpeningAssignee&) override {}

    static void Reflect(Engine::TypeBuilder<VaultService>& t);

private:
    const std::string _assignmentId = "VaultService";
    int _vaultsAdded = 0;
    Engine::Event<> _activated;
    Engine::Event<> _opened;
};

} // namespace Vellgate::Hideout::Upgrades
