#pragma once
// The vault room's 3D model behind the vault screen: the anchor its vault
// model stands at and the laser prop, whose rotation loop runs only while a
// vault is being hacked (its responses are the screen's bursts).
//
// Least form: the lit meshes' light pulse is not drawn; the screen sets the
// state from the vault service at each visual update.

#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Hideout {
class RandomRotationController;
}
namespace Vellgate::UI::Presentation {
class ModelAnchor;
}

namespace Vellgate::UI::Menu::Vaults {

class VaultRoomModel : public Engine::Behaviour {
public:
    VaultRoomModel() = default;
    VaultRoomModel(const VaultRoomModel& other);

    // Designer data.
    Presentation::ModelAnchor* _vaultAnchor = nullptr;
    Hideout::RandomRotationController* _laserController = nullptr;

    Presentation::ModelAnchor* vaultAnchor() const { return _vaultAnchor; }
    Hideout::RandomRotationController* laserController() const { return _laserController; }
    void SetVaultSelectedState();
    void SetVaultOpeningState();
    void SetVaultReadyState();
    void SetNoVaultState();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultRoomModel>& t);

private:
    void SetLaserLoop(bool on);
};

} // namespace Vellgate::UI::Menu::Vaults
