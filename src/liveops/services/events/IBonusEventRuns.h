#pragma once
// The runs as the bonus events see them, without the run core above them:
// a run started (its distance so far, which a resumed run starts above 0,
// and changes to it) and a run ended, with whether it was quit or
// completed, whether its mode is the normal run mode (or one derived from
// it) and the coins it collected. The composition root adapts the game
// controller's run events to it.

#include "economy/IRunDistanceEvents.h"
#include "engine/base/Event.h"

namespace Vellgate::LiveOps::Events {

struct BonusEventRunEnd {
    bool quit = false;
    bool completed = false;
    bool normalMode = true;
    int coins = 0;
};

class IBonusEventRuns {
public:
    virtual ~IBonusEventRuns() = default;
    virtual Engine::EventView<Economy::IRunDistance&> runStarted() = 0;
    virtual Engine::EventView<const BonusEventRunEnd&> runEnded() = 0;
};

} // namespace Vellgate::LiveOps::Events
