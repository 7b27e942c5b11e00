#pragma once
// The running season as the service hands it out: its id, parameters,
// period (the end may be open) and the season XP when it was made. The
// tracks are produced afresh at every read by the service's provider, so
// their statuses follow the save; the remaining time is worked out at every
// read from the service's clock (end - now, zero once past, 999 days
// without an end).
//
// The rewards are SeasonPassReward of liveops/services, only declared
// here: seasonTracks is defined there, beside the reward.

#include "core/util/TimePeriod.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::LiveOps::Progression {

class SeasonParameters;
class SeasonPassReward;

class SeasonInfo {
public:
    // Free track first, premium track second.
    using Tracks = std::pair<std::vector<SeasonPassReward>, std::vector<SeasonPassReward>>;
    using TracksProvider = std::function<Tracks()>;
    using TimeProvider = std::function<Engine::DateTime()>;

    SeasonInfo(std::string seasonId, const SeasonParameters* parameters, Core::Util::TimePeriod timePeriod,
               std::uint64_t xpInSeason, TracksProvider tracks, TimeProvider time)
        : _seasonId(std::move(seasonId)), _parameters(parameters), _timePeriod(timePeriod), _xpInSeason(xpInSeason),
          _tracks(std::move(tracks)), _time(std::move(time)) {}

    const std::string& seasonId() const { return _seasonId; }
    const SeasonParameters* parameters() const { return _parameters; }
    const Core::Util::TimePeriod& timePeriod() const { return _timePeriod; }
    std::uint64_t xpInSeason() const { return _xpInSeason; }
    Tracks seasonTracks() const;
    Engine::TimeSpan remainingTime() const {
        if (!_timePeriod.end()) return Engine::TimeSpan::FromDays(999);
        const Engine::DateTime now = _time ? _time() : _timePeriod.start();
        return *_timePeriod.end() > now ? *_timePeriod.end() - now : Engine::TimeSpan::Zero;
    }

private:
    std::string _seasonId;
    const SeasonParameters* _parameters;
    Core::Util::TimePeriod _timePeriod;
    std::uint64_t _xpInSeason;
    TracksProvider _tracks;
    TimeProvider _time;
};

} // namespace Vellgate::LiveOps::Progression
