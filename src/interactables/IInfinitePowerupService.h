#pragma once
// Infinite powerups (bought or granted for a stretch of real time) as the
// run reads them. Least form: the interactables issue adds the service.

#include "engine/base/TimeSpan.h"

#include <string>

namespace Vellgate::Interactables {

class IInfinitePowerupService {
public:
    virtual ~IInfinitePowerupService() = default;
    // The real time left of the powerup's infinite use; zero when it has
    // none or it has run out.
    virtual Engine::TimeSpan GetTimeLeft(const std::string& powerupName) const = 0;
};

} // namespace Vellgate::Interactables
