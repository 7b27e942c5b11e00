/*
 * Turns the vault service's state into cell modes, and taps on the cells into popups. Setup must
 * come first, since it stores the services and wires the cells' taps to OnCellPressed. Refresh
 * then reads the vault anew and shows the cells. A tap branches on the mode its cell last showed,
 * and the popups report back through OnSelected or the purchase callback, which both end in
 * another Refresh. The slot being chosen for and the last hasSelectedVault value are kept between
 * these steps.
 */
#include "ui/menu/vaults/VaultScreenAssigneeDisplay.h"

#include "economy/PurchaseData.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "hideout/IVaultOpeningAssignee.h"
#include "hideout/VaultRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/vaults/VaultService.h"
#include "localization/IStrings.h"
#include "ui/core/HideoutRoomScreen.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/missions/CrewBusyPopup.h"
#include "ui/menu/vaults/UnlockSlotPopup.h"
#include "ui/menu/vaults/VaultAssigneeSelectionPopup.h"
#include "ui/menu/vaults/VaultScreenAssigneeDisplayCell.h"
#include "ui/menu/vaults/VaultScreenOnboarding.h"

#include <algorithm>

namespace Vellgate::UI::Menu::Vaults {

using Mode = VaultScreenAssigneeDisplayCell::DisplayMode;

namespace {

// The first entry of the slot's price list counts as the price. Missing purchase data or an empty
// list gives a default CurrencyItem, so front() is not called on an empty list.
Economy::CurrencyItem SlotPriceOf(const Economy::PurchaseData* purchaseData) {
    if (!purchaseData || purchaseData->vaultHackingSlot().price().empty()) return {};
    return purchaseData->vaultHackingSlot().price().front();
}

} // namespace

// Copies just the fields that Reflect registers. Services, chosen slot and selection flag start at
// their defaults, so a copy needs its own Setup before Refresh or a tap has any effect.
VaultScreenAssigneeDisplay::VaultScreenAssigneeDisplay(const VaultScreenAssigneeDisplay& o)
    : Engine::Behaviour(o), _cells(o._cells), _slotUnlockLoot(o._slotUnlockLoot), _vaultOnboarding(o._vaultOnboarding) {
}

void VaultScreenAssigneeDisplay::Setup(Hideout::Assignments::AssignmentService* assignmentService,
                                       Hideout::Vaults::VaultService* vaultService, Core::IUISystem* uiSystem,
                                       const Localization::IStrings* strings, const Economy::PurchaseData* purchaseData,
                                       Core::HideoutRoomScreen* vaultScreen, Economy::Wallet* wallet,
                                       Hideout::VaultRoom* vaultRoom) {
    _assignmentService = assignmentService;
    _vaultService = vaultService;
    _uiSystem = uiSystem;
    _purchaseData = purchaseData;
    _vaultScreen = vaultScreen;
    _wallet = wallet;
    _vaultRoom = vaultRoom;
    const Economy::CurrencyItem price = SlotPriceOf(purchaseData);
    // A cell's position becomes its index, which the callback returns and which also stands for
    // the vault slot. Null entries keep their place, so later cells still match their slots.
    for (std::size_t i = 0; i < _cells.size(); ++i)
        if (_cells[i] && strings)
            _cells[i]->Init(
                static_cast<int>(i), [this](int index) { OnCellPressed(index); }, *strings, price);
}

void VaultScreenAssigneeDisplay::Refresh(bool hasSelectedVault) {
    _hasSelectedVault = hasSelectedVault;
    if (!_vaultService) return;
    const bool active = _vaultService->IsVaultActive();
    const int slots = _vaultService->availableAssigneeSlots();
    _assignee = nullptr;
    const bool extraSlotBought = _vaultService->hasBoughtAdditionalSlot();
    const auto assignees = _vaultService->currentVaultRoomAssignees();
    const Crew::Abilities::AbilityCalculation* calculation = &_vaultService->latestCalculation();
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        VaultScreenAssigneeDisplayCell* cell = _cells[i];
        if (!cell) continue;
        const int index = static_cast<int>(i);
        // Tested before the slot count, so the last cell stays the offer until the extra slot is
        // bought. With 4 cells, 2 available slots and no purchase, cells 0 and 1 are open, cell 2
        // is locked and cell 3 is the offer.
        if (!extraSlotBought && i + 1 == _cells.size()) {
            cell->Show(_wallet, Mode::Buy, false, nullptr, nullptr);
        } else if (index < slots) {
            // The list may be shorter than the number of open slots; a position past its end
            // counts as empty.
            Hideout::IVaultOpeningAssignee* a = i < assignees.size() ? assignees[i] : nullptr;
            _assignee = a;
            if (a) cell->Show(_wallet, Mode::Assignee, false, calculation, a);
            else cell->Show(_wallet, Mode::Add, !hasSelectedVault && !active, nullptr, nullptr);
        } else {
            cell->Show(_wallet, Mode::Locked, true, nullptr, nullptr);
            // The level depends on the room's own slots. Index 2 without the extra slot needs 3 of
            // them; index 3 with it bought also needs 3, since one of the 4 comes from the
            // purchase.
            if (_vaultRoom)
                cell->SetLockedContentText(_vaultRoom->GetLevelRequiredForSlots(extraSlotBought ? index : index + 1));
        }
    }
}

