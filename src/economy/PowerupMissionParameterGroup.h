/*
 * Makes a group of powerup missions known to reflection, with its mission list as a field.
 */
#pragma once
// The designers' group of powerup missions.

#include "economy/MissionParameterGroupOf.h"
#include "economy/PowerupMissionParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

class PowerupMissionParameterGroup final : public MissionParameterGroupOf<PowerupMissionParameters> {
public:
    static void Reflect(Engine::TypeBuilder<PowerupMissionParameterGroup>& t) {
        // The base is registered as MissionParameterGroup, not the template; the inherited
        // _missions is registered here.
        t.Name("PowerupMissionParameterGroup")
            .template Base<MissionParameterGroup>()
            .Field("_missions", &PowerupMissionParameterGroup::_missions);
    }
};

} // namespace Vellgate::Economy
