#pragma once
// A reward kind that the drone delivery presents its own way: the name
// its loot list and grid give it, and where its model sits in a crate
// cell and in the crate's celebration.

#include "ui/presentation/TransformSetup.h"

#include <string>

namespace Vellgate::Economy {

class ICustomDroneDeliveryData {
public:
    virtual ~ICustomDroneDeliveryData() = default;
    virtual std::string droneDeliveryName() const = 0;
    virtual const UI::Presentation::TransformSetup& droneDeliveryRewardCellTransformSetup() const = 0;
    virtual const UI::Presentation::TransformSetup& droneDeliveryRewardCelebrationTransformSetup() const = 0;
};

} // namespace Vellgate::Economy