void VaultScreenAssigneeDisplay::UnassignAllAssignees() {
    if (_assignmentService && _vaultService)
        _assignmentService->UnassignAllAssignees<Hideout::IVaultOpeningAssignee>(*_vaultService);
}

void VaultScreenAssigneeDisplay::OnCellPressed(int index) {
    // An index without a cell throws, which lets ShowAssigneeSelectionPopup use the cell
    // unchecked.
    if (index < 0 || static_cast<std::size_t>(index) >= _cells.size() || !_cells[static_cast<std::size_t>(index)])
        throw Engine::ArgumentOutOfRangeError("index");
    // The robot introduction assigns its robot itself.
    if (_vaultOnboarding && _vaultOnboarding->isRobotOnboardingRunning()) return;
    switch (_cells[static_cast<std::size_t>(index)]->displayMode()) {
    case Mode::Assignee:
    case Mode::Add:
        ShowAssigneeSelectionPopup(index);
        return;
    case Mode::Locked:
        if (_vaultScreen) _vaultScreen->OnHideoutRoomUpgradeClicked();
        return;
    case Mode::Buy:
        ShowUnlockSlotPopup();
        return;
    }
    throw Engine::ArgumentOutOfRangeError("displayMode");
}

void VaultScreenAssigneeDisplay::ShowUnlockSlotPopup() {
    if (!_uiSystem || !_purchaseData) return;
    UnlockSlotPayload payload;
    payload.purchaseName = _purchaseData->vaultHackingSlot().id();
    payload.price = SlotPriceOf(_purchaseData);
    payload.headerKey = NewSlotKey;
    payload.descriptionKey = NewSlotDescriptionKey;
    // The purchase may finish after this display is gone, so the callback holds a handle and tests
    // it first.
    const Engine::Handle<VaultScreenAssigneeDisplay> self = this;
    payload.onPurchased = [self] {
        if (!self) return;
        if (self->_slotUnlockLoot.parameters()) self->_slotUnlockLoot.Payout(PayoutSource);
        self->Refresh(self->_hasSelectedVault);
    };
    _uiSystem->popups().Get<UnlockSlotPopup>("unlockSlotPopup").Show(std::move(payload));
}

