#pragma once
// An assignee of the hideout missions: its raw mission power at its current
// level. What a mission counts is that power raised by the mission room's
// boost (AssigneeExtensions::GetMissionPower).

#include "hideout/IAssignee.h"

namespace Vellgate::Hideout {

class IMissionAssignee : public virtual IAssignee {
public:
    virtual int missionPowerProvided() const = 0;
};

} // namespace Vellgate::Hideout
