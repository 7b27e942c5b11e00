#pragma once
// The analytics events of LevelGenerationAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class ILevelGenerationAnalytics {
public:
    virtual ~ILevelGenerationAnalytics() = default;
};

} // namespace Vellgate::Analytics
