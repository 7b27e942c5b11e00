#pragma once
// Adds and removes bonus effects (talents, abilities). Least form: the sum
// of one kind is set directly; the crew issue adds the effects themselves.

#include <string_view>

namespace Vellgate::Crew {

class IBonusEffectAdminService {
public:
    virtual ~IBonusEffectAdminService() = default;
    virtual void SetAccumulativeEffectValue(std::string_view effectType, double value) = 0;
};

} // namespace Vellgate::Crew
