#pragma once
// The analytics events of SeasonPassAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class ISeasonPassAnalytics {
public:
    virtual ~ISeasonPassAnalytics() = default;
};

} // namespace Vellgate::Analytics
