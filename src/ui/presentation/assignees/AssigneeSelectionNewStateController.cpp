/*
 * Decides whether a selection card shows its "new" marker. Enabling subscribes to the card's look
 * and selection and refreshes once; each later change runs the same Refresh, which reads the whole
 * state again instead of relying on what changed. Refresh also writes: a selected card has its id
 * cleared in the save's inventory, so the marker does not return after deselection.
 */
#include "ui/presentation/assignees/AssigneeSelectionNewStateController.h"

#include "crew/IAssigneeStats.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "ui/core/ViewServices.h"
#include "ui/presentation/assignees/AssigneeSelectionCard.h"

namespace Vellgate::UI::Presentation {

namespace {
// Created at the first call and then shared by all controllers; Refresh calls it only once the
// view services are known to be installed.
Core::ViewService<Persistence::Save::ISaveGame>& SaveGame() {
    static Core::ViewService<Persistence::Save::ISaveGame> save;
    return save;
}
} // namespace

void AssigneeSelectionNewStateController::OnEnable() {
    // The card has to be set before enabling: without one nothing is subscribed, and setting it
    // later has no effect until the next enable.
    if (!_card) return;
    _appearanceChanged = _card->appearanceState().onChanged().Subscribe([this](const auto&) { Refresh(); });
    _selectedChanged = _card->selected().onChanged().Subscribe([this](const bool&) { Refresh(); });
    Refresh();
}

void AssigneeSelectionNewStateController::OnDisable() {
    // The handlers capture this, so their subscriptions are given up while the controller is
    // disabled; OnEnable makes new ones and catches up with its own Refresh.
    _appearanceChanged = {};
    _selectedChanged = {};
}

void AssigneeSelectionNewStateController::Refresh() {
    if (!_card) return;
    // A card without an assignee has no id, which the inventory never marks;
    // without the view services (a card drawn outside the game) nothing is new.
    Crew::IAssigneeStats* assignee = _card->assignee();
    Persistence::Save::Inventory* inventory =
        assignee && Core::ViewServices::installed() ? &SaveGame()->inventory() : nullptr;
    // Selection is tested first, so a selected card clears its flag whatever its look. Without an
    // inventory only the marker is hidden.
    if (_card->selected().value()) {
        if (inventory) inventory->SetIsNew(assignee->id(), false);
        _card->SetNewActive(false);
    } else if (inventory && inventory->IsNew(assignee->id())) {
        // Any other look hides the marker but leaves the saved flag alone, so it shows again once
        // the look is back to Normal.
        _card->SetNewActive(_card->appearanceState().value() == AssigneeUIAppearanceState::Normal);
    } else {
        _card->SetNewActive(false);
    }
}

void AssigneeSelectionNewStateController::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _card = map.Map(_card);
}

void AssigneeSelectionNewStateController::Reflect(Engine::TypeBuilder<AssigneeSelectionNewStateController>& t) {
    t.Name("AssigneeSelectionNewStateController")
        .Base<Engine::Behaviour>()
        .Field("_card", &AssigneeSelectionNewStateController::_card);
}

} // namespace Vellgate::UI::Presentation
