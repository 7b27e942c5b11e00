#pragma once
// The game controller's runs as the bonus events see them
// (LiveOps::Events::IBonusEventRuns): the start with its distance comes from
// the economy's run-distance events; at each end the run that ended is
// read from the game controller: quit, completed, whether its mode is the
// normal run mode (or derived from it), and the amount of the first coin
// entry of its collected currencies (0 without one).

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "liveops/services/events/IBonusEventRuns.h"

#include <memory>

namespace Vellgate::Run {
class IGameController;
}

namespace Vellgate::App::Root {

class BonusEventRuns final : public LiveOps::Events::IBonusEventRuns {
public:
    BonusEventRuns(std::shared_ptr<Economy::IRunDistanceEvents> runDistanceEvents,
                   std::shared_ptr<Run::IGameController> gameController);

    Engine::EventView<Economy::IRunDistance&> runStarted() override { return _runStarted.view(); }
    Engine::EventView<const LiveOps::Events::BonusEventRunEnd&> runEnded() override { return _runEnded.view(); }

private:
    std::shared_ptr<Economy::IRunDistanceEvents> _runDistanceEvents;
    std::shared_ptr<Run::IGameController> _gameController;
    Engine::Event<Economy::IRunDistance&> _runStarted;
    Engine::Event<const LiveOps::Events::BonusEventRunEnd&> _runEnded;
    Engine::Subscription _started;
    Engine::Subscription _ended;
};

} // namespace Vellgate::App::Root
