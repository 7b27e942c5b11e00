#pragma once
// The state a level reward box is in.

namespace Vellgate::UI::Presentation {

enum class LevelRewardState : int { Done = 0, Locked = 1, Unlocked = 2, None = 3 };

} // namespace Vellgate::UI::Presentation
