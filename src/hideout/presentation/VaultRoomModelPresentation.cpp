/*
 * Shows the reward model of the currently active vault under _vaultRoot while the state lasts.
 * Entry goes from the provider through the service, the vault and its loot parameters to the
 * template, and places nothing if any of them is null. The base class keeps the handle and
 * destroys the copy on leaving. A change of the active vault shows only at the next entry.
 */
#include "hideout/presentation/VaultRoomModelPresentation.h"

#include "economy/VaultLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "hideout/RoomEffectsStateKey.h"
#include "hideout/vaults/VaultParameters.h"
#include "hideout/vaults/VaultService.h"

#include <utility>

namespace Vellgate::Hideout::Presentation {

namespace {
// One provider for all instances, built on first use.
Engine::Provider<Vaults::VaultService>& RoomVaults() {
    static Engine::Provider<Vaults::VaultService> provider;
    return provider;
}
} // namespace

void VaultRoomModelPresentation::InitializeType(Engine::Provider<Vaults::VaultService> vaults) {
    RoomVaults() = std::move(vaults);
}

// With an empty provider an entry still removes the old model but places no new one.
void VaultRoomModelPresentation::ResetTypeForTests() { RoomVaults() = nullptr; }

void VaultRoomModelPresentation::OnEnteredState() {
    // Comes before the lookups, so a vault that is no longer active does not keep its model on
    // show and two entries in a row do not leave two copies.
    OnLeftState();
    const auto& provider = RoomVaults();
    const std::shared_ptr<Vaults::VaultService> vaults = provider ? provider() : nullptr;
    const Vaults::Vault* vault = vaults ? vaults->CurrentActiveVault() : nullptr;
    const Economy::LootParameters* reward = vault ? vault->parameters().lootVault() : nullptr;
    const Engine::SceneObject* model = reward ? reward->uiTemplate() : nullptr;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!model || !scenes || !_vaultRoot) return;
    _placed = scenes->Instantiate(*model, _vaultRoot);
}

// The base call forgets the source's copy; the remapped root makes the clone place its model in
// its own room.
void VaultRoomModelPresentation::OnCloned(const Engine::CloneMap& map) {
    PlacedModelPresentation::OnCloned(map);
    _vaultRoot = map.Map(_vaultRoot);
}

void VaultRoomModelPresentation::Reflect(Engine::TypeBuilder<VaultRoomModelPresentation>& t) {
    t.Name("VaultRoomModelPresentation")
        .Base<Engine::Behaviour>()
        .Field("_stateKey", &VaultRoomModelPresentation::_stateKey)
        .Field("_vaultRoot", &VaultRoomModelPresentation::_vaultRoot)
        .Method("InitializeType", &VaultRoomModelPresentation::InitializeType);
}

} // namespace Vellgate::Hideout::Presentation
