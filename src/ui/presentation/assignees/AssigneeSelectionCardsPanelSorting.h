#pragma once
// The card order of a selection panel (a data asset): Comparison(b, a) is
// negative when b goes before a. Sort orders a panel's list of assignees
// by it and moves each card to its place under its parent; ids without a
// card are skipped.
//
// The list is the panel's own (each panel keeps the assignees of its
// current cards), so two panels over one sorting asset, or a rebuilt one,
// never see each other's assignees. Equal assignees keep their order.

#include "engine/base/OrderedMap.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {
class IAssigneeStats;
}

namespace Vellgate::UI::Presentation {

class AssigneeSelectionCard;

class AssigneeSelectionCardsPanelSorting {
public:
    virtual ~AssigneeSelectionCardsPanelSorting() = default;
    virtual int Comparison(const Crew::IAssigneeStats& b, const Crew::IAssigneeStats& a) const = 0;

    void Sort(std::vector<Crew::IAssigneeStats*>& assignees,
              const Engine::OrderedMap<std::string, AssigneeSelectionCard*>& cards) const;

    static void Reflect(Engine::TypeBuilder<AssigneeSelectionCardsPanelSorting>& t);
};

// Robots: idle before busy, can level up before cannot, more stars, higher
// level, more max stars; the first key that differs decides.
class RobotSelectionCardsPanelSorting final : public AssigneeSelectionCardsPanelSorting {
public:
    int Comparison(const Crew::IAssigneeStats& b, const Crew::IAssigneeStats& a) const override;
    static void Reflect(Engine::TypeBuilder<RobotSelectionCardsPanelSorting>& t);
};

// Crew characters by their parameters' uiPriority, lowest first. Fails
// with an ArgumentError "Character-specific sorting was used on
// non-character assignees" for any other assignee.
class CharacterSelectionCardsPanelSorting final : public AssigneeSelectionCardsPanelSorting {
public:
    int Comparison(const Crew::IAssigneeStats& b, const Crew::IAssigneeStats& a) const override;
    static void Reflect(Engine::TypeBuilder<CharacterSelectionCardsPanelSorting>& t);
};

} // namespace Vellgate::UI::Presentation
