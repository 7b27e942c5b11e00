#pragma once
// A reward that unlocks a designer-made unlock asset.

#include "economy/UnlockableLootParameters.h"

namespace Vellgate::Economy {

class UnlockAsset;

class UnlockAssetLootParameters final : public UnlockableLootParameters {
public:
    UnlockAsset* _unlockAsset = nullptr;

    IUnlock* unlockable() const override;

    static void Reflect(Engine::TypeBuilder<UnlockAssetLootParameters>& t);
};

} // namespace Vellgate::Economy
