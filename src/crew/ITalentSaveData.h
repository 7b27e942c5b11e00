#pragma once
// The save's talent record as the talents read and change it: the
// accumulated talent points and the active flags of talent and perk ids.
// A deactivated id stays with false; an id counts as active when it is
// there with true. Changes go to the in-memory record; the save game's
// next write stores them. Persistence::Save::ChangeableTalentData
// implements it.

#include <string_view>

namespace Vellgate::Crew {

class ITalentSaveData {
public:
    virtual ~ITalentSaveData() = default;
    virtual int talentPoints() const = 0;
    virtual void setTalentPoints(int value) = 0;
    virtual void ActivateTalent(std::string_view id) = 0;
    virtual void DeactivateTalent(std::string_view id) = 0;
    virtual bool IsTalentActive(std::string_view id) const = 0;
};

} // namespace Vellgate::Crew
