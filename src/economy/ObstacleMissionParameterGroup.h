/*
 * Makes the obstacle missions loadable as a group; storage and access come from the template.
 */
#pragma once
// The designers' group of obstacle missions.

#include "economy/MissionParameterGroupOf.h"
#include "economy/ObstacleMissionParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

class ObstacleMissionParameterGroup final : public MissionParameterGroupOf<ObstacleMissionParameters> {
public:
    static void Reflect(Engine::TypeBuilder<ObstacleMissionParameterGroup>& t) {
        // The _missions field belongs to the template, which is not itself registered, so the
        // concrete group registers it.
        t.Name("ObstacleMissionParameterGroup")
            .template Base<MissionParameterGroup>()
            .Field("_missions", &ObstacleMissionParameterGroup::_missions);
    }
};

} // namespace Vellgate::Economy
