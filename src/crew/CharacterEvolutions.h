#pragma once
// A character's level table as far as its level range goes: consecutive
// evolutions, each a number of level rows. Levels are numbered across the
// table from 1 and consecutive evolutions share their boundary level, so
// evolutions of 10, 11 and 11 rows cover levels 1-10, 10-20 and 20-30.
// Least form: the crew issue adds the rows (prices and values).
//
// Fails: GetMaxLevel of an evolution outside 1 .. count is an
// ArgumentOutOfRangeError for "evolution".

#include "engine/base/Errors.h"

#include <vector>

namespace Vellgate::Crew {

class CharacterEvolutions {
public:
    // The number of level rows of each evolution, in evolution order.
    std::vector<int> _levelCounts;

    int count() const { return static_cast<int>(_levelCounts.size()); }
    int GetMaxLevel(int evolution) const {
        if (evolution < 1 || evolution > count()) throw Engine::ArgumentOutOfRangeError("evolution");
        int level = _levelCounts[0];
        for (int e = 2; e <= evolution; ++e) level += _levelCounts[static_cast<std::size_t>(e - 1)] - 1;
        return level;
    }
};

} // namespace Vellgate::Crew
