#include "analytics/FeatureUnlockAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void FeatureUnlockAnalytics::Reflect(Engine::TypeBuilder<FeatureUnlockAnalytics>& t) {
    t.Name("FeatureUnlockAnalytics").Implements<IFeatureUnlockAnalytics>();
}

} // namespace Vellgate::Analytics
