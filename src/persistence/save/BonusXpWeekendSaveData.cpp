/*
 * Reflects the tag map as one field of optional type, so an absent map stays distinct from an
 * empty one.
 */
#include "persistence/save/BonusXpWeekendSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void BonusXpWeekendSaveData::Reflect(Engine::TypeBuilder<BonusXpWeekendSaveData>& t) {
    t.Name("BonusXpWeekendSaveData").Field("tags", &BonusXpWeekendSaveData::tags);
}

} // namespace Vellgate::Persistence::Save
