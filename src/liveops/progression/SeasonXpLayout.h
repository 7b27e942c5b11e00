#pragma once
// The running season's XP road as the season-pass strip draws it, without
// its rewards: the season XP so far, each track's requirements in tier
// order (free, then premium; absolute season XP), and the bank: its
// entry's requirement (none without a bank) and how many bank steps its
// cap holds (the cap over the bank reward's amount).

#include <cstdint>
#include <optional>
#include <vector>

namespace Vellgate::LiveOps::Progression {

struct SeasonXpLayout {
    std::uint64_t xpInSeason = 0;
    std::vector<int> freeTrack;
    std::vector<int> premiumTrack;
    std::optional<int> bankRequiredXp;
    int bankSteps = 0;
};

} // namespace Vellgate::LiveOps::Progression
