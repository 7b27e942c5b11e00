/*
 * Treats a talent as active only when its id is stored with true; an unknown id and a deactivated
 * one both give false.
 */
#include "persistence/save/ChangeableTalentData.h"

namespace Vellgate::Persistence::Save {

bool ChangeableTalentData::IsTalentActive(std::string_view id) const {
    auto it = _data->talentsActivated.find(std::string(id));
    return it != _data->talentsActivated.end() && it->second;
}

} // namespace Vellgate::Persistence::Save
