/*
 * Describes the multiplier, its tokens and the onboarding flag to the type builder; a record
 * nobody has filled starts at multiplier 1 with no tokens.
 */
#include "persistence/save/MultiplierSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void MultiplierSaveData::Reflect(Engine::TypeBuilder<MultiplierSaveData>& t) {
    t.Name("MultiplierSaveData")
        .Field("scoreMultiplier", &MultiplierSaveData::scoreMultiplier)
        .Field("scoreMultiplierTokens", &MultiplierSaveData::scoreMultiplierTokens)
        .Field("scoreMultiplierOnboardingSeen", &MultiplierSaveData::scoreMultiplierOnboardingSeen);
}

} // namespace Vellgate::Persistence::Save
