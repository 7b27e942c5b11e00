#pragma once
// The feature-unlock analytics: each report becomes the event
// "FeatureUnlocked" with "FeatureID" (the id in lower case), kept in call
// order (recorded()); the senders come with the analytics subsystem.

#include "analytics/IFeatureUnlockAnalytics.h"
#include "analytics/RecordedAnalyticsEvent.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class FeatureUnlockAnalytics final : public IFeatureUnlockAnalytics {
public:
    void LogFeatureUnlock(std::string_view featureID) override;

    const std::vector<RecordedAnalyticsEvent>& recorded() const { return _recorded; }

    static void Reflect(Engine::TypeBuilder<FeatureUnlockAnalytics>& t);

private:
    std::vector<RecordedAnalyticsEvent> _recorded;
};

} // namespace Vellgate::Analytics
