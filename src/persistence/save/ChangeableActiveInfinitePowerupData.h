#pragma once
// Infinite powerups and their UTC end times.

#include "persistence/ChangeableData.h"
#include "persistence/save/ActiveInfinitePowerupData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ChangeableActiveInfinitePowerupData final : public ChangeableData<ActiveInfinitePowerupData> {
public:
    Engine::OrderedMap<std::string, Engine::DateTime>& activeInfinitePowerups() {
        return _data->activeInfinitePowerups;
    }
};

} // namespace Vellgate::Persistence::Save
