/*
 * Builds, names and describes the goals of the ladder, and binds both the goal and its containing
 * data asset for reflection. The constructor fixes an id that does not depend on language, while
 * the display name is looked up through the strings passed in on each call.
 */
#include "liveops/services/progression/SinglePlayerLeaderboardEntry.h"

#include "core/util/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/services/progression/SinglePlayerLeaderboardData.h"
#include "localization/IStrings.h"

#include <algorithm>

namespace Vellgate::LiveOps::Progression {

// In the initialisers a plain name means the parameter, so the id uses the tier passed in: name
// "Gold" with tier 3 gives "Gold 3". The review milestone has no parameter and stays false.
SinglePlayerLeaderboardEntry::SinglePlayerLeaderboardEntry(Localization::StringIDKey nameKey, int tier, int score,
                                                           Economy::Loot reward, const std::string& name,
                                                           HighscoreMedal medalTier, std::string rewardSprite,
                                                           std::string medal)
    : id(name + " " + std::to_string(tier)), nameKey(std::move(nameKey)), tier(tier), score(score),
      reward(std::move(reward)), rewardSprite(std::move(rewardSprite)), medal(std::move(medal)), medalTier(medalTier) {}

// A key without a text gives an empty name instead of failing. For tier 0 the number's place is
// filled with nothing, and removing blanks then drops the one left before it; blanks between words
// go too.
std::string SinglePlayerLeaderboardEntry::GetEntryName(const Localization::IStrings& strings) const {
    const std::string text = strings.Get(nameKey).value_or(std::string());
    if (tier >= 1) return Core::Util::StringExtensions::Format(text, tier);
    std::string name = Core::Util::StringExtensions::Format(text, std::string());
    std::erase(name, ' ');
    return name;
}

std::string SinglePlayerLeaderboardEntry::ToString() const {
    return id + " - score: " + std::to_string(score) + ", reward: " + reward.ToString();
}

void SinglePlayerLeaderboardEntry::Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardEntry>& t) {
    t.Name("SinglePlayerLeaderboardEntry")
        .Field("id", &SinglePlayerLeaderboardEntry::id)
        .Field("nameKey", &SinglePlayerLeaderboardEntry::nameKey)
        .Field("tier", &SinglePlayerLeaderboardEntry::tier)
        .Field("score", &SinglePlayerLeaderboardEntry::score)
        .Field("reward", &SinglePlayerLeaderboardEntry::reward)
        .Field("rewardSprite", &SinglePlayerLeaderboardEntry::rewardSprite)
        .Field("medal", &SinglePlayerLeaderboardEntry::medal)
        .Field("medalTier", &SinglePlayerLeaderboardEntry::medalTier)
        .Field("reviewAppMileStone", &SinglePlayerLeaderboardEntry::reviewAppMileStone);
}

// The content names here have no leading underscore although the members do, so the strings cannot
// be derived from the member names.
void SinglePlayerLeaderboardData::Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardData>& t) {
    t.Name("SinglePlayerLeaderboardData")
        .Field("leaderboard", &SinglePlayerLeaderboardData::_leaderboard)
        .Field("timeBeforeShowingNextGoalUI", &SinglePlayerLeaderboardData::_timeBeforeShowingNextGoalUI);
}

} // namespace Vellgate::LiveOps::Progression
