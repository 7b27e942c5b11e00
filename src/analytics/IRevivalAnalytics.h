#pragma once
// The analytics events of RevivalAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IRevivalAnalytics {
public:
    virtual ~IRevivalAnalytics() = default;
};

} // namespace Vellgate::Analytics
