#pragma once
// The analytics events of SkinAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class ISkinAnalytics {
public:
    virtual ~ISkinAnalytics() = default;
};

} // namespace Vellgate::Analytics
