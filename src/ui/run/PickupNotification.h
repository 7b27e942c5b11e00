#pragma once
// The side counters' count-up (hammers, tokens): for each unit of a pickup
// a token rises from the flight layer into a row, pauses and flies into
// the counter; each landing shows the count that token carries and punches
// the counter's icon and count. The row and the launch delays follow the
// settings' spread (PickupNotificationSettings::TokenSpread); a group
// waits for its last token to land. A count at or below the last one
// flies nothing.
//
// Fails: never throws.

#include "ui/menu/SideNotification.h"

namespace Vellgate::UI::Run {

class PickupNotification : public Menu::SideNotification {
public:
    PickupNotification(const PickupNotificationSettings& settings, Payload payload, SideWidgetMover& counterMover);

    bool isAnimating() const { return refreshing(); }

    Engine::Routine IncrementGroupRoutine(int newCount) override;
    Engine::Routine IncrementRoutine(int showCount, int addedCount) override;

private:
    // Only the newest landing punches; an earlier one stops where it is.
    unsigned _punch = 0;
};

} // namespace Vellgate::UI::Run
