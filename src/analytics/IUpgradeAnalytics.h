#pragma once
// The analytics events of UpgradeAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IUpgradeAnalytics {
public:
    virtual ~IUpgradeAnalytics() = default;
};

} // namespace Vellgate::Analytics
