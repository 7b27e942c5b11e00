#pragma once
// Reports of features becoming available (the event "FeatureUnlocked"
// with the feature's id lowercased).

#include <string_view>

namespace Vellgate::Analytics {

class IFeatureUnlockAnalytics {
public:
    virtual ~IFeatureUnlockAnalytics() = default;
    virtual void LogFeatureUnlock(std::string_view featureID) = 0;
};

} // namespace Vellgate::Analytics
