#include "analytics/MissionAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void MissionAnalytics::Reflect(Engine::TypeBuilder<MissionAnalytics>& t) { t.Name("MissionAnalytics").Implements<IMissionAnalytics>(); }

} // namespace Vellgate::Analytics
