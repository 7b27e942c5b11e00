#pragma once
// The designers' group of roll missions.

#include "economy/RollMissionParameters.h"
#include "economy/MissionParameterGroupOf.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

class RollMissionParameterGroup final : public MissionParameterGroupOf<RollMissionParameters> {
public:
    static void Reflect(Engine::TypeBuilder<RollMissionParameterGroup>& t) {
        t.Name("RollMissionParameterGroup").template Base<MissionParameterGroup>().Field("_missions", &RollMissionParameterGroup::_missions);
    }
};

} // namespace Vellgate::Economy
