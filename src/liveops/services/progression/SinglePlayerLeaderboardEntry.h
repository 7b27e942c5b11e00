#pragma once
// One goal of the single-player leaderboard (a record of its data asset):
// its id (its name, a blank and its tier number: the analytics and log
// identifier), the text key of its display name, its tier within its
// medal group (below 1: unnumbered), the score that passes it, the reward
// paid once when it is passed, the reward's icon and the medal model (both
// by asset path), its medal group and whether passing it arms the
// store-review prompt.
//
// Content form: "id", "nameKey", "tier", "score", "reward", "rewardSprite",
// "medal", "medalTier" (by name), "reviewAppMileStone".

#include "economy/Loot.h"
#include "liveops/services/progression/HighscoreMedal.h"
#include "localization/StringIDKey.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::LiveOps::Progression {

class SinglePlayerLeaderboardEntry {
public:
    SinglePlayerLeaderboardEntry() = default;
    SinglePlayerLeaderboardEntry(Localization::StringIDKey nameKey, int tier, int score, Economy::Loot reward,
                                 const std::string& name, HighscoreMedal medalTier, std::string rewardSprite,
                                 std::string medal);

    const std::string& identifier() const { return id; }
    // The name in the current language: the tier number as argument 0, or,
    // for an unnumbered entry, nothing there and every blank removed.
    std::string GetEntryName(const Localization::IStrings& strings) const;
    // "{id} - score: {score}, reward: {amount}x{kind}".
    std::string ToString() const;

    static void Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardEntry>& t);

    std::string id;
    Localization::StringIDKey nameKey;
    int tier = 0;
    int score = 0;
    Economy::Loot reward;
    std::string rewardSprite;
    std::string medal;
    HighscoreMedal medalTier = HighscoreMedal::Wood;
    bool reviewAppMileStone = false;
};

} // namespace Vellgate::LiveOps::Progression
