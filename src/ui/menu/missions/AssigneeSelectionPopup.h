/*
 * Turns the payload and the unlocked assignees into a filtered, sorted list of cells and reports
 * the choice through the payload's callback. Loaded finds the services and empties the grid;
 * Showing then rebuilds the list and presses the starting cell, so the first selection takes the
 * same path as a tap: through OnCellClicked to the info panel, the buttons and the scroll. Cells
 * are pooled between showings: _cells keeps those made, and _listed says how many at its front are
 * in use. Hid drops their models but keeps the cells. Variants supply the content provider and the
 * comparer.
 */
#pragma once
// The chooser of an assignee of kind T for one slot of an assignment (a
// mission's team slot, a vault's hacking slot). Each showing lists the
// unlocked assignees of kind T that the assignment service knows, in
// descending order of the variant's comparer (stable: equals keep the
// service's order, characters then robots). A candidate is listed when it
// is already one of the payload's current assignees, or when the service
// accepts the current team with the slot's assignee swapped for it; busy,
// locked and refused ones are left out. The team's other members are listed
// but unavailable; the slot's own assignee is available and selected first
// with the remove button, otherwise the first available cell is selected.
//
// The popup assigns nothing: select calls onSelected with the selection,
// remove calls it with none, back closes without calling it. A colour match
// (the slot's colour on the candidate) adds the colour bonus to the cell's
// value and fades the info panel's colour group in.
//
// Least form: the info panel's references live on the popup, and the
// colour group is faded by setting its alpha.

#include "core/util/UIWidgetExtensions.h"
#include "crew/abilities/ColorAffinityExtensions.h"
#include "economy/records/INewItemFlags.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "hideout/ColorAffinity.h"
#include "hideout/assignments/AssignmentService.h"
#include "onboarding/IOnboardingSaveKey.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupOf.h"
#include "ui/core/ViewFonts.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/missions/AssigneeSelectionCell.h"
#include "ui/menu/missions/IAssigneeSelectionCellContentProvider.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Menu::Missions {

template <class T>
struct AssigneeSelectionPayload {
    // With none, the assignment service is not asked and only the current assignees can be listed.
    Hideout::Assignments::IAssignmentOf<T>* assignment = nullptr;
    // None: no candidate matches.
    const Hideout::ColorAffinity* slotColorAffinity = nullptr;
    // Called before the popup closes; a null argument means the slot is to be emptied. May itself
    // be empty, in which case the buttons only close the popup.
    std::function<void(T*)> onSelected;
    // The slot's present assignee. None means an empty slot: the remove button then stays hidden
    // and the first available cell is selected.
    T* initiallySelected = nullptr;
    // The whole team, including the slot's own assignee; Showing takes that one out itself when it
    // tries a candidate.
    std::vector<T*> currentAssignees;
};

template <class T>
class AssigneeSelectionPopup : public Core::PopupOf<AssigneeSelectionPayload<T>> {
public:
    static constexpr float ScrollMinDuration = 0.1f;
    static constexpr float ScrollMaxDuration = 0.3f;
    static constexpr float ScrollDistanceForMaxDuration = 300.0f;
    static constexpr float ScrollEdgePadding = 20.0f;

    AssigneeSelectionPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    AssigneeSelectionPopup(const AssigneeSelectionPopup& o)
        : Core::PopupOf<AssigneeSelectionPayload<T>>(o), _cellTemplate(o._cellTemplate), _cellGrid(o._cellGrid),
          _gridLayout(o._gridLayout), _scrollRect(o._scrollRect), _selectButton(o._selectButton),
          _removeButton(o._removeButton), _colorBonusGroup(o._colorBonusGroup),
          _colorBonusValueLabel(o._colorBonusValueLabel), _colorBonusTypeIcon(o._colorBonusTypeIcon),
          _colorBonusIcon(o._colorBonusIcon), _abilityGroup(o._abilityGroup), _abilityIcon(o._abilityIcon),
          _abilityDetails(o._abilityDetails), _abilityOnboarding(o._abilityOnboarding),
          _abilityEnabled(o._abilityEnabled) {}

