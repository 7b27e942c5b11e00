#pragma once
// The vault screen's row of robot slots. Each refresh lays the cells out in
// slot order: while the extra slot is not bought the last cell offers it;
// the vault's available slots show their robot (with its strength in the
// vault's current calculation) or an add prompt, greyed and untappable
// while no vault is chosen or active; the rest are locked with the room
// level that opens them (for i + 1 slots, or i once the extra slot is
// bought, as the bought slot comes on top of the room's).
//
// A tap on a robot or an empty slot opens the vault assignee chooser
// (vaultAssigneeSelectionPopup) for that slot, or, when no robot could join
// and the slot and the vault have none, the crew-busy popup
// ("VaultCrewBusyHeader"/"VaultCrewBusyDescription", robots' header). The
// choice replaces the slot's robot (choosing none empties it; choosing the
// one already there changes nothing). A locked cell opens the room's
// upgrade popup; the purchase cell opens the unlock-slot popup for the
// vault-hacking slot purchase ("NewSlot"/"NewVaultSlotDescription"), whose
// success pays the slot reward once ("VaultScreenAssigneeDisplay"). While
// the vault's robot introduction runs, taps on the cells do nothing.

#include "economy/Loot.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class PurchaseData;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::Hideout {
class IVaultOpeningAssignee;
class VaultRoom;
} // namespace Vellgate::Hideout
namespace Vellgate::Hideout::Assignments {
class AssignmentService;
}
namespace Vellgate::Hideout::Vaults {
class VaultService;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class HideoutRoomScreen;
class IUISystem;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Vaults {

class VaultScreenAssigneeDisplayCell;
class VaultScreenOnboarding;

class VaultScreenAssigneeDisplay : public Engine::Behaviour {
public:
    static constexpr const char* PayoutSource = "VaultScreenAssigneeDisplay";
    static constexpr const char* NewSlotKey = "NewSlot";
    static constexpr const char* NewSlotDescriptionKey = "NewVaultSlotDescription";
    static constexpr const char* CrewBusyHeaderKey = "VaultCrewBusyHeader";
    static constexpr const char* CrewBusyDescriptionKey = "VaultCrewBusyDescription";

    VaultScreenAssigneeDisplay() = default;
    VaultScreenAssigneeDisplay(const VaultScreenAssigneeDisplay& other);

    // Designer data.
    std::vector<VaultScreenAssigneeDisplayCell*> _cells;
    Economy::Loot _slotUnlockLoot;
    VaultScreenOnboarding* _vaultOnboarding = nullptr;

    void Setup(Hideout::Assignments::AssignmentService* assignmentService, Hideout::Vaults::VaultService* vaultService,
               Core::IUISystem* uiSystem, const Localization::IStrings* strings,
               const Economy::PurchaseData* purchaseData, Core::HideoutRoomScreen* vaultScreen, Economy::Wallet* wallet,
               Hideout::VaultRoom* vaultRoom);
    void Refresh(bool hasSelectedVault);
    void UnassignAllAssignees();
    const std::vector<VaultScreenAssigneeDisplayCell*>& cells() const { return _cells; }

    void OnCellPressed(int index);
    void OnSelected(Hideout::IVaultOpeningAssignee* assignee);
    bool AreAllBotsBusy() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultScreenAssigneeDisplay>& t);

private:
    void ShowAssigneeSelectionPopup(int cell);
    void ShowUnlockSlotPopup();

    Hideout::Assignments::AssignmentService* _assignmentService = nullptr;
    Hideout::Vaults::VaultService* _vaultService = nullptr;
    Core::IUISystem* _uiSystem = nullptr;
    const Economy::PurchaseData* _purchaseData = nullptr;
    Core::HideoutRoomScreen* _vaultScreen = nullptr;
    Economy::Wallet* _wallet = nullptr;
    Hideout::VaultRoom* _vaultRoom = nullptr;
    int _selectingForSlot = 0;
    bool _hasSelectedVault = false;
    Hideout::IVaultOpeningAssignee* _assignee = nullptr;
};

} // namespace Vellgate::UI::Menu::Vaults
