#pragma once
// Talent points and which talents and perks are active (the user record
// "talentsData"), as the crew's talents read and change them
// (Crew::ITalentSaveData): a deactivated id stays with false. Works on the
// loaded record in place; the save game's next write stores it.

#include "crew/ITalentSaveData.h"
#include "persistence/ChangeableData.h"
#include "persistence/save/TalentsData.h"

#include <string>
#include <string_view>

namespace Vellgate::Persistence::Save {

class ChangeableTalentData final : public ChangeableData<TalentsData>, public Crew::ITalentSaveData {
public:
    int talentPoints() const override { return _data->talentPoints; }
    void setTalentPoints(int value) override { _data->talentPoints = value; }
    void ActivateTalent(std::string_view id) override {
        _data->talentsActivated.insert_or_assign(std::string(id), true);
    }
    void DeactivateTalent(std::string_view id) override {
        _data->talentsActivated.insert_or_assign(std::string(id), false);
    }
    bool IsTalentActive(std::string_view id) const override;
};

} // namespace Vellgate::Persistence::Save
