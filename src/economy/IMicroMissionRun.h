#pragma once
// A run as its micro missions see it, without the run core above the
// economy: the run time a time limit counts. The run's IRun answers it.

#include "core/values/IEventVariable.h"

namespace Vellgate::Economy {

class IMicroMissionRun {
public:
    virtual ~IMicroMissionRun() = default;
    // Seconds of run progress: scaled by the run's game time, still while
    // the run is paused.
    virtual const Core::Values::IEventVariable<float>& secondsSpentInLevel() const = 0;
};

} // namespace Vellgate::Economy
