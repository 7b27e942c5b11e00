#include "analytics/DailyMenuAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void DailyMenuAnalytics::Reflect(Engine::TypeBuilder<DailyMenuAnalytics>& t) {
    t.Name("DailyMenuAnalytics").Implements<IDailyMenuAnalytics>();
}

} // namespace Vellgate::Analytics
