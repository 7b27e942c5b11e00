#pragma once
// Marks a jump-over trigger of an obstacle. With the two-trigger setup the
// jump-over counts only after both of its colliders were passed.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Interactables {

class ObstacleOverTrigger : public Engine::Behaviour {
public:
    bool useTwoTriggerSetup = false;
};

} // namespace Vellgate::Interactables
