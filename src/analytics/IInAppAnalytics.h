#pragma once
// The analytics events of InAppAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IInAppAnalytics {
public:
    virtual ~IInAppAnalytics() = default;
};

} // namespace Vellgate::Analytics
