#pragma once
// The hack-ball challenge event: scored by a count, "HackBall", its records
// in the online settings' and the save's hackBallChallengeEvents, played in
// the hack ball's mode (made by the factory given, from the event as an
// ICountChallengeEvent). See ChallengeEventKind.
//
// Factory is what the composition root binds: a function from a hack-ball
// data asset to a new event over the game's save, settings and clock.

#include "liveops/services/events/ChallengeEventKind.h"
#include "liveops/services/events/CountChallengeEvent.h"
#include "liveops/services/events/HackBallChallengeEventData.h"
#include "online/SettingsData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::LiveOps::Events {

class HackBallChallengeEvent final : public ChallengeEventKind<CountChallengeEvent, ICountChallengeEvent,
                                                               &Online::SettingsData::hackBallChallengeEvents,
                                                               &Persistence::Save::ISaveGame::hackBallChallengeEvents> {
public:
    static constexpr const char* ChallengeType = "HackBall";
    using Factory =
        std::function<std::shared_ptr<HackBallChallengeEvent>(std::shared_ptr<const HackBallChallengeEventData>)>;

    using ChallengeEventKind::ChallengeEventKind;

    std::string challengeType() const override { return ChallengeType; }
};

} // namespace Vellgate::LiveOps::Events
