#pragma once
// How a challenge run ended, as the challenge game-over screen tells it.

namespace Vellgate::UI::Run::Challenges {

enum class ChallengeCompletionState { Crashed = 0, Completed = 1, NewBest = 2 };

} // namespace Vellgate::UI::Run::Challenges
