#pragma once
// The bonus-XP weekend as the conditions, the season pass, the reminders
// and its popup read it: the XP bonus added to the season pass's
// multiplier (0 outside a period), whether a bonus period contains the
// local now, whether the time stored for a tag (a button or popup seen)
// lies in the active period (no answer while no period is active or no
// time was stored for the tag), the storing of a tag at the local now, and
// the current or next period in local wall-clock time.

#include "core/util/TimePeriod.h"
#include "liveops/events/BonusXpWeekendTag.h"

#include <optional>

namespace Vellgate::LiveOps::Events {

class IBonusXpWeekend {
public:
    virtual ~IBonusXpWeekend() = default;
    virtual float GetXpBonus() const = 0;
    virtual bool IsActive() const = 0;
    virtual std::optional<bool> IsActivePeriodTagged(BonusXpWeekendTag tag) const = 0;
    virtual void UpdateTag(BonusXpWeekendTag tag) { (void)tag; }
    virtual std::optional<Core::Util::TimePeriod> GetPeriod() const { return std::nullopt; }
};

} // namespace Vellgate::LiveOps::Events
