#pragma once
// A reward that unlocks the hideout (its unlock asset). The room rewards
// join with the hideout rooms.

#include "economy/UnlockableLootParameters.h"

namespace Vellgate::Economy {

class UnlockAsset;

class HideoutUnlockLootParameters final : public UnlockableLootParameters {
public:
    UnlockAsset* _hideoutUnlock = nullptr;

    IUnlock* unlockable() const override;

    static void Reflect(Engine::TypeBuilder<HideoutUnlockLootParameters>& t);
};

} // namespace Vellgate::Economy
