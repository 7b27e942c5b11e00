/*
 * Adds drone delivery presentation to the currency reward: a name and separate transforms for the
 * reward cell and for the celebration, answered straight from the reflected fields.
 */
#pragma once
// Coins as a reward (the drone delivery names them by _detailedName). Pays as any currency reward.

#include "economy/CurrencyLootParameters.h"
#include "economy/ICustomDroneDeliveryData.h"

namespace Vellgate::Economy {

class CoinLootParameters final : public CurrencyLootParameters, public ICustomDroneDeliveryData {
public:
    Localization::StringIDKey _detailedName;
    UI::Presentation::TransformSetup _droneDeliveryRewardTransformSetup;
    UI::Presentation::TransformSetup _droneDeliveryRewardCelebrationTransformSetup;

    // The text is looked up from the key at each call and not stored here.
    std::string droneDeliveryName() const override { return GetTextOf(_detailedName); }
    // Answers a reference into this object, so it must not be kept longer than the reward lives.
    const UI::Presentation::TransformSetup& droneDeliveryRewardCellTransformSetup() const override {
        return _droneDeliveryRewardTransformSetup;
    }
    const UI::Presentation::TransformSetup& droneDeliveryRewardCelebrationTransformSetup() const override {
        return _droneDeliveryRewardCelebrationTransformSetup;
    }
    static void Reflect(Engine::TypeBuilder<CoinLootParameters>& t);
};

} // namespace Vellgate::Economy
