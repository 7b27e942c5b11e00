#pragma once
// Powerups made infinite for a stretch of real time, kept as UTC end times
// in the save under the lowercased powerup names.
//
// Events: onActivateInfiniteDuration(name) after each activation.

#include "engine/base/Event.h"
#include "engine/base/TimeSpan.h"

#include <string>
#include <vector>

namespace Vellgate::Interactables {

class IInfinitePowerupService {
public:
    virtual ~IInfinitePowerupService() = default;
    // The names with time left, in save order; drops the expired entries
    // from the save. The caller's own copy.
    virtual std::vector<std::string> activeInfinitePowerups() = 0;
    virtual Engine::EventView<const std::string&> onActivateInfiniteDuration() = 0;
    // Extends a running period by duration, or starts one now.
    // Fails: a negative duration throws ArgumentError("Value must be
    // positive", "duration").
    virtual void ActivateInfiniteDuration(const std::string& powerupName, Engine::TimeSpan duration) = 0;
    virtual void DeactivateInfiniteDuration(const std::string& powerupName) = 0;
    // The real time left of the period; zero when it has none or it ran out.
    virtual Engine::TimeSpan GetTimeLeft(const std::string& powerupName) const = 0;
};

} // namespace Vellgate::Interactables
