#pragma once
// The scrolling row of assignee selection cards of the crew page and the
// robot room: it creates one card per assignee on demand (never twice for
// one id) under itself, keeps one card selected and enlarged, orders the
// cards through its optional sorting asset, plays the select sound on
// every card press and raises assigneeSelected(assignee) after every
// selection.
//
// Runner memory: selecting a locked or busy assignee while an available
// one was selected remembers that one as the runner; a later selection of
// another available assignee deselects the runner's card once more and
// forgets it. Pressing the selected card only plays the sound.
//
// The sorting keeps this panel's own list (the assignees of its cards),
// sorted again after every GenerateAssignees. Operations given an assignee
// without a card do nothing.
//
// Least form: scrolling the selected card into view joins with the crew
// page's scroll view.

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "ui/core/IUISound.h"
#include "ui/presentation/AssigneeUIAppearanceState.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class IAssigneeStats;
}
namespace Vellgate::UI::Core {
class BaseLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {

class AssigneeSelectionCard;
class AssigneeSelectionCardsPanelSorting;

class AssigneeSelectionCardsPanel : public Engine::Behaviour {
public:
    static constexpr float ButtonSizeNormal = 1.0f;
    static constexpr float ButtonSizeFocused = 1.1f;

    AssigneeSelectionCardsPanel() = default;
    // A copy (an instantiated template) takes the designer data only.
    AssigneeSelectionCardsPanel(const AssigneeSelectionCardsPanel& other);
    ~AssigneeSelectionCardsPanel() override;

    // Designer data.
    Core::BaseLayout* _layout = nullptr;
    AssigneeSelectionCard* _cardTemplate = nullptr;
    float _animationTimeFocused = 0.3f;
    float _animationTimeNormal = 0.3f;
    Engine::Ease _animationEasingFocused = Engine::Ease::OutElastic;
    Engine::Ease _animationEasingNormal = Engine::Ease::OutCirc;
    AssigneeSelectionCardsPanelSorting* _sorting = nullptr;
    std::string _selectAudioDefinition;

    Engine::EventView<Crew::IAssigneeStats&> assigneeSelected() { return _assigneeSelected.view(); }
    Crew::IAssigneeStats* selectedAssignee() const { return _selectedAssignee; }
    Crew::IAssigneeStats* selectedRunnerAssignee() const { return _selectedRunnerAssignee; }
    const Engine::OrderedMap<std::string, AssigneeSelectionCard*>& selectionCards() const { return _selectionCards; }
    // The assignees of the cards in the sorted order (creation order without a sorting).
    const std::vector<Crew::IAssigneeStats*>& sortedAssignees() const { return _sortedAssignees; }

    void GenerateAssignees(std::span<Crew::IAssigneeStats* const> assignees);
    void RefreshSelectionCards();
    void RefreshSelectionCard(const Crew::IAssigneeStats& assignee);
    void SetAppearanceForCard(const Crew::IAssigneeStats& assignee, AssigneeUIAppearanceState state);
    AssigneeSelectionCard* GetCardForAssignee(const Crew::IAssigneeStats& assignee) const;
    bool TrySelectFirst(bool skipAnimation, Crew::IAssigneeStats*& assignee);
    void SetSelectedAssignee(Crew::IAssigneeStats& assignee, bool skipAnimation);

    // The select sound, made on first use (for tests that count presses).
    Core::IUISound* selectAudioInstance();
    void SetSelectAudioInstanceForTests(std::unique_ptr<Core::IUISound> sound);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeSelectionCardsPanel>& t);

private:
    void OnCardPressed(AssigneeSelectionCard& card, Crew::IAssigneeStats& assignee);
    void SetCardSelected(AssigneeSelectionCard& card, bool selected, bool skipAnimation);

    Engine::Event<Crew::IAssigneeStats&> _assigneeSelected;
    Crew::IAssigneeStats* _selectedAssignee = nullptr;
    Crew::IAssigneeStats* _selectedRunnerAssignee = nullptr;
    Engine::OrderedMap<std::string, AssigneeSelectionCard*> _selectionCards;
    std::vector<Crew::IAssigneeStats*> _sortedAssignees;
    std::vector<Engine::Subscription> _cardPresses;
    std::unique_ptr<Core::IUISound> _selectAudioInstance;
    bool _selectAudioMade = false;
};

} // namespace Vellgate::UI::Presentation
