/*
 * Switches the laser prop's rotation loop on while a vault is being opened and off in the other
 * states.
 */
#include "ui/menu/vaults/VaultRoomModel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "hideout/RandomRotationController.h"
#include "ui/presentation/ModelAnchor.h"

namespace Vellgate::UI::Menu::Vaults {

VaultRoomModel::VaultRoomModel(const VaultRoomModel& o)
    : Engine::Behaviour(o), _vaultAnchor(o._vaultAnchor), _laserController(o._laserController) {}

void VaultRoomModel::SetLaserLoop(bool on) {
    // The screen sets the state again at each visual update, so the controller is only told of a
    // change and a running loop is left alone. Without a controller nothing happens.
    if (_laserController && _laserController->rotationLoop() != on) _laserController->setRotationLoop(on);
}

void VaultRoomModel::SetVaultSelectedState() { SetLaserLoop(false); }
void VaultRoomModel::SetVaultOpeningState() { SetLaserLoop(true); }
void VaultRoomModel::SetVaultReadyState() { SetLaserLoop(false); }
void VaultRoomModel::SetNoVaultState() { SetLaserLoop(false); }

void VaultRoomModel::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // After a copy both pointers still name the source's parts; mapping them keeps the clone from
    // driving another room's laser.
    _vaultAnchor = map.Map(_vaultAnchor);
    _laserController = map.Map(_laserController);
}

void VaultRoomModel::Reflect(Engine::TypeBuilder<VaultRoomModel>& t) {
    t.Name("VaultRoomModel")
        .Base<Engine::Behaviour>()
        .Field("_vaultAnchor", &VaultRoomModel::_vaultAnchor)
        .Field("_laserController", &VaultRoomModel::_laserController);
}

} // namespace Vellgate::UI::Menu::Vaults
