#pragma once
// The moment a run is being created, whatever its mode, as the analytics
// that keep per-run records see it (the composition root answers it from
// the game controller's run events).

#include "engine/base/Event.h"

namespace Vellgate::Analytics {

class IRunCreation {
public:
    virtual ~IRunCreation() = default;
    virtual Engine::EventView<> creatingRun() = 0;
};

} // namespace Vellgate::Analytics
