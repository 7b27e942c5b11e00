#pragma once
// The analytics events of TutorialAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class ITutorialAnalytics {
public:
    virtual ~ITutorialAnalytics() = default;
};

} // namespace Vellgate::Analytics
