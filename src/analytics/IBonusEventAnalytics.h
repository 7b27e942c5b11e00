#pragma once
// The analytics events of BonusEventAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IBonusEventAnalytics {
public:
    virtual ~IBonusEventAnalytics() = default;
};

} // namespace Vellgate::Analytics
