#pragma once
// An obstacle component in a chunk. Least form: its size class, which
// scores it when demolished; the interactables issue adds collisions and
// demolition.

#include "engine/scene/Behaviour.h"
#include "interactables/DemolishableObstacleTypes.h"

namespace Vellgate::Interactables {

class Obstacle : public Engine::Behaviour {
public:
    DemolishableObstacleTypes _demolishableObstacleType = DemolishableObstacleTypes::Small;

    DemolishableObstacleTypes demolishableObstacleType() const { return _demolishableObstacleType; }
};

} // namespace Vellgate::Interactables
