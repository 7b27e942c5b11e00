#pragma once
// The analytics events of SettingsAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class ISettingsAnalytics {
public:
    virtual ~ISettingsAnalytics() = default;
};

} // namespace Vellgate::Analytics
