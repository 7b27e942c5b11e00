#pragma once
// The reward kind of the highscore celebration: its amount is the new
// score. Paying it pays nothing; the celebration submits the score.

#include "economy/Loot.h"
#include "economy/LootParameters.h"

namespace Vellgate::Economy {

class HighscoreLoot final : public LootParameters {
public:
    std::optional<Loot> Payout(const Loot& loot, std::string_view) override { return loot; }
};

} // namespace Vellgate::Economy