    // Designer data.
    AssigneeSelectionCell* _cellTemplate = nullptr;
    Engine::Transform* _cellGrid = nullptr;
    Core::BaseLayout* _gridLayout = nullptr;
    Engine::ScrollRect* _scrollRect = nullptr;
    Engine::Button* _selectButton = nullptr;
    Engine::Button* _removeButton = nullptr;
    Engine::CanvasGroup* _colorBonusGroup = nullptr;
    Engine::Label* _colorBonusValueLabel = nullptr;
    Engine::Image* _colorBonusTypeIcon = nullptr;
    Engine::Image* _colorBonusIcon = nullptr;
    Engine::SceneObject* _abilityGroup = nullptr;
    Engine::Image* _abilityIcon = nullptr;
    Engine::Label* _abilityDetails = nullptr;
    // None means there is no onboarding to wait for, so the ability group may show at once.
    Onboarding::IOnboardingSaveKey* _abilityOnboarding = nullptr;
    // Only passed on to the cells' Init; the info panel's ability group does not depend on it.
    bool _abilityEnabled = true;

    // Null from the start of a showing until a cell is pressed, and again after back. After select
    // or remove it keeps its value until the next showing.
    T* selectedAssignee() const { return _selectedAssignee; }
    // The cells made so far; those beyond the listed ones are inactive.
    const std::vector<AssigneeSelectionCell*>& cells() const { return _cells; }
    int listedCount() const { return _listed; }

    void OnSelectClicked() {
        if (this->payload().onSelected) this->payload().onSelected(_selectedAssignee);
        this->system().CloseCurrentPopup();
    }
    void OnRemoveClicked() {
        if (this->payload().onSelected) this->payload().onSelected(nullptr);
        this->system().CloseCurrentPopup();
    }
    void BackButtonClicked() { BackButtonPressed(); }

    virtual void OnCellClicked(AssigneeSelectionCell& cell) {
        // Deselecting comes first so that pressing the selected cell again leaves it selected; in
        // the other order it would end up deselected.
        if (_lastSelected) _lastSelected->SetSelected(false);
        // The cell holds its assignee as the common interface. Showing fills cells with assignees
        // of kind T, so the cast gets the candidate back.
        _selectedAssignee = dynamic_cast<T*>(cell.assignee());
        cell.SetSelected(true);
        _lastSelected = &cell;
        RefreshInfoPanel(cell);
        // Exactly one of the two buttons shows: remove on the slot's present assignee, select on
        // anyone else. With A in the slot, pressing B offers select and pressing A again offers
        // remove.
        const bool initial = _selectedAssignee == this->payload().initiallySelected;
        ShowButton(_selectButton, !initial);
        ShowButton(_removeButton, initial);
        if (_scrollRect) {
            // Two running tweens would both move the same scroll rect, so the earlier one ends
            // before a new one starts.
            if (_scrollTween) _scrollTween->Kill();
            if (auto* rect = Engine::RectTransform::Of(cell.sceneObject()))
                _scrollTween = ::Vellgate::Core::Util::UIWidgetExtensions::ScrollToTarget(
                    *_scrollRect, *rect, ScrollMinDuration, ScrollMaxDuration, ScrollDistanceForMaxDuration,
                    ::Vellgate::Core::Util::UIWidgetExtensions::ScrollType::Edge, ScrollEdgePadding);
        }
    }

    // A copy points at its own parts (the cell template is an asset).
    void OnCloned(const Engine::CloneMap& map) override {
        // The pointers copied by the constructor still lead to the template's parts. The map swaps
        // them for the copy's own, without which the copy would write to the template's labels and
        // buttons.
        Core::PopupOf<AssigneeSelectionPayload<T>>::OnCloned(map);
        _cellGrid = map.Map(_cellGrid);
        _gridLayout = map.Map(_gridLayout);
        _scrollRect = map.Map(_scrollRect);
        _selectButton = map.Map(_selectButton);
        _removeButton = map.Map(_removeButton);
        _colorBonusGroup = map.Map(_colorBonusGroup);
        _colorBonusValueLabel = map.Map(_colorBonusValueLabel);
        _colorBonusTypeIcon = map.Map(_colorBonusTypeIcon);
        _colorBonusIcon = map.Map(_colorBonusIcon);
        _abilityGroup = map.Map(_abilityGroup);
        _abilityIcon = map.Map(_abilityIcon);
        _abilityDetails = map.Map(_abilityDetails);
    }

