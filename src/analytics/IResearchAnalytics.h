#pragma once
// The analytics events of ResearchAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IResearchAnalytics {
public:
    virtual ~IResearchAnalytics() = default;
};

} // namespace Vellgate::Analytics
