/*
 * Recomputes the cell's new mark from scratch in Refresh whenever the cell's selection or
 * availability changes or its Init ends. The controller keeps no state between calls; it reads the
 * cell and its content provider each time. Its subscriptions last from OnEnable to OnDisable.
 */
#include "ui/menu/missions/AssigneeSelectionCellNewStateController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "ui/menu/missions/AssigneeSelectionCell.h"
#include "ui/menu/missions/IAssigneeSelectionCellContentProvider.h"

namespace Vellgate::UI::Menu::Missions {

void AssigneeSelectionCellNewStateController::OnEnable() {
    if (!_cell) return;
    _selectedChanged = _cell->selected().onChanged().Subscribe([this](const bool&) { Refresh(); });
    _availableChanged = _cell->isAvailable().onChanged().Subscribe([this](const bool&) { Refresh(); });
    _initialized = _cell->initialized().Subscribe([this] { Refresh(); });
    // The subscriptions report later changes only, so this call catches up with whatever the cell
    // became while the controller was disabled.
    Refresh();
}

void AssigneeSelectionCellNewStateController::OnDisable() {
    _selectedChanged = {};
    _availableChanged = {};
    _initialized = {};
}

void AssigneeSelectionCellNewStateController::Refresh() {
    if (!_cell) return;
    IAssigneeSelectionCellContentProvider* content = _cell->contentProvider();
    if (_cell->selected().value()) {
        // Clearing the flag here, not just hiding the mark, keeps the mark from coming back when
        // another cell is selected.
        if (content) content->setIsNew(false);
        _cell->SetNewActive(false);
    } else if (_cell->isAvailable().value()) {
        _cell->SetNewActive(content && content->isNew());
    } else {
        _cell->SetNewActive(false);
    }
}

void AssigneeSelectionCellNewStateController::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _cell = map.Map(_cell);
}

void AssigneeSelectionCellNewStateController::Reflect(Engine::TypeBuilder<AssigneeSelectionCellNewStateController>& t) {
    t.Name("AssigneeSelectionCellNewStateController")
        .Base<Engine::Behaviour>()
        .Field("_cell", &AssigneeSelectionCellNewStateController::_cell);
}

} // namespace Vellgate::UI::Menu::Missions