    // Tests: the services otherwise found through the view services.
    void SetServices(Hideout::Assignments::AssignmentService* assignments, Economy::INewItemFlags* inventory) {
        // Call before Loaded: it looks the services up only while _assignmentService is null, so a
        // service given here stays. With a null service, Loaded may replace both pointers.
        _assignmentService = assignments;
        _inventory = inventory;
    }

    // The chooser's designer fields, for a variant's reflection.
    template <class P>
    static void ReflectChooserFields(Engine::TypeBuilder<P>& t) {
        // Adds fields only; the variant's own reflection still has to give the type's name and
        // base.
        t.Field("_cellTemplate", &P::_cellTemplate)
            .Field("_cellGrid", &P::_cellGrid)
            .Field("_gridLayout", &P::_gridLayout)
            .Field("_scrollRect", &P::_scrollRect)
            .Field("_selectButton", &P::_selectButton)
            .Field("_removeButton", &P::_removeButton)
            .Field("_colorBonusGroup", &P::_colorBonusGroup)
            .Field("_colorBonusValueLabel", &P::_colorBonusValueLabel)
            .Field("_colorBonusTypeIcon", &P::_colorBonusTypeIcon)
            .Field("_colorBonusIcon", &P::_colorBonusIcon)
            .Field("_abilityGroup", &P::_abilityGroup)
            .Field("_abilityIcon", &P::_abilityIcon)
            .Field("_abilityDetails", &P::_abilityDetails)
            .Field("_abilityEnabled", &P::_abilityEnabled);
    }

protected:
    // Asked once for each listed candidate in every showing. The cell holds the result, and
    // RefreshInfoPanel reads the bonus, icons and ability texts from it.
    virtual std::shared_ptr<IAssigneeSelectionCellContentProvider> GetCellContentProvider(T& assignee) = 0;
    // Ascending order of two candidates (negative: x before y in ascending order).
    virtual int CompareAssignees(T* x, T* y) const = 0;

    Economy::INewItemFlags* inventory() const { return _inventory; }

    void Loaded() override {
        Core::PopupOf<AssigneeSelectionPayload<T>>::Loaded();
        // Both services are kept as plain pointers and not owned here, so they have to outlive the
        // popup's use of them.
        if (!_assignmentService && Core::ViewServices::installed()) {
            _assignmentService = Core::ViewServices::Get<Hideout::Assignments::AssignmentService>().get();
            _inventory = &Core::ViewServices::Get<Persistence::Save::ISaveGame>()->inventory();
        }
        // Clears whatever children the grid came with, before NextCell puts cells there. Counting
        // down keeps the remaining indices right even if a child leaves the grid as soon as it is
        // destroyed.
        if (_cellGrid)
            for (int i = _cellGrid->childCount() - 1; i >= 0; --i)
                Engine::Object::Destroy(_cellGrid->GetChild(i)->sceneObject());
        if (_selectButton) _selectClicked = _selectButton->onClick().Subscribe([this] { OnSelectClicked(); });
        if (_removeButton) _removeClicked = _removeButton->onClick().Subscribe([this] { OnRemoveClicked(); });
    }

