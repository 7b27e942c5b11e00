#include "interactables/DemolishableObstacleData.h"

namespace Vellgate::Interactables {

float DemolishableObstacleData::GetScore(DemolishableObstacleTypes type) const {
    for (const DemolishableObstacleTypeScore& entry : _demolishableObstacleTypeScores)
        if (entry.obstacleType == type) return static_cast<float>(entry.obstacleScore);
    return 0.0f;
}

} // namespace Vellgate::Interactables
