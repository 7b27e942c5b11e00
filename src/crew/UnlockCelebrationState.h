#pragma once
// Where a character's unlock celebration stands: not unlocked yet, unlocked
// and waiting to be celebrated, or celebrated (or unlocked from the start).

namespace Vellgate::Crew {

enum class UnlockCelebrationState { Locked = 0, Pending = 1, Completed = 2 };

} // namespace Vellgate::Crew
