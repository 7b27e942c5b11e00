#pragma once
// The daily gift as the conditions read it and daily goals listen to it:
// whether the feature is unlocked, a gift is available, the first gift was
// collected, today's gift is available and whether it was seen, and the
// claim of the current day's gift. Least form: the gifts and their
// claiming come with the dailies feature. nextPayout: the start (midnight)
// of the day after the local now.

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace Vellgate::LiveOps::Progression {

class IDailyGiftSystem {
public:
    virtual ~IDailyGiftSystem() = default;
    virtual bool isUnlocked() const = 0;
    virtual bool isDailyGiftAvailable() const = 0;
    virtual bool firstDailyGiftCollected() const = 0;
    virtual bool isTodayDailyGiftAvailable() const = 0;
    virtual bool todayDailyGiftSeen() const = 0;
    virtual Engine::DateTime nextPayout() const { return Engine::DateTime(); }
    // Raised when the gift of the current day is claimed (not for an
    // earlier day).
    virtual Engine::EventView<> onCurrentDayClaimed() = 0;
};

} // namespace Vellgate::LiveOps::Progression
