/*
 * Decides whether a card shows its "new" marker, from the save's flag for the card's unlock key
 * and the card's lock and selection state. While enabled it listens to both states and recomputes
 * on each change. Refresh is not a pure read: it can also clear the saved flag.
 */
#include "ui/menu/workshop/WorkshopUpgradeNewStateController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "hideout/WorkshopRoom.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "ui/menu/workshop/IWorkshopCellContentProvider.h"
#include "ui/menu/workshop/WorkshopUpgradeElement.h"

namespace Vellgate::UI::Menu::Workshop {

namespace {
// Shared by all instances and empty until InitializeType runs, hence the checks before each call.
Engine::Provider<Persistence::Save::ISaveGame> saveGameProvider;
Engine::Provider<Hideout::WorkshopRoom> workshopRoomProvider;
} // namespace

void WorkshopUpgradeNewStateController::InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame,
                                                       Engine::Provider<Hideout::WorkshopRoom> workshopRoom) {
    saveGameProvider = std::move(saveGame);
    workshopRoomProvider = std::move(workshopRoom);
}

void WorkshopUpgradeNewStateController::ResetTypeForTests() {
    saveGameProvider = {};
    workshopRoomProvider = {};
}

void WorkshopUpgradeNewStateController::OnEnable() {
    if (!_upgrade) return;
    _lockedChanged = _upgrade->isLocked().onChanged().Subscribe([this](const bool&) { Refresh(); });
    _selectedChanged = _upgrade->selected().onChanged().Subscribe([this](const bool&) { Refresh(); });
    // Catches up with changes made while the subscriptions were off.
    Refresh();
}

// Both handlers capture this object, so they must not outlive its enabled time.
void WorkshopUpgradeNewStateController::OnDisable() {
    _lockedChanged = {};
    _selectedChanged = {};
}

void WorkshopUpgradeNewStateController::Refresh() {
    if (!_upgrade || !_upgrade->provider()) return;
    auto save = saveGameProvider ? saveGameProvider() : nullptr;
    if (!save) return;
    auto room = workshopRoomProvider ? workshopRoomProvider() : nullptr;
    const std::string key = _upgrade->provider()->unlockKey();
    Persistence::Save::Inventory& inventory = save->inventory();
    // Selecting a card uses up its flag for good: after deselecting, IsNew is false and the marker
    // stays off unless the key is flagged again. A missing room counts as onboarding not
    // completed, so it clears the flag too.
    if (_upgrade->selected().value() || !(room && room->workshopOnboardingCompleted())) {
        inventory.SetIsNew(key, false);
        _upgrade->SetNewActive(false);
        return;
    }
    // A locked card hides the marker but keeps its flag, so the marker can appear once the lock
    // opens.
    _upgrade->SetNewActive(inventory.IsNew(key) && !_upgrade->isLocked().value());
}

void WorkshopUpgradeNewStateController::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Without this a clone would watch the template's card instead of its own.
    _upgrade = map.Map(_upgrade);
}

void WorkshopUpgradeNewStateController::Reflect(Engine::TypeBuilder<WorkshopUpgradeNewStateController>& t) {
    t.Name("WorkshopUpgradeNewStateController")
        .Base<Engine::Behaviour>()
        .Field("_upgrade", &WorkshopUpgradeNewStateController::_upgrade)
        .Method("InitializeType", &WorkshopUpgradeNewStateController::InitializeType);
}

} // namespace Vellgate::UI::Menu::Workshop
