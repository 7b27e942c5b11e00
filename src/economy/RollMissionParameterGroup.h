/*
 * Gathers roll missions in the shared group template and registers the group for reflection.
 */
#pragma once
// The designers' group of roll missions.

#include "economy/MissionParameterGroupOf.h"
#include "economy/RollMissionParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

class RollMissionParameterGroup final : public MissionParameterGroupOf<RollMissionParameters> {
public:
    // _missions comes from the template base but is registered here, because the base named to
    // reflection is the plain MissionParameterGroup.
    static void Reflect(Engine::TypeBuilder<RollMissionParameterGroup>& t) {
        t.Name("RollMissionParameterGroup")
            .template Base<MissionParameterGroup>()
            .Field("_missions", &RollMissionParameterGroup::_missions);
    }
};

} // namespace Vellgate::Economy
