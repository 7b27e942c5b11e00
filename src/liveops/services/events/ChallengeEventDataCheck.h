#pragma once
// The designer rules of the challenge data assets, which nothing checks at
// run time (the events rely on them): the goal list (ValidateGoals: one
// goal per medal tier from 1 upwards, each value better than the one
// before, the first better than the worst value; present, maybe empty),
// and each goal's medal (set, tier above 0), rewards (at least one, each
// with its kind and an amount above 0) and value (at least 0 for counts,
// above 0 for times); a time-trial or gold-rush asset also needs its
// mode's payload and speed settings (the mode is made from them).
//
// Run checks every time-trial, gold-rush and hack-ball asset of the content
// for the content check: one problem per refused asset, naming the file,
// the event id and each field that breaks a rule, e.g. ".../GoldRushDowntown
// .json: challenge data GoldRushDowntown is refused: _goals: There must be
// one of each medal tier in order ...".

#include "engine/assets/ContentCheck.h"

#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::LiveOps::Events {

template <class T, class TGoal>
class ChallengeEventData;
class CountChallengeEventGoal;
class GoldRushChallengeEventData;
class HackBallChallengeEventData;
class TimedChallengeEventGoal;
class TimeTrialChallengeEventData;

class ChallengeEventDataCheck {
public:
    ChallengeEventDataCheck() = delete;

    static constexpr const char* MissingMedalMessage = "no medal is set";
    static constexpr const char* MedalTierMessage = "the medal's tier must be above 0";
    static constexpr const char* RewardsMessage =
        "a goal needs at least one reward, each with its kind and an amount above 0";
    static constexpr const char* CountValueMessage = "the value must be at least 0";
    static constexpr const char* TimedValueMessage = "the time must be above 0";
    static constexpr const char* MissingPayloadMessage = "the mode's payload is not set";
    static constexpr const char* MissingSpeedSettingsMessage = "the mode's speed settings are not set";

    // Every broken rule of one asset, each as "<field>: <rule>"; empty when
    // the asset is fine. The goals' texts are made afresh.
    static std::vector<std::string> Problems(ChallengeEventData<int, CountChallengeEventGoal>& data);
    static std::vector<std::string> Problems(ChallengeEventData<float, TimedChallengeEventGoal>& data);
    static std::vector<std::string> Problems(TimeTrialChallengeEventData& data);
    static std::vector<std::string> Problems(GoldRushChallengeEventData& data);
    static std::vector<std::string> Problems(HackBallChallengeEventData& data);
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
};

} // namespace Vellgate::LiveOps::Events
