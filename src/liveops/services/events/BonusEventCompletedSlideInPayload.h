#pragma once
// What the slide-in "bonusEventCompletedSlideIn" shows when a bonus event's
// last tier is reached: the event's title text key.

#include <string>

namespace Vellgate::LiveOps::Events {

struct BonusEventCompletedSlideInPayload {
    std::string titleKey;
};

} // namespace Vellgate::LiveOps::Events
