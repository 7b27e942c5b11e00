/*
 * Binds the mission group template to go-to-world missions, so that their list can be reflected
 * under a concrete type.
 */
#pragma once
// The designers' group of go-to-world missions.

#include "economy/GoToMissionParameters.h"
#include "economy/MissionParameterGroupOf.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

class GoToMissionParameterGroup final : public MissionParameterGroupOf<GoToMissionParameters> {
public:
    static void Reflect(Engine::TypeBuilder<GoToMissionParameterGroup>& t) {
        // The base is registered as MissionParameterGroup, not the template between them; the
        // inherited _missions is therefore listed here.
        t.Name("GoToMissionParameterGroup")
            .template Base<MissionParameterGroup>()
            .Field("_missions", &GoToMissionParameterGroup::_missions);
    }
};

} // namespace Vellgate::Economy
