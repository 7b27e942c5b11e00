#pragma once
// The analytics events of TalentAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class ITalentAnalytics {
public:
    virtual ~ITalentAnalytics() = default;
};

} // namespace Vellgate::Analytics
