#pragma once
// Hammers: they open drone-delivery crates.
//
// Payable once the required onboarding step is completed (no step set
// requires none) and while the wallet holds fewer than _maxHammers.
// InitializeType hands over the wallet, resolved on first use.
//
// Fails: allowedToPayout before InitializeType throws InvalidOperationError.

#include "economy/CurrencyParameters.h"
#include "economy/IConditionalLoot.h"

namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::Economy {

class Wallet;

class HammerParameters final : public CurrencyParametersOf<HammerParameters>, public IConditionalLoot {
public:
    Onboarding::OnboardingSaveKey* _requiredOnboarding = nullptr;
    int _maxHammers = 16;

    int maxHammers() const { return _maxHammers; }
    bool allowedToPayout() const override;

    static void InitializeType(Engine::Provider<Wallet> wallet);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<HammerParameters>& t);
};

} // namespace Vellgate::Economy
