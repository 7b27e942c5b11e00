#pragma once
// The runs as the economy's goals see them, without the run core above it:
// a run started (with its total distance so far and changes to it) and
// ended. Run's RunDistanceEvents adapts the game controller's run events to it.

#include "engine/base/Event.h"

namespace Vellgate::Economy {

class IRunDistance {
public:
    virtual ~IRunDistance() = default;
    // Metres run so far (a resumed run starts above 0).
    virtual int totalDistance() const = 0;
    virtual Engine::EventView<int> totalDistanceChanged() = 0;
};

class IRunDistanceEvents {
public:
    virtual ~IRunDistanceEvents() = default;
    virtual Engine::EventView<IRunDistance&> runStarted() = 0;
    virtual Engine::EventView<> runEnded() = 0;
};

} // namespace Vellgate::Economy
