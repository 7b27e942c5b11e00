#pragma once
// The score of one size class of demolishable obstacles.

#include "interactables/DemolishableObstacleTypes.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

struct DemolishableObstacleTypeScore {
    DemolishableObstacleTypes obstacleType = DemolishableObstacleTypes::Small;
    int obstacleScore = 0;

    static void Reflect(Engine::TypeBuilder<DemolishableObstacleTypeScore>& t);
};

} // namespace Vellgate::Interactables
