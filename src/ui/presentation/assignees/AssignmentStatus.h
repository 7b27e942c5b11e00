#pragma once
// What an assignee's assignment is and how far it has come, as the away
// views show it.

#include "engine/base/DateTime.h"

#include <cstdint>
#include <optional>

namespace Vellgate::Hideout::Assignments {
class IAssignment;
}
namespace Vellgate::Hideout::Missions {
class MissionAssignment;
}
namespace Vellgate::Online {
class IDateTimeProvider;
}

namespace Vellgate::UI::Presentation {

enum class AssignmentType : std::uint8_t { None = 0, Mission = 1, Research = 2, Hacking = 3 };

// On the trusted clock: a mission is complete once no time remains (its
// end the clock's local now plus the time remaining), a research once its
// end (UTC) is not after the clock's UTC now; vault hacking is the vault
// service itself and never ends here. The end is in local time, as the
// countdowns read the clock's local now (a research's saved end is UTC).
// Anything else, and a research slot without a research, is None.
struct AssignmentStatus {
    AssignmentType type = AssignmentType::None;
    Hideout::Missions::MissionAssignment* mission = nullptr;
    bool completed = false;
    std::optional<Engine::DateTime> end;

    static AssignmentStatus Of(Hideout::Assignments::IAssignment* assignment, const Online::IDateTimeProvider& clock);
};

} // namespace Vellgate::UI::Presentation
