/*
 * Creates one card per assignee id and keeps a single selection among them. Cards are found
 * through a map by id, while a separate sorted list decides which assignee TrySelectFirst takes.
 * Presses and TrySelectFirst both end in SetSelectedAssignee, which updates the old and new card
 * and then publishes the choice. GenerateAssignees has to run first, since an assignee without a
 * card cannot be selected.
 */
#include "ui/presentation/assignees/AssigneeSelectionCardsPanel.h"

#include "crew/IAssigneeStats.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/presentation/assignees/AssigneeSelectionCard.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanelSorting.h"

namespace Vellgate::UI::Presentation {

AssigneeSelectionCardsPanel::AssigneeSelectionCardsPanel(const AssigneeSelectionCardsPanel& other)
    : Engine::Behaviour(other), _layout(other._layout), _cardTemplate(other._cardTemplate),
      _animationTimeFocused(other._animationTimeFocused), _animationTimeNormal(other._animationTimeNormal),
      _animationEasingFocused(other._animationEasingFocused), _animationEasingNormal(other._animationEasingNormal),
      _sorting(other._sorting), _selectAudioDefinition(other._selectAudioDefinition) {}

AssigneeSelectionCardsPanel::~AssigneeSelectionCardsPanel() = default;

// May be called again with a longer list: ids that already have a card are skipped, so only
// newcomers get one and existing cards keep their state.
void AssigneeSelectionCardsPanel::GenerateAssignees(std::span<Crew::IAssigneeStats* const> assignees) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    for (Crew::IAssigneeStats* assignee : assignees) {
        if (!assignee || _selectionCards.contains(assignee->id()) || !_cardTemplate || !scenes) continue;
        AssigneeSelectionCard* card = scenes->Instantiate(*_cardTemplate, transform());
        card->sceneObject()->SetActive(true);
        _selectionCards.insert_or_assign(assignee->id(), card);
        card->setAssignee(assignee);
        // The handler holds a raw this, and the subscription is kept in _cardPresses so that it
        // lasts beyond this loop.
        _cardPresses.push_back(card->pressed().Subscribe(
            [this](AssigneeSelectionCard& pressed, Crew::IAssigneeStats& stats) { OnCardPressed(pressed, stats); }));
        card->SetSelectedState(false);
        card->HideEvolutionStar();
        _sortedAssignees.push_back(assignee);
    }
    // Sorts the whole list, earlier entries included, once all cards exist. Without a sorter the
    // assignees stay in the order they were added.
    if (_sorting) _sorting->Sort(_sortedAssignees, _selectionCards);
    if (_layout) _layout->Align();
}

void AssigneeSelectionCardsPanel::RefreshSelectionCards() {
    for (auto& [id, card] : _selectionCards)
        card->RefreshStats();
}

void AssigneeSelectionCardsPanel::RefreshSelectionCard(const Crew::IAssigneeStats& assignee) {
    if (AssigneeSelectionCard* card = GetCardForAssignee(assignee)) card->RefreshStats();
}

void AssigneeSelectionCardsPanel::SetAppearanceForCard(const Crew::IAssigneeStats& assignee,
                                                       AssigneeUIAppearanceState state) {
    AssigneeSelectionCard* card = GetCardForAssignee(assignee);
    if (!card) return;
    card->SetAppearance(state);
    // Only the locked state also changes the status icons; other states leave them as they are
    // until a refresh.
    if (state == AssigneeUIAppearanceState::Locked) card->SetLocked();
}

// Matches by id, not by address, so another stats object with the same id finds the same card.
AssigneeSelectionCard* AssigneeSelectionCardsPanel::GetCardForAssignee(const Crew::IAssigneeStats& assignee) const {
    auto it = _selectionCards.find(assignee.id());
    return it == _selectionCards.end() ? nullptr : it->second;
}

// On failure assignee is null. On success it is the front of the sorted list, and the selection is
// published even if it was already the current one.
bool AssigneeSelectionCardsPanel::TrySelectFirst(bool skipAnimation, Crew::IAssigneeStats*& assignee) {
    assignee = nullptr;
    if (_selectionCards.empty() || _sortedAssignees.empty()) return false;
    assignee = _sortedAssignees.front();
    SetSelectedAssignee(*assignee, skipAnimation);
    return true;
}