    void Showing() override {
        Core::PopupOf<AssigneeSelectionPayload<T>>::Showing();
        // The popup object is reused, so the previous showing's selection has to go before a cell
        // is pressed below.
        _selectedAssignee = nullptr;
        _lastSelected = nullptr;
        const AssigneeSelectionPayload<T>& p = this->payload();
        std::vector<T*> candidates;
        if (_assignmentService)
            for (T* assignee : _assignmentService->template GetAssignees<T>())
                if (assignee->isUnlocked()) candidates.push_back(assignee);
        // Greater than zero turns the ascending comparer into descending order and stays false for
        // equals, as the sort requires. If the comparer goes by value, 30, 50, 30 becomes 50, 30,
        // 30 with the two 30s in their former order.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [this](T* a, T* b) { return CompareAssignees(a, b) > 0; });

        // NextCell counts this up, so starting at zero makes it hand out the existing cells again
        // from the front.
        _listed = 0;
        std::vector<T*> prospective;
        for (T* candidate : candidates) {
            // Builds the team as it would be with this candidate in the slot. With team A, B and
            // slot A, candidate C gives B, C. Each candidate needs a fresh copy because the swap
            // changes the list.
            prospective = p.currentAssignees;
            // Has to be read before the erase below, which would otherwise make the slot's own
            // assignee look like a newcomer.
            const bool alreadyIn = std::find(prospective.begin(), prospective.end(), candidate) != prospective.end();
            if (p.initiallySelected) std::erase(prospective, p.initiallySelected);
            // Another member of the team, such as B above, is still in the list after the erase
            // and must not be added twice.
            if (std::find(prospective.begin(), prospective.end(), candidate) == prospective.end())
                prospective.push_back(candidate);
            // Current members pass without asking the service, so they stay visible even when it
            // would refuse the changed team.
            const bool listed =
                alreadyIn ||
                (p.assignment && _assignmentService &&
                 _assignmentService->template CanAssignTo<T>(std::span<T* const>(prospective), *p.assignment));
            if (!listed) continue;
            AssigneeSelectionCell* cell = NextCell();
            // Without a template or an active scene manager no later candidate could get a cell
            // either, so listing ends here.
            if (!cell) break;
            // With team A, B and slot A: A is available as the slot's own, B is not because it
            // fills another slot, and newcomer C is.
            const bool available = !alreadyIn || candidate == p.initiallySelected;
            const bool match = p.slotColorAffinity &&
                               Crew::Abilities::ColorAffinityExtensions::Matches(p.slotColorAffinity, candidate);
            cell->Init(
                candidate, GetCellContentProvider(*candidate), [this](AssigneeSelectionCell& c) { OnCellClicked(c); },
                available, match, _abilityEnabled);
            // A reused cell may have been switched off by an earlier, shorter listing.
            cell->sceneObject()->SetActive(true);
        }
        // Retires cells left over from a longer listing: with eight made and five listed, indices
        // 5 to 7 are switched off. This comes before Align, so the layout runs on the final set of
        // active cells.
        for (std::size_t i = static_cast<std::size_t>(_listed); i < _cells.size(); ++i) {
            _cells[i]->sceneObject()->SetActive(false);
            _cells[i]->SetAvailable(false);
        }
        if (_gridLayout) _gridLayout->Align();

        AssigneeSelectionCell* first = nullptr;
        // When the payload names an initial assignee, only that cell will do. If it was not
        // listed, for instance because it is locked, nothing is selected and both buttons are
        // hidden, even if other cells are available.
        for (int i = 0; i < _listed && !first; ++i) {
            AssigneeSelectionCell* cell = _cells[static_cast<std::size_t>(i)];
            if (p.initiallySelected ? cell->assignee() == p.initiallySelected : cell->isAvailable().value())
                first = cell;
        }
        if (first) {
            // Goes through the click callback given in Init, so OnCellClicked sets the selection,
            // panel and buttons.
            first->OnPressed();
        } else {
            ShowButton(_selectButton, false);
            ShowButton(_removeButton, false);
        }
        if (_scrollRect) _scrollRect->setVerticalNormalizedPosition(1.0f);
    }

    void Hiding() override {
        Core::PopupOf<AssigneeSelectionPayload<T>>::Hiding();
        // Only the highlighted cell is forgotten; _selectedAssignee stays readable after the popup
        // closes.
        _lastSelected = nullptr;
    }

