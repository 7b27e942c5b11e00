#pragma once
// What the challenge game-over screen shows of a finished challenge run,
// all filled by the challenge end-of-run sequence: the event, whether the
// run reached the end of its track and whether the event counts as
// completed, the score as the event formats it, whether it set a new
// personal best, the medal before and after the run and the medal of the
// score (none for a crash), the season-pass XP (totalXp = baseXp +
// multiplierXp) and the character who ran. The event and medals are the
// live events' (kept for the application's life), the character the
// crew's.

#include <string>

namespace Vellgate::Crew {
class CharacterData;
}

namespace Vellgate::LiveOps::Events {
class IChallengeEvent;
class IMedal;
} // namespace Vellgate::LiveOps::Events

namespace Vellgate::UI::Run {

struct ChallengeGameOverPayload {
    LiveOps::Events::IChallengeEvent* challengeEvent = nullptr;
    bool runCompleted = false;
    bool eventCompleted = false;
    std::string score;
    bool isPersonalBest = false;
    const LiveOps::Events::IMedal* previousMedal = nullptr;
    const LiveOps::Events::IMedal* newMedal = nullptr;
    const LiveOps::Events::IMedal* medalForScore = nullptr;
    int baseXp = 0;
    int multiplierXp = 0;
    int totalXp = 0;
    const Crew::CharacterData* associatedCharacter = nullptr;
};

} // namespace Vellgate::UI::Run
