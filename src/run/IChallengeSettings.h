#pragma once
// A challenge mode's settings as its end-of-run sequence reads them: XP
// per run-distance unit, per objective of the mode (a speed boost, a coin,
// a point) and per tier of the medal a completed run's score reaches, the
// factor on the whole challenge XP once the event counts as completed, the
// mode's area and the text key of its intro's sub-header. The mode's
// payload (ChallengeGameModePayload) answers it.

#include "run/GameModeAreas.h"

#include <string>

namespace Vellgate::Run {

class IChallengeSettings {
public:
    virtual ~IChallengeSettings() = default;
    virtual float xpPerDistanceUnit() const = 0;
    virtual float xpPerChallengeObjective() const = 0;
    virtual float xpPerMedalTier() const = 0;
    virtual float eventCompletedXpMultiplier() const = 0;
    virtual GameModeAreas area() const = 0;
    virtual const std::string& introDescriptionKey() const = 0;
};

} // namespace Vellgate::Run
