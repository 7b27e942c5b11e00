#pragma once
// One evolution of a level table: its level rows in level order. Its price
// is the price of its first row.
//
// Fails: GetLevel (and evolutionPrice of an evolution without rows) outside
// 0 .. levelCount - 1 is an ArgumentOutOfRangeError for "index".

#include "economy/records/CurrencyItem.h"
#include "engine/base/Errors.h"

#include <vector>

namespace Vellgate::Crew {

template <class TLevel>
class Evolution {
public:
    Evolution() = default;
    explicit Evolution(std::vector<TLevel> levels) : _levels(std::move(levels)) {}

    std::vector<TLevel> _levels;

    int levelCount() const { return static_cast<int>(_levels.size()); }
    const TLevel& GetLevel(int index) const {
        if (index < 0 || index >= levelCount()) throw Engine::ArgumentOutOfRangeError("index");
        return _levels[static_cast<std::size_t>(index)];
    }
    const std::vector<Economy::CurrencyItem>& evolutionPrice() const { return GetLevel(0).levelUpPrice(); }
};

} // namespace Vellgate::Crew
