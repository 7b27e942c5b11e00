#pragma once
// Upgrade tokens: hideout upgrades are paid with them. Payable once the
// workshop room is unlocked (as the unlock service reports it).
// InitializeType hands over the workshop room and the unlock service,
// resolved on first use.
//
// Fails: allowedToPayout before InitializeType throws InvalidOperationError.

#include "economy/CurrencyParameters.h"
#include "economy/IConditionalLoot.h"

namespace Vellgate::Hideout {
class WorkshopRoom;
}

namespace Vellgate::Economy {

class IUnlockService;

class UpgradeTokenParameters final : public CurrencyParametersOf<UpgradeTokenParameters>, public IConditionalLoot {
public:
    bool allowedToPayout() const override;

    static void InitializeType(Engine::Provider<Hideout::WorkshopRoom> workshop,
                               Engine::Provider<IUnlockService> unlocks);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<UpgradeTokenParameters>& t);
};

} // namespace Vellgate::Economy
