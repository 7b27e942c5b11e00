#pragma once
// The FeatureUnlock analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IFeatureUnlockAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class FeatureUnlockAnalytics final : public IFeatureUnlockAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<FeatureUnlockAnalytics>& t);
};

} // namespace Vellgate::Analytics
