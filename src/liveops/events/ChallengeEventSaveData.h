#pragma once
// Stored state of one challenge event, generic over its score: float for
// time trials, int for hack ball and gold rush. Kept per challenge id in
// the user-data maps timeTrialChallengeEvents, hackBallChallengeEvents and
// goldRushChallengeEvents.

#include <optional>
#include <string_view>

#include "engine/base/DateTime.h"

namespace Vellgate::LiveOps::Events {

template <class TScore>
struct ChallengeEventSaveData {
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
