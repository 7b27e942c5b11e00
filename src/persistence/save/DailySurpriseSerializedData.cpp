/*
 * Binds the reward flags and the end time to their stored names as plain fields, so no constructor
 * is registered.
 */
#include "persistence/save/DailySurpriseSerializedData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void DailySurpriseSerializedData::Reflect(Engine::TypeBuilder<DailySurpriseSerializedData>& t) {
    t.Name("DailySurpriseSerializedData")
        .Field("completedRewards", &DailySurpriseSerializedData::completedRewards)
        .Field("endTime", &DailySurpriseSerializedData::endTime);
}

} // namespace Vellgate::Persistence::Save
