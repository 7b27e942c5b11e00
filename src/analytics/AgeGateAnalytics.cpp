#include "analytics/AgeGateAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void AgeGateAnalytics::Reflect(Engine::TypeBuilder<AgeGateAnalytics>& t) { t.Name("AgeGateAnalytics").Implements<IAgeGateAnalytics>(); }

} // namespace Vellgate::Analytics
