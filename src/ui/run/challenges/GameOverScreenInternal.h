#pragma once
// The challenge kinds the challenge game-over screen tells apart (its score
// header and a crash's score text), apart from the run's mode classes.

namespace Vellgate::UI::Run::Challenges::GameOverScreenInternal {

enum class ChallengeGameMode { GoldRush = 0, HackAttack = 1, TimeTrial = 2 };

} // namespace Vellgate::UI::Run::Challenges::GameOverScreenInternal
