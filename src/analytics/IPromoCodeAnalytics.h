#pragma once
// The analytics events of the promo codes. Least form: the operations the
// code redemption reports through; the analytics issue gives them their
// events. The claimed rewards arrive as content key to amount, since the
// loot kinds live above analytics.

#include "engine/base/OrderedMap.h"

#include <string>
#include <string_view>

namespace Vellgate::Analytics {

class IPromoCodeAnalytics {
public:
    virtual ~IPromoCodeAnalytics() = default;
    virtual void LogClientError(std::string_view error) = 0;
    virtual void LogServerError(std::string_view error) = 0;
    virtual void LogPromoCodeClaimed(const Engine::OrderedMap<std::string, int>& payload) = 0;
    virtual void LogPromoCodeConfirmation(bool success) = 0;
};

} // namespace Vellgate::Analytics
