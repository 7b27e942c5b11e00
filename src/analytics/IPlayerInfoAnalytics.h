#pragma once
// The analytics events of PlayerInfoAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IPlayerInfoAnalytics {
public:
    virtual ~IPlayerInfoAnalytics() = default;
};

} // namespace Vellgate::Analytics
