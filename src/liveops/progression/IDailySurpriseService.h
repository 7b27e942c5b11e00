#pragma once
// The daily surprise: a short series of rewards, one claimable per UTC day
// once the feature is unlocked. Every property is computed when read, and
// reading isUnlocked, isActive or newSurprise first runs
// RefreshUnlockStatus, so a read can unlock the feature.
//
// isActive: unlocked and some reward of the series not completed.
// newSurprise: active and the end time not later than the UTC now.
// endTime: the stored end time, or the UTC now when none is stored.
// TryClaim: pays the next reward when one is due and answers it; null
// (and nothing changed) otherwise.

#include "engine/base/DateTime.h"

#include <string_view>
#include <vector>

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::LiveOps::Progression {

struct DailySurpriseReward;

class IDailySurpriseService {
public:
    virtual ~IDailySurpriseService() = default;
    virtual bool isActive() const = 0;
    virtual bool newSurprise() const = 0;
    virtual Engine::DateTime endTime() const = 0;
    virtual bool isUnlocked() const = 0;
    virtual const DailySurpriseReward* TryClaim() = 0;
    // The current series, one reward per day in order.
    virtual const std::vector<const DailySurpriseReward*>& dailySurpriseRewards() const = 0;
    virtual bool IsSurpriseClaimed(const DailySurpriseReward& surprise) const = 0;
    virtual bool IsSurpriseClaimed(std::string_view id) const = 0;
    // The first reward of the series not yet completed; null when all are.
    virtual const DailySurpriseReward* GetNextReward() const = 0;
    // Its 0-based place; -1 when all are completed.
    virtual int GetNextRewardIndex() const = 0;
    // The 1-based day of the first reward paying this kind, or -1 when none
    // does.
    virtual int GetDayFromParameter(const Economy::LootParameters* loot) const = 0;
    virtual void RefreshUnlockStatus() = 0;
};

} // namespace Vellgate::LiveOps::Progression
