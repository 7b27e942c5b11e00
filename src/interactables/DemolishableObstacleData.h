#pragma once
// Designer data: the score of a demolished obstacle by its size class.
// GetScore gives the first entry of the type; a type without an entry
// scores 0 and is logged at error level (the validation exists to keep
// that out of the content). ValidateDemolishableTypesScores is the
// design-time repair run on every edit: each missing type is appended with
// _fallBackScore and entries outside the enumeration go; two entries of
// one type both stay (the first wins in GetScore).

#include "interactables/DemolishableObstacleTypeScore.h"

#include <array>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class DemolishableObstacleData {
public:
    std::vector<DemolishableObstacleTypeScore> _demolishableObstacleTypeScores;
    int _fallBackScore = 50;

    float GetScore(DemolishableObstacleTypes type) const;
    void ValidateDemolishableTypesScores();
    static const std::array<DemolishableObstacleTypes, 3>& allDemolishableObstacleTypes();

    static void Reflect(Engine::TypeBuilder<DemolishableObstacleData>& t);
};

} // namespace Vellgate::Interactables
