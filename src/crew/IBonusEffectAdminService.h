#pragma once
// Adds and removes bonus effects (talents, abilities). Least form: the
// crew issue adds the operations.

namespace Vellgate::Crew {

class IBonusEffectAdminService {
public:
    virtual ~IBonusEffectAdminService() = default;
};

} // namespace Vellgate::Crew
