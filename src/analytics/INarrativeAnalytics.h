#pragma once
// The analytics events of NarrativeAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class INarrativeAnalytics {
public:
    virtual ~INarrativeAnalytics() = default;
};

} // namespace Vellgate::Analytics
