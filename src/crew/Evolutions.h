#pragma once
// The level table of crew characters and robots: consecutive evolutions,
// each a list of level rows, numbered from 1. Levels are numbered across
// the table from 1 and consecutive evolutions share their boundary level:
// the first row of every evolution after the first carries the level of
// the last row before it, so evolutions of 10, 11 and 11 rows cover levels
// 1-10, 10-20 and 20-30.
//
// Fails: an evolution outside 1 .. count is an ArgumentOutOfRangeError for
// "evolution" (GetMinLevel, GetMaxLevel, GetEvolution, GetLevel); a level
// outside the evolution's range is one for "level" (GetLevel). LevelExists
// is the one query that answers false instead.

#include "engine/base/Errors.h"

#include <vector>

namespace Vellgate::Crew {

template <class TEvolution, class TLevel>
class Evolutions {
public:
    virtual ~Evolutions() = default;

    std::vector<TEvolution> _evolutions;

    int count() const { return static_cast<int>(_evolutions.size()); }
    int GetMaxEvolution() const { return count(); }

    int GetMinLevel(int evolution) const {
        RequireEvolution(evolution);
        return evolution == 1 ? 1 : GetMaxLevel(evolution - 1);
    }
    int GetMaxLevel(int evolution) const {
        RequireEvolution(evolution);
        int level = EvolutionAt(1).levelCount();
        for (int e = 2; e <= evolution; ++e)
            level += EvolutionAt(e).levelCount() - 1;
        return level;
    }
    bool LevelExists(int evolution, int level) const {
        if (evolution < 1 || evolution > count()) return false;
        return GetMinLevel(evolution) <= level && level <= GetMaxLevel(evolution);
    }
    const TLevel& GetLevel(int evolution, int level) const {
        const int min = GetMinLevel(evolution);
        if (level < min || level > GetMaxLevel(evolution)) throw Engine::ArgumentOutOfRangeError("level");
        return EvolutionAt(evolution).GetLevel(level - min);
    }
    // 0 for a level of 0 or below and for a table without evolutions; a
    // level above the table is lowered to its maximum (in the caller's
    // variable) and gets the last evolution; a shared boundary level
    // belongs to the later evolution.
    int GetEvolutionForLevel(int& level) const {
        if (level <= 0 || count() == 0) return 0;
        const int max = GetMaxLevel(count());
        if (level > max) {
            level = max;
            return count();
        }
        int evolution = 1;
        for (int e = 2; e <= count() && GetMinLevel(e) <= level; ++e)
            evolution = e;
        return evolution;
    }
    const TEvolution& GetEvolution(int evolution) const {
        RequireEvolution(evolution);
        return EvolutionAt(evolution);
    }
    const std::vector<TEvolution>& GetEvolutions() const { return _evolutions; }
    // Design time: the generated table replaces the designer's one.
    void ImportEvolutions(std::vector<TEvolution> evolutions) { _evolutions = std::move(evolutions); }

private:
    void RequireEvolution(int evolution) const {
        if (evolution < 1 || evolution > count()) throw Engine::ArgumentOutOfRangeError("evolution");
    }
    const TEvolution& EvolutionAt(int evolution) const { return _evolutions[static_cast<std::size_t>(evolution - 1)]; }
};

} // namespace Vellgate::Crew
