#pragma once
// The analytics events of PromoCodeAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IPromoCodeAnalytics {
public:
    virtual ~IPromoCodeAnalytics() = default;
};

} // namespace Vellgate::Analytics
