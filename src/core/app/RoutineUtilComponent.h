#pragma once
// The hidden runner that RoutineUtil starts its routines on: a behaviour
// with nothing of its own, on the scene object "RoutineRunner" that
// survives scene changes. Its routines stop if it is destroyed (shutdown).

#include "engine/scene/Behaviour.h"

namespace Vellgate::Core::App {

class RoutineUtilComponent final : public Engine::Behaviour {
public:
    RoutineUtilComponent() = default;

protected:
    void OnDestroy() override;
};

} // namespace Vellgate::Core::App
