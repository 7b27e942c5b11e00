#pragma once
// The players' journey's analytics: "StoryProgress" for each paid reward,
// kept in call order (recorded()), and its progression-complete event to
// the game analytics SDK ("Complete", the chapter index, the road-wide
// reward number, the score), which the SDK wrapper drops until it starts.

#include "analytics/IPlayersJourneyAnalytics.h"
#include "analytics/RecordingAnalyticsLogger.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class PlayersJourneyAnalytics final : public RecordingAnalyticsLogger, public IPlayersJourneyAnalytics {
public:
    PlayersJourneyAnalytics();
    void LogPayedOutReward(const LiveOps::Progression::PlayersJourneyLoot& loot) override;
    void LogStoryProgressToGameMetrics(const LiveOps::Progression::PlayersJourneyLoot& loot, int score) override;

    static void Reflect(Engine::TypeBuilder<PlayersJourneyAnalytics>& t);
};

} // namespace Vellgate::Analytics
