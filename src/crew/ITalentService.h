#pragma once
// The player's talents. Least form: created while loading, without tiers
// or points; the crew issue adds the talent tree.

#include "crew/TalentTier.h"

namespace Vellgate::Crew {

class ITalentService {
public:
    virtual ~ITalentService() = default;
    virtual bool initialized() const = 0;
    virtual int numberOfTalentTiers() const { return 0; }
    // The tier at index, 0 to numberOfTalentTiers() - 1.
    virtual TalentTier GetTalentTier(int index) const {
        (void)index;
        return {};
    }
    virtual int talentPoints() const { return 0; }
};

} // namespace Vellgate::Crew
