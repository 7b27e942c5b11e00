#pragma once
// The feature-unlock analytics: each report becomes the event
// "FeatureUnlocked" with "FeatureID" (the id in lower case), kept in call
// order (recorded()); the senders come with the analytics subsystem.

#include "analytics/IFeatureUnlockAnalytics.h"
#include "analytics/RecordingAnalyticsLogger.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class FeatureUnlockAnalytics final : public RecordingAnalyticsLogger, public IFeatureUnlockAnalytics {
public:
    FeatureUnlockAnalytics();
    void LogFeatureUnlock(std::string_view featureID) override;

    static void Reflect(Engine::TypeBuilder<FeatureUnlockAnalytics>& t);
};

} // namespace Vellgate::Analytics
