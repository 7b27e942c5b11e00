#pragma once
// Which assignments an effective ability acts in (a designer data asset
// kind): an ability whose filter refuses the calculation's assignment does
// nothing there.

namespace Vellgate::Hideout::Assignments {
class IAssignment;
}

namespace Vellgate::Crew::Abilities {

class AbilityAssignmentFilter {
public:
    virtual ~AbilityAssignmentFilter() = default;
    virtual bool ShouldAffect(const Hideout::Assignments::IAssignment* assignment) const = 0;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("AbilityAssignmentFilter");
    }
};

} // namespace Vellgate::Crew::Abilities