void AssigneeSelectionCardsPanel::SetSelectedAssignee(Crew::IAssigneeStats& assignee, bool skipAnimation) {
    AssigneeSelectionCard* card = GetCardForAssignee(assignee);
    if (!card) return;
    Crew::IAssigneeStats* previous = _selectedAssignee;
    // The old card is released before the new one is marked, so selecting the current assignee
    // again still ends with its card selected.
    if (previous)
        if (AssigneeSelectionCard* previousCard = GetCardForAssignee(*previous))
            SetCardSelected(*previousCard, false, skipAnimation);
    // Remembers the last available assignee when the selection moves to an unavailable one. With A
    // available and B and C not, going from A to B stores A, and B to C keeps it. Choosing another
    // available assignee D then clears it, while returning to A leaves it stored.
    if (!assignee.isAvailable() && previous && previous->isAvailable()) {
        _selectedRunnerAssignee = previous;
    } else if (_selectedRunnerAssignee && assignee.isAvailable() && &assignee != _selectedRunnerAssignee) {
        if (AssigneeSelectionCard* runnerCard = GetCardForAssignee(*_selectedRunnerAssignee))
            SetCardSelected(*runnerCard, false, skipAnimation);
        _selectedRunnerAssignee = nullptr;
    }
    // Stored before the event is published, so a listener that asks for the selection gets the new
    // one.
    _selectedAssignee = &assignee;
    SetCardSelected(*card, true, skipAnimation);
    _assigneeSelected.Publish(assignee);
}

// A skipped animation passes a duration of 0, which makes the card set its scale at once and stop
// any running tween.
void AssigneeSelectionCardsPanel::SetCardSelected(AssigneeSelectionCard& card, bool selected, bool skipAnimation) {
    card.SetSelectedState(selected);
    if (selected)
        card.SetSize(ButtonSizeFocused, _animationEasingFocused, skipAnimation ? 0.0f : _animationTimeFocused);
    else card.SetSize(ButtonSizeNormal, _animationEasingNormal, skipAnimation ? 0.0f : _animationTimeNormal);
}

void AssigneeSelectionCardsPanel::OnCardPressed(AssigneeSelectionCard&, Crew::IAssigneeStats& assignee) {
    if (Core::IUISound* sound = selectAudioInstance()) sound->Play();
    // Pressing the selected card plays the sound but neither repeats the animation nor publishes
    // the selection again.
    if (&assignee != _selectedAssignee) SetSelectedAssignee(assignee, false);
}

Core::IUISound* AssigneeSelectionCardsPanel::selectAudioInstance() {
    if (!_selectAudioMade) {
        // The flag, not the pointer, records the attempt, so creation is tried once and a null
        // result is not retried on later presses.
        _selectAudioMade = true;
        if (!_selectAudioDefinition.empty() && Core::ViewServices::installed())
            _selectAudioInstance = Core::View::system().CreateSound(_selectAudioDefinition);
    }
    return _selectAudioInstance.get();
}

void AssigneeSelectionCardsPanel::SetSelectAudioInstanceForTests(std::unique_ptr<Core::IUISound> sound) {
    _selectAudioInstance = std::move(sound);
    // Marks the sound as made, so the definition is not used to replace it; passing null keeps the
    // panel silent.
    _selectAudioMade = true;
}

// Maps only the layout and the card template; the other copied settings stay as the constructor
// took them.
void AssigneeSelectionCardsPanel::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _layout = map.Map(_layout);
    _cardTemplate = map.Map(_cardTemplate);
}

// Registers the designer settings only; the cards, the sorted list and the selection are built at
// run time.
void AssigneeSelectionCardsPanel::Reflect(Engine::TypeBuilder<AssigneeSelectionCardsPanel>& t) {
    t.Name("AssigneeSelectionCardsPanel")
        .Base<Engine::Behaviour>()
        .Field("_layout", &AssigneeSelectionCardsPanel::_layout)
        .Field("_cardTemplate", &AssigneeSelectionCardsPanel::_cardTemplate)
        .Field("_animationTimeFocused", &AssigneeSelectionCardsPanel::_animationTimeFocused)
        .Field("_animationTimeNormal", &AssigneeSelectionCardsPanel::_animationTimeNormal)
        .Field("_animationEasingFocused", &AssigneeSelectionCardsPanel::_animationEasingFocused)
        .Field("_animationEasingNormal", &AssigneeSelectionCardsPanel::_animationEasingNormal)
        .Field("_sorting", &AssigneeSelectionCardsPanel::_sorting)
        .Field("_selectAudioDefinition", &AssigneeSelectionCardsPanel::_selectAudioDefinition);
}

} // namespace Vellgate::UI::Presentation
