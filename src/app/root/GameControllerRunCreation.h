#pragma once
// The game controller's run creation as the analytics see it
// (Analytics::IRunCreation): creatingRun is raised each time the run state
// is creating a run, whatever its mode. The controller's run events exist
// once it has hooked the run state, so before then it waits for that.

#include "analytics/IRunCreation.h"
#include "engine/base/Subscription.h"

#include <memory>

namespace Vellgate::Run {
class IGameController;
}

namespace Vellgate::App::Root {

class GameControllerRunCreation final : public Analytics::IRunCreation {
public:
    explicit GameControllerRunCreation(std::shared_ptr<Run::IGameController> gameController);

    Engine::EventView<> creatingRun() override { return _creatingRun.view(); }

private:
    void HookRunEvents();

    std::shared_ptr<Run::IGameController> _gameController;
    Engine::Event<> _creatingRun;
    Engine::Subscription _eventsHooked;
    Engine::Subscription _creating;
};

} // namespace Vellgate::App::Root
