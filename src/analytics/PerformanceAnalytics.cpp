#include "analytics/PerformanceAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void PerformanceAnalytics::Reflect(Engine::TypeBuilder<PerformanceAnalytics>& t) {
    t.Name("PerformanceAnalytics").Implements<IPerformanceAnalytics>();
}

} // namespace Vellgate::Analytics
