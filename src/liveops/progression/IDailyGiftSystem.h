#pragma once
// The daily gift as the conditions, the daily goals, the reminders and the
// dailies' views read it: whether the feature is unlocked, a gift of this
// week is available, the first gift was collected, today's gift is
// available and seen; the week's expiry, the next payout (the coming local
// midnight), the seen flags, and claiming a day's gift. Days are weekday
// indices, Monday 0 ... Sunday 6, of the trusted clock's local time. The
// week's gifts themselves (with their rewards) are the service's,
// liveops/services' DailyGiftSystem.
//
// The members after todayDailyGiftSeen answer a locked feature's least
// values by default.

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

#include <functional>

namespace Vellgate::Economy {
class Loot;
}

namespace Vellgate::LiveOps::Progression {

class IDailyGiftSystem {
public:
    // The reward a claim paid, or null when nothing was paid; valid during
    // the call.
    using ClaimResultDelegate = std::function<void(const Economy::Loot* claimedLoot)>;

    virtual ~IDailyGiftSystem() = default;
    virtual bool isUnlocked() const = 0;
    virtual bool isDailyGiftAvailable() const = 0;
    virtual bool firstDailyGiftCollected() const = 0;
    virtual bool isTodayDailyGiftAvailable() const = 0;
    virtual bool todayDailyGiftSeen() const = 0;
    virtual Engine::DateTime nextPayout() const { return Engine::DateTime(); }
    // Raised when the gift of the current day is claimed (not for an
    // earlier day), after the claim's result was given.
    virtual Engine::EventView<> onCurrentDayClaimed() = 0;

    // The end of the week as stored: the next Monday 00:00 local, marked UTC.
    virtual Engine::DateTime expireTime() const { return Engine::DateTime::MinValue; }
    virtual bool dailyGiftWeekSeen() const { return false; }
    virtual void setDailyGiftWeekSeen(bool) {}
    // The weekday whose cards the gift tab last refreshed (-1 after a new
    // week was rolled).
    virtual int currentTodayIndexShown() const { return -10; }
    virtual void setCurrentTodayIndexShown(int) {}
    // Rolls a new week when the stored one has ended; true when it did.
    virtual bool RefreshRewardsIfNeeded() { return false; }
    virtual void RefreshRewards() {}
    // Claims the day's gift: today's at once, an earlier unclaimed day's
    // after a watched rewarded video, a later or claimed day never (the
    // result is then null at once).
    virtual void TryClaimDailyGift(int rewardDayIndex, ClaimResultDelegate claimResult) {
        (void)rewardDayIndex;
        if (claimResult) claimResult(nullptr);
    }
    virtual int GetTodayIndex() const { return 0; }
    // The day's gift of the current week (null for a day without one or
    // outside 0..6; valid until the week is rolled) and whether it was
    // claimed (false outside 0..6).
    virtual const Economy::Loot* GetGiftAt(int day) const {
        (void)day;
        return nullptr;
    }
    virtual bool IsGiftClaimed(int day) const {
        (void)day;
        return false;
    }
    virtual void RefreshUnlockStatus() {}
    virtual void SetTodayDailyGiftSeen() {}
};

} // namespace Vellgate::LiveOps::Progression
