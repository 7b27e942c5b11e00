/*
 * Defines a mission group whose entries are StumbleMissionParameters and registers its _missions
 * field. Reflection names MissionParameterGroup as the base, not the MissionParameterGroupOf
 * template it derives from directly.
 */
#pragma once
// The designers' group of stumble missions.

#include "economy/MissionParameterGroupOf.h"
#include "economy/StumbleMissionParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

class StumbleMissionParameterGroup final : public MissionParameterGroupOf<StumbleMissionParameters> {
public:
    static void Reflect(Engine::TypeBuilder<StumbleMissionParameterGroup>& t) {
        t.Name("StumbleMissionParameterGroup")
            .template Base<MissionParameterGroup>()
            .Field("_missions", &StumbleMissionParameterGroup::_missions);
    }
};

} // namespace Vellgate::Economy
