#pragma once
// One row of a drone delivery grid's blueprint: how many crates of a grid
// are made from it, the amount each of them carries (below 1: an empty
// crate) and the amount paid when the crate pays the fallback reward.

namespace Vellgate::LiveOps::Progression {

struct DroneDeliveryRewardSet {
    int amountAvailable = 1;
    int rewardAmount = 0;
    int fallBackRewardAmount = 0;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("DroneDeliveryRewardSet")
            .Field("amountAvailable", &DroneDeliveryRewardSet::amountAvailable)
            .Field("rewardAmount", &DroneDeliveryRewardSet::rewardAmount)
            .Field("fallBackRewardAmount", &DroneDeliveryRewardSet::fallBackRewardAmount);
    }
};

} // namespace Vellgate::LiveOps::Progression
