#pragma once
// A bonus-XP weekend that never runs: no bonus, no period, no tags.

#include "liveops/events/IBonusXpWeekend.h"

namespace TestSupport {

class NoBonusXpWeekend final : public Vellgate::LiveOps::Events::IBonusXpWeekend {
public:
    float GetXpBonus() const override { return 0.0f; }
    bool IsActive() const override { return false; }
    std::optional<bool> IsActivePeriodTagged(Vellgate::LiveOps::Events::BonusXpWeekendTag) const override {
        return std::nullopt;
    }
};

} // namespace TestSupport
