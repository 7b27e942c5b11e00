/*
 * Describes the talent record to the reflection system; a member added to the struct stays
 * undescribed until it gets a Field call here.
 */
#include "persistence/save/TalentsData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void TalentsData::Reflect(Engine::TypeBuilder<TalentsData>& t) {
    t.Name("TalentsData")
        .Field("talentPoints", &TalentsData::talentPoints)
        .Field("talentsActivated", &TalentsData::talentsActivated);
}

} // namespace Vellgate::Persistence::Save
