/*
 * Ties the record's map to a fixed field name; the name is a literal, so renaming the member does
 * not change it.
 */
#include "persistence/save/ActiveInfinitePowerupData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void ActiveInfinitePowerupData::Reflect(Engine::TypeBuilder<ActiveInfinitePowerupData>& t) {
    t.Name("ActiveInfinitePowerupData")
        .Field("activeInfinitePowerups", &ActiveInfinitePowerupData::activeInfinitePowerups);
}

} // namespace Vellgate::Persistence::Save
