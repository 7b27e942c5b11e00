#pragma once
// The feature-unlock analytics. Least form: it takes the reports and sends
// nothing yet; the analytics issue adds the event.

#include "analytics/IFeatureUnlockAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class FeatureUnlockAnalytics final : public IFeatureUnlockAnalytics {
public:
    void LogFeatureUnlock(std::string_view) override {}

    static void Reflect(Engine::TypeBuilder<FeatureUnlockAnalytics>& t);
};

} // namespace Vellgate::Analytics
