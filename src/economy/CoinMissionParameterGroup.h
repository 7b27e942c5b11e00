/*
 * Binds the generic mission group to coin missions and registers its mission list for reflection.
 */
#pragma once
// The designers' group of coin missions.

#include "economy/CoinMissionParameters.h"
#include "economy/MissionParameterGroupOf.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

class CoinMissionParameterGroup final : public MissionParameterGroupOf<CoinMissionParameters> {
public:
    static void Reflect(Engine::TypeBuilder<CoinMissionParameterGroup>& t) {
        // The registered base is the non-template MissionParameterGroup, not the template this
        // class derives from directly.
        t.Name("CoinMissionParameterGroup")
            .template Base<MissionParameterGroup>()
            .Field("_missions", &CoinMissionParameterGroup::_missions);
    }
};

} // namespace Vellgate::Economy
