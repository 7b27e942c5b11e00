/*
 * Reports progress on the players' journey by two separate routes. A paid reward goes through the
 * base class's Send, which both logs and keeps it, while the progression event goes straight to
 * GameMetrics and leaves no entry in recorded(). Neither method calls the other, so a caller that
 * wants both reports makes both calls.
 */
#include "analytics/PlayersJourneyAnalytics.h"

#include "analytics/GameMetrics.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/PlayersJourneyLoot.h"

#include <string>

namespace Vellgate::Analytics {

PlayersJourneyAnalytics::PlayersJourneyAnalytics() : RecordingAnalyticsLogger("PlayersJourneyAnalytics") {}

void PlayersJourneyAnalytics::LogPayedOutReward(const LiveOps::Progression::PlayersJourneyLoot& loot) {
    Send("StoryProgress", AnalyticsParameters{{"Chapter", std::to_string(loot.chapterIndex())},
                                              {"Entry", std::to_string(loot.positionInChapter())}});
}

// Names the reward by rewardIndex(), not by the positionInChapter() that "StoryProgress" sends as
// "Entry", so the two reports' numbers are not interchangeable.
void PlayersJourneyAnalytics::LogStoryProgressToGameMetrics(const LiveOps::Progression::PlayersJourneyLoot& loot,
                                                            int score) {
    GameMetrics::AddProgressionEvent("Complete", std::to_string(loot.chapterIndex()),
                                     std::to_string(loot.rewardIndex()), score);
}

void PlayersJourneyAnalytics::Reflect(Engine::TypeBuilder<PlayersJourneyAnalytics>& t) {
    t.Name("PlayersJourneyAnalytics").Implements<IPlayersJourneyAnalytics>();
}

} // namespace Vellgate::Analytics
