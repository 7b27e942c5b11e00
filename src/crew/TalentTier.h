#pragma once
// A row of the talent tree: the talent points it needs before its talents
// can be chosen, and its talents (owned by the talent service).

#include <vector>

namespace Vellgate::Crew {

class Talent;

struct TalentTier {
    int pointsToUnlock = 0;
    std::vector<const Talent*> talents;
};

} // namespace Vellgate::Crew
