#pragma once
// The vault room's model shows the vault being hacked, a room state
// presentation: entering its state places a copy of the menu model of the
// active vault's reward kind under _vaultRoot; leaving destroys it. No
// active vault, or a reward kind without a model, places nothing (and its
// leave removes nothing). The vault service comes through InitializeType.

#include "engine/reflect/Provider.h"
#include "hideout/presentation/PlacedModelPresentation.h"

namespace Engine {
class CloneMap;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Hideout::Vaults {
class VaultService;
}

namespace Vellgate::Hideout::Presentation {

class VaultRoomModelPresentation final : public PlacedModelPresentation {
public:
    Engine::Transform* _vaultRoot = nullptr;

    void OnEnteredState() override;

    static void InitializeType(Engine::Provider<Vaults::VaultService> vaults);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultRoomModelPresentation>& t);
};

} // namespace Vellgate::Hideout::Presentation
