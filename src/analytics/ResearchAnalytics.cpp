#include "analytics/ResearchAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void ResearchAnalytics::Reflect(Engine::TypeBuilder<ResearchAnalytics>& t) {
    t.Name("ResearchAnalytics").Implements<IResearchAnalytics>();
}

} // namespace Vellgate::Analytics
