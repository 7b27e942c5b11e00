#pragma once
// The analytics events of the players' journey, in the order the service
// calls them for each paid reward.

#include <string_view>

namespace Vellgate::LiveOps::Progression {
class PlayersJourneyLoot;
}

namespace Vellgate::Analytics {

class IPlayersJourneyAnalytics {
public:
    virtual ~IPlayersJourneyAnalytics() = default;
    // "StoryProgress": Chapter (0-based chapter index), Entry (0-based place in the chapter).
    virtual void LogPayedOutReward(const LiveOps::Progression::PlayersJourneyLoot& loot) = 0;
    // The game analytics SDK's progression-complete event: the chapter index
    // and the road-wide reward number as its parts, the score as its value.
    virtual void LogStoryProgressToGameMetrics(const LiveOps::Progression::PlayersJourneyLoot& loot, int score) = 0;
};

} // namespace Vellgate::Analytics