void VaultScreenAssigneeDisplay::ShowAssigneeSelectionPopup(int cell) {
    if (!_uiSystem || !_vaultService) return;
    // The popup hands back just a robot, so OnSelected learns the slot from this field.
    _selectingForSlot = cell;
    Hideout::IVaultOpeningAssignee* initiallySelected = _cells[static_cast<std::size_t>(cell)]->assignee();
    if (_assignee || initiallySelected || !AreAllBotsBusy()) {
        Missions::AssigneeSelectionPayload<Hideout::IVaultOpeningAssignee> payload;
        payload.assignment = _vaultService;
        payload.onSelected = [this](Hideout::IVaultOpeningAssignee* assignee) { OnSelected(assignee); };
        payload.initiallySelected = initiallySelected;
        // Taken from what the cells last showed. Empty cells are skipped, so a position in this
        // list is not a slot number.
        for (VaultScreenAssigneeDisplayCell* other : _cells)
            if (other && other->assignee()) payload.currentAssignees.push_back(other->assignee());
        _uiSystem->popups().Get<VaultAssigneeSelectionPopup>("vaultAssigneeSelectionPopup").Show(std::move(payload));
        return;
    }
    Missions::CrewBusyPayload busy;
    busy.titleIDKey = CrewBusyHeaderKey;
    busy.descriptionIDKey = CrewBusyDescriptionKey;
    busy.headerSetup = Missions::HeaderSet::AllRobot;
    _uiSystem->popups().Get<Missions::CrewBusyPopup>("crewBusyPopup").Show(std::move(busy));
}

// Looks for a robot that could still join and stops at the first one. Robots already in this vault
// don't count as free, and with no robots or no services the answer is true.
bool VaultScreenAssigneeDisplay::AreAllBotsBusy() const {
    if (!_assignmentService || !_vaultService) return true;
    const auto inVault = _vaultService->currentVaultRoomAssignees();
    for (Hideout::IVaultOpeningAssignee* robot : _assignmentService->GetAssignees<Hideout::IVaultOpeningAssignee>()) {
        if (!robot || !robot->isAssignable()) continue;
        if (std::find(inVault.begin(), inVault.end(), robot) != inVault.end()) continue;
        if (_assignmentService->CanAssignTo<Hideout::IVaultOpeningAssignee>(*robot, *_vaultService)) return false;
    }
    return true;
}

void VaultScreenAssigneeDisplay::OnSelected(Hideout::IVaultOpeningAssignee* assignee) {
    if (!_assignmentService || !_vaultService) return;
    const auto assignees = _vaultService->currentVaultRoomAssignees();
    const std::size_t slot = static_cast<std::size_t>(_selectingForSlot);
    Hideout::IVaultOpeningAssignee* current = slot < assignees.size() ? assignees[slot] : nullptr;
    // Picking the robot already there leaves the assignment untouched. Otherwise the old robot is
    // taken out before the new one is put in, so that the slot is free for it; a null choice stops
    // after the removal.
    if (assignee != current) {
        if (current) _assignmentService->TryUnassign<Hideout::IVaultOpeningAssignee>(*current);
        if (assignee) _vaultService->TryAssignToVaultSystem(*assignee, _selectingForSlot);
    }
    Refresh(_hasSelectedVault);
}

void VaultScreenAssigneeDisplay::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Bound by reference so that the mapped pointer lands in the vector; otherwise the clone would
    // keep driving the original's cells.
    for (VaultScreenAssigneeDisplayCell*& cell : _cells)
        cell = map.Map(cell);
    _vaultOnboarding = map.Map(_vaultOnboarding);
}

void VaultScreenAssigneeDisplay::Reflect(Engine::TypeBuilder<VaultScreenAssigneeDisplay>& t) {
    using D = VaultScreenAssigneeDisplay;
    t.Name("VaultScreenAssigneeDisplay")
        .Base<Engine::Behaviour>()
        .Field("_cells", &D::_cells)
        .Field("_slotUnlockLoot", &D::_slotUnlockLoot)
        .Field("_vaultOnboarding", &D::_vaultOnboarding);
}

} // namespace Vellgate::UI::Menu::Vaults
