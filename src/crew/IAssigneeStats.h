#pragma once
// The read-only view of an assignee (a crew character or a robot) through
// which the assignee views read it: id, unlock, level and its cap, stars
// and their cap, whether a level-up is possible now, the assignment it is
// busy with, its name and colour, and how the UI draws it. CharacterData
// and IRobotData implement it; the cards, the stats rows and the level-up
// elements of the UI take it.
//
// An assignee is available when it is unlocked and has no current
// assignment.
//
// Least form of the drawing: presentation() is null until the assignees'
// UI models and placements join (the views then show no thumbnail).

#include <string>

namespace Vellgate::Hideout {
class ColorAffinity;
}
namespace Vellgate::Hideout::Assignments {
class IAssignment;
}
namespace Vellgate::UI::Presentation {
class IAssigneePresentation;
}

namespace Vellgate::Crew {

class IAssigneeStats {
public:
    virtual ~IAssigneeStats() = default;
    // Cards and the saved new-item flags are keyed by it.
    virtual const std::string& id() const = 0;
    virtual bool isUnlocked() const = 0;
    virtual int level() const = 0;
    virtual bool hasNextLevel() const = 0;
    virtual int maxLevel() const = 0;
    virtual int stars() const = 0;
    virtual int maxStars() const = 0;
    virtual bool canLevelUp() const = 0;
    // Null while the assignee is free.
    virtual Hideout::Assignments::IAssignment* currentAssignment() const = 0;
    virtual const std::string& displayName() const = 0;
    // Null when the designer data gives none.
    virtual const Hideout::ColorAffinity* colorAffinity() const = 0;
    virtual UI::Presentation::IAssigneePresentation* presentation() const { return nullptr; }

    bool isAvailable() const { return isUnlocked() && currentAssignment() == nullptr; }
};

// Finds an assignee's stats by id (the character service answers for the
// crew); null for an unknown id.
class IAssigneeStatsProvider {
public:
    virtual ~IAssigneeStatsProvider() = default;
    virtual IAssigneeStats* GetAssigneeStats(const std::string& id) = 0;
};

} // namespace Vellgate::Crew
