#pragma once
// The analytics events of GameOverScreenAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IGameOverScreenAnalytics {
public:
    virtual ~IGameOverScreenAnalytics() = default;
};

} // namespace Vellgate::Analytics
