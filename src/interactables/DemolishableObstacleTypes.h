#pragma once
// The size classes of demolishable obstacles, which set their score.

#include <cstdint>

namespace Vellgate::Interactables {

enum class DemolishableObstacleTypes : std::int32_t {
    Small = 0,
    Big = 1,
    Ignored = 2,
};

template <class Builder>
void ReflectDemolishableObstacleTypes(Builder& t) {
    t.Name("DemolishableObstacleTypes")
        .Value("Small", DemolishableObstacleTypes::Small)
        .Value("Big", DemolishableObstacleTypes::Big)
        .Value("Ignored", DemolishableObstacleTypes::Ignored);
}

} // namespace Vellgate::Interactables
