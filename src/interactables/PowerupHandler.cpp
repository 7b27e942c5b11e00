#include "interactables/PowerupHandler.h"

#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "interactables/Powerup.h"

namespace Vellgate::Interactables {

const std::shared_ptr<Core::Logging::Log> PowerupHandler::_log = Core::Logging::Log::Create("PowerupHandler");

PowerupHandler::PowerupHandler(std::vector<std::shared_ptr<Powerup>> powerups) {
    for (auto& powerup : powerups) {
        if (!powerup) throw Engine::ArgumentNullError("powerups");
        const std::string name = powerup->lowerCaseName();
        _powerups[name] = std::move(powerup);
    }
}

void PowerupHandler::Update(float deltaTime) {
    for (const auto& [name, powerup] : _powerups) powerup->Update(deltaTime);
}

void PowerupHandler::PauseAllActivePowerups() {
    for (const auto& [name, powerup] : _powerups) powerup->Pause();
}

void PowerupHandler::ResumeAllActivePowerups() {
    for (const auto& [name, powerup] : _powerups) powerup->Resume();
}

bool PowerupHandler::TryGetPowerup(Powerup*& powerup, const std::string& powerupName) const {
    powerup = nullptr;
    if (powerupName.empty()) {
        _log->Error("Powerup name is empty.");
        return false;
    }
    auto it = _powerups.find(powerupName);
    if (it == _powerups.end()) return false;
    powerup = it->second.get();
    return true;
}

} // namespace Vellgate::Interactables
