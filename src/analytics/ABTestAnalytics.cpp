#include "analytics/ABTestAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void ABTestAnalytics::Reflect(Engine::TypeBuilder<ABTestAnalytics>& t) { t.Name("ABTestAnalytics").Implements<IABTestAnalytics>(); }

} // namespace Vellgate::Analytics
