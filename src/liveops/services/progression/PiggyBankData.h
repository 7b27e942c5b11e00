#pragma once
// The piggy bank's designer data: its capacity in chips, the coins and keys
// spent per chip, the keys it pays in, the chips needed before it can be
// opened, and whether (and how many hours after first reaching that
// minimum) it expires. The defaults are a new asset's.
//
// Fails: loading (CheckLoaded) refuses a rate below 1 with InvalidDataError
// naming the field: a rate of 0 would turn every spend into infinite chips.

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Economy {
class CurrencyParameters;
class UnlockAsset;
} // namespace Vellgate::Economy

namespace Vellgate::LiveOps::Progression {

class PiggyBankData {
public:
    int _defaultCapacity = 500;
    int _keyConversionValue = 2;
    int _coinConversionValue = 100;
    Economy::CurrencyParameters* _keysParameters = nullptr;
    int _minimumPayout = 100;
    bool _enableCountdown = true;
    float _durationAfterThresholdIsPassedInHours = 168.0f;
    Economy::UnlockAsset* _unlock = nullptr;

    int defaultCapacity() const { return _defaultCapacity; }
    int keyConversionValue() const { return _keyConversionValue; }
    int coinConversionValue() const { return _coinConversionValue; }
    Economy::CurrencyParameters* keysParameters() const { return _keysParameters; }
    int minimumPayout() const { return _minimumPayout; }
    bool enableCountdown() const { return _enableCountdown; }
    float durationAfterThresholdIsPassedInHours() const { return _durationAfterThresholdIsPassedInHours; }
    Economy::UnlockAsset* unlock() const { return _unlock; }

    static void CheckLoaded(const PiggyBankData& data);
    static void Reflect(Engine::TypeBuilder<PiggyBankData>& t);
};

} // namespace Vellgate::LiveOps::Progression
