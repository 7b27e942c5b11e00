#pragma once
// The bonus effects active on runs (crew abilities, talents, events), as
// the run reads them. Least form: the crew issue adds the effects.

namespace Vellgate::Crew {

class IBonusEffectService {
public:
    virtual ~IBonusEffectService() = default;
};

} // namespace Vellgate::Crew
