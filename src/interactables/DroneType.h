#pragma once
// The drone a drone pickup calls: the ride's own or the getaway drone. The
// values match the runner's drone kinds.

#include <cstdint>

namespace Vellgate::Interactables {

enum class DroneType : std::int32_t { Standard = 0, GetAway = 1 };

template <class Builder>
void ReflectDroneType(Builder& t) {
    t.Name("DroneRidePickup.DroneType").Value("Standard", DroneType::Standard).Value("GetAway", DroneType::GetAway);
}

} // namespace Vellgate::Interactables
