#pragma once
// Designer data: the score of a demolished obstacle by its size class.
// Least form: the scores and GetScore; the interactables issue adds the
// asset's registration and validation.

#include "interactables/DemolishableObstacleTypeScore.h"

#include <vector>

namespace Vellgate::Interactables {

class DemolishableObstacleData {
public:
    std::vector<DemolishableObstacleTypeScore> _demolishableObstacleTypeScores;
    int _fallBackScore = 50;

    // The score of the first entry of the type; 0 without one.
    float GetScore(DemolishableObstacleTypes type) const;
};

} // namespace Vellgate::Interactables
