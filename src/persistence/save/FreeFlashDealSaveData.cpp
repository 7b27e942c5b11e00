/*
 * Registers the flash deal with its constructor, as its members are private.
 */
#include "persistence/save/FreeFlashDealSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void FreeFlashDealSaveData::Reflect(Engine::TypeBuilder<FreeFlashDealSaveData>& t) {
    // The properties have getters only, so the constructor's names must stay in parameter order:
    // amount, currency, consumed.
    t.Name("FreeFlashDealSaveData")
        .Constructor<int, std::string, bool>({"amount", "currency", "consumed"})
        .Property("amount", &FreeFlashDealSaveData::amount)
        .Property("currency", &FreeFlashDealSaveData::currency)
        .Property("consumed", &FreeFlashDealSaveData::consumed);
}

} // namespace Vellgate::Persistence::Save
