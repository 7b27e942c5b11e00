/*
 * Binds the generic mission group to LaneSwitchMissionParameters and makes it known to the
 * reflection.
 */
#pragma once
// The designers' group of lane-switch missions.

#include "economy/LaneSwitchMissionParameters.h"
#include "economy/MissionParameterGroupOf.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

class LaneSwitchMissionParameterGroup final : public MissionParameterGroupOf<LaneSwitchMissionParameters> {
public:
    // MissionParameterGroup is registered as the base, skipping the template in between, whose
    // _missions list is registered here under this type.
    static void Reflect(Engine::TypeBuilder<LaneSwitchMissionParameterGroup>& t) {
        t.Name("LaneSwitchMissionParameterGroup")
            .template Base<MissionParameterGroup>()
            .Field("_missions", &LaneSwitchMissionParameterGroup::_missions);
    }
};

} // namespace Vellgate::Economy
