#pragma once
// The season pass wrapper over its SeasonPassData; the season pass service
// grows its operations here.

#include "liveops/progression/SeasonPassData.h"
#include "persistence/ChangeableData.h"

namespace Vellgate::LiveOps::Progression {

class SeasonPassSaveData : public Persistence::ChangeableData<SeasonPassData> {
public:
    SeasonPassData& seasonPass() { return *_data; }
};

} // namespace Vellgate::LiveOps::Progression
