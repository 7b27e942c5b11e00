#pragma once
// The revive popup's analytics: every revive and every death it ends the
// run with, with whether an ad was available when it showed, the key cost,
// how the death was answered and the next rank goal's type and score
// (negative: no goal).

#include <string>

namespace Vellgate::Analytics {

// How a death was answered: revived after an ad, with keys or for free, or
// not revived (the offer timed out, or was ended early).
enum class RevivalType { AdRevive = 0, ChipRevive = 1, FreeRevive = 2, TimeoutDeath = 3, FastDeath = 4 };

class IRevivalAnalytics {
public:
    virtual ~IRevivalAnalytics() = default;
    virtual void Revived(bool adAvailable, int cost, RevivalType result, const std::string& rankGoalType,
                         int rankGoalScore) = 0;
};

} // namespace Vellgate::Analytics
