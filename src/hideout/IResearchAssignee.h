#pragma once
// An assignee that can do research (the crew characters): a marker, the
// research slots read what every assignee has (its id and stars).

#include "hideout/IAssignee.h"

namespace Vellgate::Hideout {

class IResearchAssignee : public virtual IAssignee {};

} // namespace Vellgate::Hideout
