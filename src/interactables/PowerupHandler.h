#pragma once
// The powerups of a run, by name in the order given. The run updates it
// once a frame while the run progresses. Least form: the interactables
// issue adds the typed powerup fields, the pause influence between
// powerups and the rewind.
//
// Fails: TryGetPowerup with an empty name logs "Powerup name is empty." at
// error level and fails; a null powerup at construction throws
// ArgumentNullError("powerups").

#include "engine/base/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Interactables {

class Powerup;

class PowerupHandler {
public:
    PowerupHandler() = default;
    explicit PowerupHandler(std::vector<std::shared_ptr<Powerup>> powerups);

    const Engine::OrderedMap<std::string, std::shared_ptr<Powerup>>& powerups() const { return _powerups; }
    void Update(float deltaTime);
    void PauseAllActivePowerups();
    void ResumeAllActivePowerups();
    bool TryGetPowerup(Powerup*& powerup, const std::string& powerupName) const;

    // The powerups the runner's collisions ask about; null until the run's
    // set names them.
    Powerup* powerGlovesPowerup = nullptr;
    Powerup* shieldPowerup = nullptr;
    Powerup* speedSuitPowerup = nullptr;

private:
    static const std::shared_ptr<Core::Logging::Log> _log;
    Engine::OrderedMap<std::string, std::shared_ptr<Powerup>> _powerups;
};

} // namespace Vellgate::Interactables
