#pragma once
// Where a bonus event's reward tier stands in the running period: not yet
// reached, reached and waiting to be claimed, or claimed.

#include <cstdint>

namespace Vellgate::LiveOps::Events {

enum class BonusEventRewardState : std::int32_t {
    Locked = 0,
    Claimable = 1,
    Completed = 2,
};

} // namespace Vellgate::LiveOps::Events
