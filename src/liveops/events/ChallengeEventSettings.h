#pragma once
// A challenge event's record in the remote configuration, one per event id
// in the online settings' timeTrialChallengeEvents, hackBallChallengeEvents
// and goldRushChallengeEvents: the object {"freeAttemptsPerDay",
// "attemptBaseCost", "attemptCostIncrement", "schedules"}, read through
// the constructor (a missing number reads 0, a missing list no schedules).
// Immutable once read. A record made without arguments is the built-in
// default an event gets when the configuration does not name it: 5 free
// attempts a day, a base cost of 5 and an increment of 2, no schedules (so
// never active).
//
// The numbers come from the network and the settings' disk cache, so a
// value below 0 is taken as 0 and logged (error, tag
// "ChallengeEventSettings"): a broken or tampered body cannot make an
// attempt's price negative.
//
// Fails: a schedule its constructor refuses fails the whole record (see
// Schedule).

#include "liveops/events/EventSettings.h"
#include "liveops/events/IChallengeEventSettings.h"

#include <optional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Events {

class ChallengeEventSettings : public EventSettings, public IChallengeEventSettings {
public:
    static constexpr int DefaultFreeAttemptsPerDay = 5;
    static constexpr int DefaultAttemptBaseCost = 5;
    static constexpr int DefaultAttemptCostIncrement = 2;

    explicit ChallengeEventSettings(int freeAttemptsPerDay = DefaultFreeAttemptsPerDay,
                                    int attemptBaseCost = DefaultAttemptBaseCost,
                                    int attemptCostIncrement = DefaultAttemptCostIncrement,
                                    std::optional<std::vector<Schedule>> schedules = std::nullopt);

    int freeAttemptsPerDay() const override { return _freeAttemptsPerDay; }
    int attemptBaseCost() const override { return _attemptBaseCost; }
    int attemptCostIncrement() const override { return _attemptCostIncrement; }

    // A copy with each given value in place of this record's; without
    // schedules the copy keeps this record's list.
    ChallengeEventSettings With(std::optional<int> freeAttemptsPerDay, std::optional<int> attemptBaseCost,
                                std::optional<int> attemptCostIncrement,
                                std::optional<std::vector<Schedule>> schedules = std::nullopt) const;

    static void Reflect(Engine::TypeBuilder<ChallengeEventSettings>& t);

private:
    int _freeAttemptsPerDay;
    int _attemptBaseCost;
    int _attemptCostIncrement;
};

} // namespace Vellgate::LiveOps::Events
