#pragma once
// Passes the assignments of vault-opening assignees (the vault hacking).

#include "crew/abilities/AssignmentKindFilter.h"
#include "hideout/IVaultOpeningAssignee.h"

namespace Vellgate::Crew::Abilities {

class VaultAssignmentFilter final : public AssignmentKindFilter<Hideout::IVaultOpeningAssignee> {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("VaultAssignmentFilter").template Base<AbilityAssignmentFilter>();
    }
};

} // namespace Vellgate::Crew::Abilities
