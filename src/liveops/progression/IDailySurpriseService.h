#pragma once
// The daily surprise as reminders read it: active (unlocked, rewards not
// all taken), the end of the current surprise (UTC now when none is
// stored) and the first reward not yet unlocked (null when all are).

#include "engine/base/DateTime.h"

namespace Vellgate::LiveOps::Progression {

struct DailySurpriseReward;

class IDailySurpriseService {
public:
    virtual ~IDailySurpriseService() = default;
    virtual bool isActive() const = 0;
    virtual Engine::DateTime endTime() const = 0;
    virtual const DailySurpriseReward* GetNextReward() const = 0;
};

} // namespace Vellgate::LiveOps::Progression
