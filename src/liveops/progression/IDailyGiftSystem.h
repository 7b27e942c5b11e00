#pragma once
// The daily gift as the conditions read it: whether the feature is
// unlocked, a gift is available, the first gift was collected, today's
// gift is available and whether it was seen. Least form: the gifts, their
// claiming and onCurrentDayClaimed come with the dailies feature.

namespace Vellgate::LiveOps::Progression {

class IDailyGiftSystem {
public:
    virtual ~IDailyGiftSystem() = default;
    virtual bool isUnlocked() const = 0;
    virtual bool isDailyGiftAvailable() const = 0;
    virtual bool firstDailyGiftCollected() const = 0;
    virtual bool isTodayDailyGiftAvailable() const = 0;
    virtual bool todayDailyGiftSeen() const = 0;
};

} // namespace Vellgate::LiveOps::Progression
