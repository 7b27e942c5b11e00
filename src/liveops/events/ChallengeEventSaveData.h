#pragma once
// Stored state of one challenge event, generic over its score: float for
// time trials, int for hack ball and gold rush. Kept per event id in the
// user-data maps timeTrialChallengeEvents, hackBallChallengeEvents and
// goldRushChallengeEvents (see ChangeableChallengeEventSaveData).
//
// Stored form: {"periodStart", "attemptDate", "attempts", "personalBest",
// "ShowPlayAttemptsImpact"}; a date without a value leaves its key out (a
// missing key reads as none), and a date is written as its UTC round-trip
// text ("O": seven fractional digits and "Z"). The event marks every date
// it stores as UTC first, so the text and the value read back equal the
// stored instant to the tick; it compares them with fresh ones for
// equality, where any shift would restart the day or hide the best.
//
// - periodStart: the start of the event period the personal best was made
//   in; none while there is no best.
// - attemptDate: 00:00 UTC of the day the attempts were counted on; none
//   after a day change reset them.
// - attempts: attempts, free and paid, counted on attemptDate.
// - personalBest: the best score of the period at periodStart; 0 when none.
// - ShowPlayAttemptsImpact: a new UTC day refilled attempts that had been
//   used up, and the event hub has not yet played its refill effect.

#include "engine/base/DateTime.h"

#include <optional>
#include <string_view>

namespace Vellgate::LiveOps::Events {

template <class TScore>
struct ChallengeEventSaveData {
    using Score = TScore;

    std::optional<Engine::DateTime> periodStart;
    std::optional<Engine::DateTime> attemptDate;
    int attempts = 0;
    TScore personalBest{};
    bool ShowPlayAttemptsImpact = false;

    friend bool operator==(const ChallengeEventSaveData&, const ChallengeEventSaveData&) = default;

    // Each score type is its own registered record, hence the name argument.
    template <class Builder>
    static void Reflect(Builder& t, std::string_view name) {
        t.Name(name)
            .Field("periodStart", &ChallengeEventSaveData::periodStart)
            .Field("attemptDate", &ChallengeEventSaveData::attemptDate)
            .Field("attempts", &ChallengeEventSaveData::attempts)
            .Field("personalBest", &ChallengeEventSaveData::personalBest)
            .Field("ShowPlayAttemptsImpact", &ChallengeEventSaveData::ShowPlayAttemptsImpact);
    }
};

} // namespace Vellgate::LiveOps::Events
