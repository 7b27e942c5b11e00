#pragma once
// The gold-rush challenge event: scored by a count, "GoldRush", its records
// in the online settings' and the save's goldRushChallengeEvents, played in
// the gold rush's mode (made by the factory given, from the event as an
// ICountChallengeEvent). See ChallengeEventKind.
//
// Factory is what the composition root binds: a function from a gold-rush
// data asset to a new event over the game's save, settings and clock.

#include "liveops/services/events/ChallengeEventKind.h"
#include "liveops/services/events/CountChallengeEvent.h"
#include "liveops/services/events/GoldRushChallengeEventData.h"
#include "online/SettingsData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::LiveOps::Events {

class GoldRushChallengeEvent final : public ChallengeEventKind<CountChallengeEvent, ICountChallengeEvent,
                                                               &Online::SettingsData::goldRushChallengeEvents,
                                                               &Persistence::Save::ISaveGame::goldRushChallengeEvents> {
public:
    static constexpr const char* ChallengeType = "GoldRush";
    using Factory =
        std::function<std::shared_ptr<GoldRushChallengeEvent>(std::shared_ptr<const GoldRushChallengeEventData>)>;

    using ChallengeEventKind::ChallengeEventKind;

    std::string challengeType() const override { return ChallengeType; }
};

} // namespace Vellgate::LiveOps::Events
