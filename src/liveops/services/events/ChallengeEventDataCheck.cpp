/*
 * Collects the broken designer rules of challenge assets as texts. Run goes through the kinds in
 * turn, loads each asset of a kind and passes it to the Problems overload for its type. That
 * overload first checks the goals through the score kind's base, then the kind's own fields. The
 * texts of one asset are joined into a single content problem.
 */
#include "liveops/services/events/ChallengeEventDataCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "liveops/services/events/CountChallengeEventData.h"
#include "liveops/services/events/GoldRushChallengeEventData.h"
#include "liveops/services/events/HackBallChallengeEventData.h"
#include "liveops/services/events/Medal.h"
#include "liveops/services/events/TimeTrialChallengeEventData.h"
#include "liveops/services/events/TimedChallengeEventData.h"

#include <exception>
#include <type_traits>

namespace Vellgate::LiveOps::Events {

namespace {

template <class TData>
std::vector<std::string> ProblemsOf(TData& data) {
    using Check = ChallengeEventDataCheck;
    std::vector<std::string> problems;
    std::string message;
    // The goal list's order gives at most one entry, however many goals break it. The loop below
    // still runs after a failure, so a goal without a medal is reported both here and under its
    // own index.
    if (!data.ValidateGoals(data._goals, message)) problems.push_back("_goals: " + message);
    // An absent list has already been reported above, and there is nothing to go through.
    if (!data._goals) return problems;
    for (std::size_t i = 0; i < data._goals->size(); ++i) {
        auto& goal = (*data._goals)[i];
        const std::string field = "_goals[" + std::to_string(i) + "].";
        // The tier is read only when a medal is set; the else keeps a null medal from being
        // dereferenced.
        if (!goal.ValidateMedal()) problems.push_back(field + "_medal: " + Check::MissingMedalMessage);
        else if (!goal._medal->ValidateTier()) problems.push_back(field + "_medal: " + Check::MedalTierMessage);
        if (!goal.ValidateRewards()) problems.push_back(field + "_rewards: " + Check::RewardsMessage);
        if (!goal.ValidateValue()) {
            // TData must be exactly the score kind's data type. Passed a time-trial asset uncast,
            // this would be false and give the count message.
            constexpr bool timed = std::is_same_v<TData, TimedChallengeEventData>;
            problems.push_back(field + "_value: " + (timed ? Check::TimedValueMessage : Check::CountValueMessage));
        }
    }
    return problems;
}

// The kinds' own fields, after the challenge data's rules.
template <class TKindData>
std::vector<std::string> KindProblemsOf(TKindData& data, std::vector<std::string> problems) {
    // Adds to the goal problems it was handed, so those stay first in the report.
    if (!data._gameModePayload)
        problems.push_back(std::string("_gameModePayload: ") + ChallengeEventDataCheck::MissingPayloadMessage);
    if (!data._speedSettings)
        problems.push_back(std::string("_speedSettings: ") + ChallengeEventDataCheck::MissingSpeedSettingsMessage);
    return problems;
}

template <class TData>
void CheckAll(Engine::AssetDatabase& database, const char* typeName, std::vector<Engine::ContentProblem>& problems) {
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, typeName)) {
        const std::string file = database.FileFor(path).generic_string();
        std::shared_ptr<TData> data;
        try {
            data = database.Load<TData>(path);
        } catch (const std::exception&) {
            continue; // unreadable: the engine's content check names it
        }
        const std::vector<std::string> broken = ChallengeEventDataCheck::Problems(*data);
        if (broken.empty()) continue;
        // Two broken rules read "... is refused: _goals: ...; _speedSettings: ...".
        std::string message = file + ": challenge data " + data->id() + " is refused:";
        for (std::size_t i = 0; i < broken.size(); ++i)
            message += (i == 0 ? " " : "; ") + broken[i];
        problems.push_back({file, message});
    }
}

} // namespace

std::vector<std::string> ChallengeEventDataCheck::Problems(CountChallengeEventData& data) { return ProblemsOf(data); }

std::vector<std::string> ChallengeEventDataCheck::Problems(TimedChallengeEventData& data) { return ProblemsOf(data); }

std::vector<std::string> ChallengeEventDataCheck::Problems(TimeTrialChallengeEventData& data) {
    // The cast picks the score kind's type, on which the choice of value message depends.
    return KindProblemsOf(data, ProblemsOf(static_cast<TimedChallengeEventData&>(data)));
}

std::vector<std::string> ChallengeEventDataCheck::Problems(GoldRushChallengeEventData& data) {
    return KindProblemsOf(data, ProblemsOf(static_cast<CountChallengeEventData&>(data)));
}

std::vector<std::string> ChallengeEventDataCheck::Problems(HackBallChallengeEventData& data) {
    return KindProblemsOf(data, ProblemsOf(static_cast<CountChallengeEventData&>(data)));
}

std::vector<Engine::ContentProblem> ChallengeEventDataCheck::Run(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    // The template type and the name must mean the same asset type: the name finds the paths, the
    // type loads them.
    CheckAll<TimeTrialChallengeEventData>(database, "TimeTrialChallengeEventData", problems);
    CheckAll<GoldRushChallengeEventData>(database, "GoldRushChallengeEventData", problems);
    CheckAll<HackBallChallengeEventData>(database, "HackBallChallengeEventData", problems);
    return problems;
}

} // namespace Vellgate::LiveOps::Events
