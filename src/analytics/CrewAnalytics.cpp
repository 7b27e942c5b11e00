#include "analytics/CrewAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void CrewAnalytics::Reflect(Engine::TypeBuilder<CrewAnalytics>& t) { t.Name("CrewAnalytics").Implements<ICrewAnalytics>(); }

} // namespace Vellgate::Analytics
