#pragma once
// The time-trial challenge event: scored in seconds (lower is better, so
// its data sets descending goals), "TimeTrial", its records in the online
// settings' and the save's timeTrialChallengeEvents, played in the time
// trial's mode (made by the factory given, from the event as an
// ITimedChallengeEvent). See ChallengeEventKind.
//
// Factory is what the composition root binds: a function from a time-trial
// data asset to a new event over the game's save, settings and clock.

#include "liveops/services/events/ChallengeEventKind.h"
#include "liveops/services/events/TimeTrialChallengeEventData.h"
#include "liveops/services/events/TimedChallengeEvent.h"
#include "online/SettingsData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::LiveOps::Events {

class TimeTrialChallengeEvent final
    : public ChallengeEventKind<TimedChallengeEvent, ITimedChallengeEvent,
                                &Online::SettingsData::timeTrialChallengeEvents,
                                &Persistence::Save::ISaveGame::timeTrialChallengeEvents> {
public:
    static constexpr const char* ChallengeType = "TimeTrial";
    using Factory =
        std::function<std::shared_ptr<TimeTrialChallengeEvent>(std::shared_ptr<const TimeTrialChallengeEventData>)>;

    using ChallengeEventKind::ChallengeEventKind;

    std::string challengeType() const override { return ChallengeType; }
};

} // namespace Vellgate::LiveOps::Events
