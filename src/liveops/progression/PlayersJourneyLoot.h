#pragma once
// One reward on the players' journey road: paid once the journey's
// accumulated score reaches totalRequiredScore. Least form: the journey
// issue adds its reward, presentation and identity.

#include <cstdint>
#include <string>
#include <vector>

namespace Vellgate::LiveOps::Progression {

class PlayersJourneyLoot {
public:
    std::string guid;
    std::uint64_t totalRequiredScore = 0;
    bool isLastRewardInChapter = false;
};

class PlayersJourneyChapter {
public:
    std::vector<PlayersJourneyLoot> chapterRewards;
};

} // namespace Vellgate::LiveOps::Progression
