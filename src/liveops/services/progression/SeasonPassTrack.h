#pragma once
// One track of a season: its entries in ascending order of required XP
// (the content check refuses a track that is not).

#include "liveops/services/progression/SeasonTrackEntry.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Progression {

class SeasonPassTrack {
public:
    SeasonPassTrack() = default;
    explicit SeasonPassTrack(std::vector<SeasonTrackEntry> rewards) : _rewards(std::move(rewards)) {}

    const std::vector<SeasonTrackEntry>& rewards() const { return _rewards; }

    static void Reflect(Engine::TypeBuilder<SeasonPassTrack>& t);

    std::vector<SeasonTrackEntry> _rewards;
};

} // namespace Vellgate::LiveOps::Progression
