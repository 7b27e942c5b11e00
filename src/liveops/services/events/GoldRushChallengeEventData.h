#pragma once
// The gold-rush challenge data asset: a CountChallengeEventData under its
// own type name, one asset per event (the loading payload lists them),
// with the gold rush's payload ("_gameModePayload") and the speed settings
// of its normal speed provider ("_speedSettings") after the challenge
// data's fields, which the event's mode is made from. Those two are the
// run's types, only declared here (the run lies above), so the run's
// registration describes this asset (Run::RegisterRunTypes); the content
// check refuses an asset without them.

#include "liveops/services/events/CountChallengeEventData.h"

namespace Vellgate::Run {
class GoldRushModePayload;
}
namespace Vellgate::Run::Level {
class GameSpeedSettings;
}

namespace Vellgate::LiveOps::Events {

class GoldRushChallengeEventData : public CountChallengeEventData {
public:
    const Run::GoldRushModePayload* gameModePayload() const { return _gameModePayload; }
    const Run::Level::GameSpeedSettings* speedSettings() const { return _speedSettings; }

    Run::GoldRushModePayload* _gameModePayload = nullptr;
    Run::Level::GameSpeedSettings* _speedSettings = nullptr;

    // Instantiated where the run's types are complete.
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("GoldRushChallengeEventData")
            .template Base<CountChallengeEventData>()
            .Field("_gameModePayload", &GoldRushChallengeEventData::_gameModePayload)
            .Field("_speedSettings", &GoldRushChallengeEventData::_speedSettings);
    }
};

} // namespace Vellgate::LiveOps::Events
