/*
 * Binds the generic mission group to run-in-lane missions and describes it for reflection.
 */
#pragma once
// The designers' group of run-in-lane missions.

#include "economy/MissionParameterGroupOf.h"
#include "economy/RunMissionParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

class RunMissionParameterGroup final : public MissionParameterGroupOf<RunMissionParameters> {
public:
    static void Reflect(Engine::TypeBuilder<RunMissionParameterGroup>& t) {
        // The direct C++ base is the MissionParameterGroupOf template, but the base registered
        // here is the plain MissionParameterGroup.
        t.Name("RunMissionParameterGroup")
            .template Base<MissionParameterGroup>()
            .Field("_missions", &RunMissionParameterGroup::_missions);
    }
};

} // namespace Vellgate::Economy