    void Hid() override {
        Core::PopupOf<AssigneeSelectionPayload<T>>::Hid();
        // Ends a scroll still under way, then has the cells drop their models. The cells
        // themselves stay in _cells, and the next showing fills them again through Init.
        if (_scrollTween) {
            _scrollTween->Kill();
            _scrollTween.reset();
        }
        for (AssigneeSelectionCell* cell : _cells)
            cell->Cleanup();
    }

    void BackButtonPressed() override {
        // Cleared before the base handles the press, so that selectedAssignee already answers none
        // while the popup closes.
        _selectedAssignee = nullptr;
        Core::PopupOf<AssigneeSelectionPayload<T>>::BackButtonPressed();
    }

private:
    // Hands out the cell at index _listed, making one only when the pool is used up, and counts
    // it. With three cells made, calls at _listed 0 to 2 reuse them and the call at 3 adds a
    // fourth. On failure it returns null and leaves the count alone, so _listed never exceeds the
    // size of _cells.
    AssigneeSelectionCell* NextCell() {
        if (static_cast<std::size_t>(_listed) < _cells.size()) return _cells[static_cast<std::size_t>(_listed++)];
        Engine::SceneManager* scenes = Engine::SceneManager::active();
        if (!_cellTemplate || !scenes) return nullptr;
        AssigneeSelectionCell* cell = scenes->Instantiate(*_cellTemplate, _cellGrid);
        Core::ViewFonts::Share(*this->sceneObject(), *cell->sceneObject());
        _cells.push_back(cell);
        ++_listed;
        return cell;
    }

    static void ShowButton(Engine::Button* button, bool shown) {
        if (button) button->sceneObject()->SetActive(shown);
    }

    void RefreshInfoPanel(AssigneeSelectionCell& cell) {
        IAssigneeSelectionCellContentProvider* content = cell.contentProvider();
        if (!content) return;
        const Hideout::ColorAffinity* slotColor = this->payload().slotColorAffinity;
        // Same test as for the cell's own match in Showing, so panel and cell agree; a slot
        // without a colour never matches.
        const bool match = slotColor && Crew::Abilities::ColorAffinityExtensions::Matches(slotColor, cell.assignee());
        if (_colorBonusGroup) _colorBonusGroup->setAlpha(match ? 1.0f : 0.0f);
        // Written even without a match; the group's alpha of 0 then hides it. A bonus of 15 reads
        // +15.
        if (_colorBonusValueLabel) _colorBonusValueLabel->setText(Engine::Format("+{0:0}", content->bonusValue()));
        if (_colorBonusTypeIcon) _colorBonusTypeIcon->setSprite(content->valueTypeIcon());
        if (_colorBonusIcon && slotColor) _colorBonusIcon->setSprite(slotColor->icon);
        // Onboarding gates only the group's visibility; the icon and text below are filled in
        // whenever the content has an ability.
        const bool abilityShown = (!_abilityOnboarding || _abilityOnboarding->completed()) && content->showAbility();
        if (_abilityGroup) _abilityGroup->SetActive(abilityShown);
        if (content->showAbility()) {
            if (_abilityIcon) _abilityIcon->setSprite(content->abilityIcon());
            if (_abilityDetails) _abilityDetails->setText(content->abilityDescription());
        }
    }

    Hideout::Assignments::AssignmentService* _assignmentService = nullptr;
    Economy::INewItemFlags* _inventory = nullptr;
    // Grows only, and keeps the cells in listing order. The pointers are not owning: the cells
    // live in the scene under _cellGrid.
    std::vector<AssigneeSelectionCell*> _cells;
    // Cells in use, always the first ones in _cells.
    int _listed = 0;
    T* _selectedAssignee = nullptr;
    // The highlighted cell, kept so that the next press can deselect it.
    AssigneeSelectionCell* _lastSelected = nullptr;
    std::shared_ptr<Engine::Tween> _scrollTween;
    Engine::Subscription _selectClicked;
    Engine::Subscription _removeClicked;
};

} // namespace Vellgate::UI::Menu::Missions
