/*
 * Binds the generic mission group to JumpMissionParameters and makes it known to the reflection.
 */
#pragma once
// The designers' group of jump missions.

#include "economy/JumpMissionParameters.h"
#include "economy/MissionParameterGroupOf.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

class JumpMissionParameterGroup final : public MissionParameterGroupOf<JumpMissionParameters> {
public:
    // The registered base is MissionParameterGroup, not the template the class derives from
    // directly; _missions is inherited from that template.
    static void Reflect(Engine::TypeBuilder<JumpMissionParameterGroup>& t) {
        t.Name("JumpMissionParameterGroup")
            .template Base<MissionParameterGroup>()
            .Field("_missions", &JumpMissionParameterGroup::_missions);
    }
};

} // namespace Vellgate::Economy
