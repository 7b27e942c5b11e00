#pragma once
// The shop's video deals as analytics see them: a key or coin video
// watched, with the number of videos of that offer used since its refresh.

namespace Vellgate::Analytics {

class ICurrencyConversionAnalytics {
public:
    virtual ~ICurrencyConversionAnalytics() = default;
    virtual void AdForKeysSuccess(int numberOfClaims) = 0;
    virtual void AdForCoinsSuccess(int numberOfClaims) = 0;
};

} // namespace Vellgate::Analytics
