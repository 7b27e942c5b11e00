#pragma once
// The hack-ball challenge data asset: a CountChallengeEventData under its
// own type name, one asset per event (the loading payload lists them),
// with the hack ball's payload ("_gameModePayload") and the speed settings
// of its normal speed provider ("_speedSettings") after the challenge
// data's fields, which the event's mode is made from. Those two are the
// run's types, only declared here (the run lies above), so the run's
// registration describes this asset (Run::RegisterRunTypes); the content
// check refuses an asset without them.

#include "liveops/services/events/CountChallengeEventData.h"

namespace Vellgate::Run {
class HackBallGameModePayload;
}
namespace Vellgate::Run::Level {
class GameSpeedSettings;
}

namespace Vellgate::LiveOps::Events {

class HackBallChallengeEventData : public CountChallengeEventData {
public:
    const Run::HackBallGameModePayload* gameModePayload() const { return _gameModePayload; }
    const Run::Level::GameSpeedSettings* speedSettings() const { return _speedSettings; }

    Run::HackBallGameModePayload* _gameModePayload = nullptr;
    Run::Level::GameSpeedSettings* _speedSettings = nullptr;

    // Instantiated where the run's types are complete.
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("HackBallChallengeEventData")
            .template Base<CountChallengeEventData>()
            .Field("_gameModePayload", &HackBallChallengeEventData::_gameModePayload)
            .Field("_speedSettings", &HackBallChallengeEventData::_speedSettings);
    }
};

} // namespace Vellgate::LiveOps::Events
