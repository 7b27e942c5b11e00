#pragma once
// Talent points and which talents are active.

#include <string>
#include <string_view>

#include "persistence/ChangeableData.h"
#include "persistence/save/TalentsData.h"

namespace Vellgate::Persistence::Save {

class ChangeableTalentData final : public ChangeableData<TalentsData> {
public:
    int talentPoints() const { return _data->talentPoints; }
    void setTalentPoints(int value) { _data->talentPoints = value; }
    void ActivateTalent(std::string_view id) { _data->talentsActivated.insert_or_assign(std::string(id), true); }
    void DeactivateTalent(std::string_view id) { _data->talentsActivated.insert_or_assign(std::string(id), false); }
    bool IsTalentActive(std::string_view id) const;
};

} // namespace Vellgate::Persistence::Save
