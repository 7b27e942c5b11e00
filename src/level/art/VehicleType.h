#pragma once
// The six vehicle groups of a release; the value is the group's index.

#include <cstdint>

namespace Vellgate::Level::Art {

enum class VehicleType : std::int32_t { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3, Type5 = 4, Type6 = 5 };

inline constexpr int VehicleTypeCount = 6;

template <class Builder>
void ReflectVehicleType(Builder& t) {
    t.Name("VehicleType")
        .Value("Type1", VehicleType::Type1)
        .Value("Type2", VehicleType::Type2)
        .Value("Type3", VehicleType::Type3)
        .Value("Type4", VehicleType::Type4)
        .Value("Type5", VehicleType::Type5)
        .Value("Type6", VehicleType::Type6);
}

} // namespace Vellgate::Level::Art
