/*
 * Turns an assignee list into an on-screen card order. Sort arranges the panel's list in place
 * with the subclass's Comparison, then walks the result and gives each found card the next sibling
 * index, so list and scene stay in step. Comparisons return negative, zero or positive with b as
 * the left operand, and the two helpers at the top keep that sign convention for flags and
 * numbers.
 */
#include "ui/presentation/assignees/AssigneeSelectionCardsPanelSorting.h"

#include "crew/CharacterData.h"
#include "crew/IAssigneeStats.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "ui/presentation/assignees/AssigneeSelectionCard.h"

#include <algorithm>

namespace Vellgate::UI::Presentation {

namespace {
// Negative when b's key goes first (true first).
int FirstWhenTrue(bool b, bool a) { return b == a ? 0 : (b ? -1 : 1); }
// Negative when b's value is the higher.
int HigherFirst(int b, int a) { return b == a ? 0 : (b > a ? -1 : 1); }
} // namespace

void AssigneeSelectionCardsPanelSorting::Sort(
    std::vector<Crew::IAssigneeStats*>& assignees,
    const Engine::OrderedMap<std::string, AssigneeSelectionCard*>& cards) const {
    // The comparator reads "b goes before a" as a result below zero, so ties return false both
    // ways and the stable sort keeps their order. Both pointers are dereferenced, so the list must
    // hold no null entries.
    std::stable_sort(
        assignees.begin(), assignees.end(),
        [this](const Crew::IAssigneeStats* b, const Crew::IAssigneeStats* a) { return Comparison(*b, *a) < 0; });
    // The index advances only for cards that exist, so skipped assignees leave no gap: with the
    // second of three lacking a card, the others get 0 and 1.
    int index = 0;
    for (const Crew::IAssigneeStats* assignee : assignees) {
        auto it = cards.find(assignee->id());
        if (it == cards.end() || !it->second) continue;
        it->second->transform()->SetSiblingIndex(index++);
    }
}

void AssigneeSelectionCardsPanelSorting::Reflect(Engine::TypeBuilder<AssigneeSelectionCardsPanelSorting>& t) {
    t.Name("AssigneeSelectionCardsPanelSorting");
}

int RobotSelectionCardsPanelSorting::Comparison(const Crew::IAssigneeStats& b, const Crew::IAssigneeStats& a) const {
    // A nonzero result ends the chain, and zero falls through to the next key. Two idle robots
    // that can both level up, with 3 and 4 stars, are decided by stars, and the 4-star one goes
    // first whatever its level.
    if (int c = FirstWhenTrue(b.currentAssignment() == nullptr, a.currentAssignment() == nullptr)) return c;
    if (int c = FirstWhenTrue(b.canLevelUp(), a.canLevelUp())) return c;
    if (int c = HigherFirst(b.stars(), a.stars())) return c;
    if (int c = HigherFirst(b.level(), a.level())) return c;
    return HigherFirst(b.maxStars(), a.maxStars());
}

void RobotSelectionCardsPanelSorting::Reflect(Engine::TypeBuilder<RobotSelectionCardsPanelSorting>& t) {
    t.Name("RobotSelectionCardsPanelSorting").Base<AssigneeSelectionCardsPanelSorting>();
}

int CharacterSelectionCardsPanelSorting::Comparison(const Crew::IAssigneeStats& b,
                                                    const Crew::IAssigneeStats& a) const {
    const auto* first = dynamic_cast<const Crew::CharacterData*>(&b);
    const auto* second = dynamic_cast<const Crew::CharacterData*>(&a);
    // The check runs per compared pair, so a list of one assignee is never checked.
    if (!first || !second)
        throw Engine::ArgumentError("Character-specific sorting was used on non-character assignees");
    return first->uiPriority() < second->uiPriority() ? -1 : (first->uiPriority() > second->uiPriority() ? 1 : 0);
}

void CharacterSelectionCardsPanelSorting::Reflect(Engine::TypeBuilder<CharacterSelectionCardsPanelSorting>& t) {
    t.Name("CharacterSelectionCardsPanelSorting").Base<AssigneeSelectionCardsPanelSorting>();
}

} // namespace Vellgate::UI::Presentation
