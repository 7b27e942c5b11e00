#include "analytics/TalentAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void TalentAnalytics::Reflect(Engine::TypeBuilder<TalentAnalytics>& t) { t.Name("TalentAnalytics").Implements<ITalentAnalytics>(); }

} // namespace Vellgate::Analytics
