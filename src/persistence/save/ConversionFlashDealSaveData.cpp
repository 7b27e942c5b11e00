/*
 * Describes a flash deal so that it is rebuilt through its constructor, as its properties have no
 * setters. The names must follow the parameter order: types repeat, so swapping "fromAmount" and
 * "toAmount" would compile and reverse the amounts.
 */
#include "persistence/save/ConversionFlashDealSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void ConversionFlashDealSaveData::Reflect(Engine::TypeBuilder<ConversionFlashDealSaveData>& t) {
    t.Name("ConversionFlashDealSaveData")
        .Constructor<int, std::string, int, std::string, bool>(
            {"fromAmount", "fromCurrency", "toAmount", "toCurrency", "consumed"})
        .Property("fromAmount", &ConversionFlashDealSaveData::fromAmount)
        .Property("fromCurrency", &ConversionFlashDealSaveData::fromCurrency)
        .Property("toAmount", &ConversionFlashDealSaveData::toAmount)
        .Property("toCurrency", &ConversionFlashDealSaveData::toCurrency)
        .Property("consumed", &ConversionFlashDealSaveData::consumed);
}

} // namespace Vellgate::Persistence::Save
