#pragma once
// The analytics events of MultiplierAnalytics: OnMultiplierChanged when
// the meta multiplier reaches a new level. Least form: the analytics
// issue adds the events sent.

namespace Vellgate::Analytics {

class IMultiplierAnalytics {
public:
    virtual ~IMultiplierAnalytics() = default;
    virtual void OnMultiplierChanged(float newMultiplier) = 0;
};

} // namespace Vellgate::Analytics
