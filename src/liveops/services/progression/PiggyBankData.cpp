/*
 * Ties the piggy bank's settings to the engine's reflection and guards its two spend rates.
 * Reflect registers the fields and hands CheckLoaded to the type builder as the load check.
 * CheckLoaded throws at the first rate below 1.
 */
#include "liveops/services/progression/PiggyBankData.h"

#include "economy/CurrencyParameters.h"
#include "economy/UnlockAsset.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::LiveOps::Progression {

void PiggyBankData::CheckLoaded(const PiggyBankData& data) {
    auto positive = [](int value, const char* field) {
        if (value < 1)
            throw Engine::InvalidDataError(std::string(field) + ": must be at least 1 (it is " + std::to_string(value) +
                                           ")");
    };
    // A rate of 1 passes and gives one chip per unit spent; 0 throws "_keyConversionValue: must be
    // at least 1 (it is 0)". When both rates are bad, only the key rate is named, because it is
    // checked first.
    positive(data._keyConversionValue, "_keyConversionValue");
    positive(data._coinConversionValue, "_coinConversionValue");
}

void PiggyBankData::Reflect(Engine::TypeBuilder<PiggyBankData>& t) {
    t.Name("PiggyBankData")
        .Field("_defaultCapacity", &PiggyBankData::_defaultCapacity)
        .Field("_keyConversionValue", &PiggyBankData::_keyConversionValue)
        .Field("_coinConversionValue", &PiggyBankData::_coinConversionValue)
        .Field("_keysParameters", &PiggyBankData::_keysParameters)
        .Field("_minimumPayout", &PiggyBankData::_minimumPayout)
        .Field("_enableCountdown", &PiggyBankData::_enableCountdown)
        .Field("_durationAfterThresholdIsPassedInHours", &PiggyBankData::_durationAfterThresholdIsPassedInHours)
        .Field("_unlock", &PiggyBankData::_unlock)
        .LoadCheck(&PiggyBankData::CheckLoaded);
}

} // namespace Vellgate::LiveOps::Progression
