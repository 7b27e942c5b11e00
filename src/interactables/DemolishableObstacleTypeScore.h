#pragma once
// The score of one size class of demolishable obstacles.

#include "interactables/DemolishableObstacleTypes.h"

namespace Vellgate::Interactables {

struct DemolishableObstacleTypeScore {
    DemolishableObstacleTypes obstacleType = DemolishableObstacleTypes::Small;
    int obstacleScore = 0;
};

} // namespace Vellgate::Interactables
