#pragma once
// The player's talents. Least form: created while loading; the crew issue
// adds the talent tree.

namespace Vellgate::Crew {

class ITalentService {
public:
    virtual ~ITalentService() = default;
    virtual bool initialized() const = 0;
};

} // namespace Vellgate::Crew
