#pragma once
// The daily surprise as reminders read it: active (unlocked, rewards not
// all taken), the end of the current surprise (UTC now when none is
// stored) and the first reward not yet unlocked (null when all are).

#include "engine/base/DateTime.h"

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::LiveOps::Progression {

struct DailySurpriseReward;

class IDailySurpriseService {
public:
    virtual ~IDailySurpriseService() = default;
    virtual bool isActive() const = 0;
    virtual Engine::DateTime endTime() const = 0;
    virtual const DailySurpriseReward* GetNextReward() const = 0;
    // The day of the daily surprise that pays this reward, or -1 when none
    // does.
    virtual int GetDayFromParameter(const Economy::LootParameters* loot) const {
        (void)loot;
        return -1;
    }
};

} // namespace Vellgate::LiveOps::Progression
