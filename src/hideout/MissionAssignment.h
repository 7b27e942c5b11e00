#pragma once
// One current mission assignment as reminders read it: whether it was
// started and the time until the mission ends (zero or less when done).
// Least form: the missions issue derives both from the saved assignment.

#include "engine/base/TimeSpan.h"

namespace Vellgate::Hideout {

class MissionAssignment {
public:
    MissionAssignment(bool hasBeenStarted, Engine::TimeSpan timeRemaining)
        : _hasBeenStarted(hasBeenStarted), _timeRemaining(timeRemaining) {}

    bool hasBeenStarted() const { return _hasBeenStarted; }
    Engine::TimeSpan timeRemaining() const { return _timeRemaining; }

private:
    bool _hasBeenStarted;
    Engine::TimeSpan _timeRemaining;
};

} // namespace Vellgate::Hideout
