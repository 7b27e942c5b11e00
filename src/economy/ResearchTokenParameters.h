#pragma once
// Research tokens: they speed up research. Payable once the research room
// is unlocked, as the unlock service reports the unlockable of
// _researchRoomUnlockLootParameters; never without that reward.

#include "economy/CurrencyParameters.h"
#include "economy/IConditionalLoot.h"

namespace Vellgate::Economy {

class RoomUnlockLootParameters;

class ResearchTokenParameters final : public CurrencyParametersOf<ResearchTokenParameters>, public IConditionalLoot {
public:
    RoomUnlockLootParameters* _researchRoomUnlockLootParameters = nullptr;

    bool allowedToPayout() const override;

    static void Reflect(Engine::TypeBuilder<ResearchTokenParameters>& t);
};

} // namespace Vellgate::Economy
