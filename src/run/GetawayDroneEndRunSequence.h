#pragma once
// The end of a run completed by the getaway drone: the camera follows the
// drone, and DelayDuration game seconds later the run ends. Like the death
// sequence it acts only while stillCurrent(run) holds, and Stop cancels
// the wait.

#include "engine/reflect/Provider.h"
#include "engine/routines/RoutineHandle.h"
#include "run/IEndRunSequence.h"

#include <functional>
#include <memory>

namespace Vellgate::Core::States {
template <class T>
class IStateMachine;
}

namespace Vellgate::Run::Camera {
class CameraState;
}

namespace Vellgate::Run::Level {
class IGameTime;
}

namespace Vellgate::Run {

class IGameController;

class GetawayDroneEndRunSequence final : public IEndRunSequence {
public:
    static constexpr float DelayDuration = 3.0f;

    GetawayDroneEndRunSequence(Engine::Provider<IGameController> gameController,
                               Core::States::IStateMachine<Camera::CameraState>* cameraMachine,
                               std::shared_ptr<Level::IGameTime> gameTime,
                               std::function<bool(const IRun&)> stillCurrent);
    ~GetawayDroneEndRunSequence() override;

    void StartSequence(IRun& run) override;
    void Stop() override;

private:
    Engine::Provider<IGameController> _gameController;
    Core::States::IStateMachine<Camera::CameraState>* _cameraMachine;
    std::shared_ptr<Level::IGameTime> _gameTime;
    std::function<bool(const IRun&)> _stillCurrent;
    Engine::RoutineHandle _wait;
    unsigned _generation = 0;
};

} // namespace Vellgate::Run
