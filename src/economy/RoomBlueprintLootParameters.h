#pragma once
// Room blueprints as a reward (the drone delivery names them by
// _detailedName). Pays as any currency reward.

#include "economy/CurrencyLootParameters.h"
#include "economy/ICustomDroneDeliveryData.h"

namespace Vellgate::Economy {

class RoomBlueprintLootParameters final : public CurrencyLootParameters, public ICustomDroneDeliveryData {
public:
    Localization::StringIDKey _detailedName;
    // One placement serves the crate cell and the celebration.
    UI::Presentation::TransformSetup _droneDeliveryTransformSetup;

    std::string droneDeliveryName() const override { return GetTextOf(_detailedName); }
    const UI::Presentation::TransformSetup& droneDeliveryRewardCellTransformSetup() const override {
        return _droneDeliveryTransformSetup;
    }
    const UI::Presentation::TransformSetup& droneDeliveryRewardCelebrationTransformSetup() const override {
        return _droneDeliveryTransformSetup;
    }
    static void Reflect(Engine::TypeBuilder<RoomBlueprintLootParameters>& t);
};

} // namespace Vellgate::Economy
