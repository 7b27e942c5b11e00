#pragma once
// The daily surprise's designer data: the series in order (position + 1
// is the day shown), the total runs needed before the feature unlocks and
// the unlock whose key says that it is unlocked. The defaults are a new
// asset's.

#include "liveops/services/progression/DailySurpriseDay.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Economy {
class UnlockAsset;
}

namespace Vellgate::LiveOps::Progression {

class DailySurpriseData {
public:
    std::vector<DailySurpriseDay> dailySurpriseDays;
    int runsForDailySurpriseUnlock = 3;
    Economy::UnlockAsset* unlock = nullptr;

    static void Reflect(Engine::TypeBuilder<DailySurpriseData>& t);
};

} // namespace Vellgate::LiveOps::Progression
