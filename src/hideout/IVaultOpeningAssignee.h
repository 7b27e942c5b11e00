#pragma once
// An assignee that can hack the active vault open (robots): the hacking
// power it brings at its current level.

#include "hideout/IAssignee.h"

namespace Vellgate::Hideout {

class IVaultOpeningAssignee : public virtual IAssignee {
public:
    virtual int hackingPowerProvided() const = 0;
};

} // namespace Vellgate::Hideout
