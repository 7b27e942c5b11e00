#pragma once
// An unlock asset that, when unlocked, marks its key as new in the
// inventory, so the badges of unseen things show it. The save game comes
// through InitializeType.
//
// Fails: OnUnlocked before InitializeType throws InvalidOperationError.

#include "economy/UnlockAsset.h"

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Economy {

class UnlockAssetNewState final : public UnlockAsset {
public:
    void OnUnlocked() override;

    static void InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<UnlockAssetNewState>& t);
};

} // namespace Vellgate::Economy
