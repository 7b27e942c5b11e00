#pragma once
// One level row of a level table: the price paid to reach the level (the
// row types add what the assignee provides at it).

#include "economy/records/CurrencyItem.h"

#include <vector>

namespace Vellgate::Crew {

class EvolutionLevel {
public:
    virtual ~EvolutionLevel() = default;
    virtual const std::vector<Economy::CurrencyItem>& levelUpPrice() const = 0;
};

} // namespace Vellgate::Crew
