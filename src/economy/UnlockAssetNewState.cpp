/*
 * Marks the asset's key as new in the save game's inventory when it is unlocked. The save game is
 * fetched from its provider on the first OnUnlocked and then kept in a handle shared by all assets
 * of this type.
 */
#include "economy/UnlockAssetNewState.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"

namespace Vellgate::Economy {

namespace {

struct SaveHandle {
    Engine::Provider<Persistence::Save::ISaveGame> provider;
    std::shared_ptr<Persistence::Save::ISaveGame> save;
};

SaveHandle& Handle() {
    static SaveHandle handle;
    return handle;
}

} // namespace

void UnlockAssetNewState::OnUnlocked() {
    SaveHandle& h = Handle();
    if (!h.save) {
        if (!h.provider) throw Engine::InvalidOperationError("UnlockAssetNewState has no save game yet.");
        h.save = h.provider();
    }
    h.save->inventory().SetIsNew(_unlockKey, true);
}

// This hides the function of the same name in UnlockAsset and fills only the save handle;
// isUnlocked still needs UnlockAsset::InitializeType.
void UnlockAssetNewState::InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame) {
    Handle() = SaveHandle{std::move(saveGame), nullptr};
}

void UnlockAssetNewState::ResetTypeForTests() { Handle() = SaveHandle{}; }

void UnlockAssetNewState::Reflect(Engine::TypeBuilder<UnlockAssetNewState>& t) {
    t.Name("UnlockAssetNewState").Base<UnlockAsset>().Method("InitializeType", &UnlockAssetNewState::InitializeType);
}

} // namespace Vellgate::Economy
