#pragma once
// The medal groups of the single-player leaderboard, stored by name, with
// the text keys of each medal's plain and numbered name (the numbered one
// takes the tier number as argument 0).

#include <cstdint>
#include <string_view>

namespace Vellgate::LiveOps::Progression {

enum class HighscoreMedal : std::int32_t {
    Wood = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
    Emerald = 4,
    Ruby = 5,
    Sapphire = 6,
    Diamond = 7,
};

struct HighscoreMedalKeys {
    std::string_view name;
    std::string_view nameKey;
    std::string_view numberedNameKey;
};

constexpr HighscoreMedalKeys HighscoreMedalTable[] = {
    {"Wood", "SinglePlayerLeaderboardWoodTier", "SinglePlayerLeaderboardWoodTierFormat"},
    {"Bronze", "SinglePlayerLeaderboardBronzeTier", "SinglePlayerLeaderboardBronzeTierFormat"},
    {"Silver", "SinglePlayerLeaderboardSilverTier", "SinglePlayerLeaderboardSilverTierFormat"},
    {"Gold", "SinglePlayerLeaderboardGoldTier", "SinglePlayerLeaderboardGoldTierFormat"},
    {"Emerald", "SinglePlayerLeaderboardEmeraldTier", "SinglePlayerLeaderboardEmeraldTierFormat"},
    {"Ruby", "SinglePlayerLeaderboardRubyTier", "SinglePlayerLeaderboardRubyTierFormat"},
    {"Sapphire", "SinglePlayerLeaderboardSapphireTier", "SinglePlayerLeaderboardSapphireTierFormat"},
    {"Diamond", "SinglePlayerLeaderboardDiamondTier", "SinglePlayerLeaderboardDiamondTierFormat"},
};

template <class Builder>
void ReflectHighscoreMedal(Builder& t) {
    t.Name("HighscoreMedal");
    for (std::size_t i = 0; i < std::size(HighscoreMedalTable); ++i)
        t.Value(HighscoreMedalTable[i].name, static_cast<HighscoreMedal>(i));
}

} // namespace Vellgate::LiveOps::Progression
