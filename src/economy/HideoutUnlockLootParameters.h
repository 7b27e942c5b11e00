#pragma once
// A reward that unlocks the hideout (its unlock asset).

#include "economy/RoomUnlockLootParameters.h"

namespace Vellgate::Economy {

class UnlockAsset;

class HideoutUnlockLootParameters final : public RoomUnlockLootParameters {
public:
    UnlockAsset* _hideoutUnlock = nullptr;

    IUnlock* unlockable() const override;

    static void Reflect(Engine::TypeBuilder<HideoutUnlockLootParameters>& t);
};

} // namespace Vellgate::Economy
