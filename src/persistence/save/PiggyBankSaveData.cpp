/*
 * Describes the amount, the optional end time and the two seen flags to the type builder, so an
 * unset end time is part of the reflected type.
 */
#include "persistence/save/PiggyBankSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void PiggyBankSaveData::Reflect(Engine::TypeBuilder<PiggyBankSaveData>& t) {
    t.Name("PiggyBankSaveData")
        .Field("amount", &PiggyBankSaveData::amount)
        .Field("endTime", &PiggyBankSaveData::endTime)
        .Field("infoPopupSeen", &PiggyBankSaveData::infoPopupSeen)
        .Field("newPiggyBankSeen", &PiggyBankSaveData::newPiggyBankSeen);
}

} // namespace Vellgate::Persistence::Save
