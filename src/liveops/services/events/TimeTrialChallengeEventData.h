#pragma once
// The time-trial challenge data asset: a TimedChallengeEventData (scores
// in seconds; lower is better, so it sets descending goals) under its own
// type name, one asset per event (the loading payload lists them), with
// the time trial's payload ("_gameModePayload") and speed settings
// ("_speedSettings") after the challenge data's fields, which the event's
// mode is made from. Those two are the run's types, only declared here
// (the run lies above), so the run's registration describes this asset
// (Run::RegisterRunTypes); the content check refuses an asset without
// them.

#include "liveops/services/events/TimedChallengeEventData.h"

namespace Vellgate::Run {
class TimeTrialGameModePayload;
}
namespace Vellgate::Run::Level {
class TimeTrialSpeedSettings;
}

namespace Vellgate::LiveOps::Events {

class TimeTrialChallengeEventData : public TimedChallengeEventData {
public:
    const Run::TimeTrialGameModePayload* gameModePayload() const { return _gameModePayload; }
    const Run::Level::TimeTrialSpeedSettings* speedSettings() const { return _speedSettings; }

    Run::TimeTrialGameModePayload* _gameModePayload = nullptr;
    Run::Level::TimeTrialSpeedSettings* _speedSettings = nullptr;

    // Instantiated where the run's types are complete.
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("TimeTrialChallengeEventData")
            .template Base<TimedChallengeEventData>()
            .Field("_gameModePayload", &TimeTrialChallengeEventData::_gameModePayload)
            .Field("_speedSettings", &TimeTrialChallengeEventData::_speedSettings);
    }
};

} // namespace Vellgate::LiveOps::Events
