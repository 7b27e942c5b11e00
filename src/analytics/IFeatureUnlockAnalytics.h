#pragma once
// The analytics events of FeatureUnlockAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IFeatureUnlockAnalytics {
public:
    virtual ~IFeatureUnlockAnalytics() = default;
};

} // namespace Vellgate::Analytics
